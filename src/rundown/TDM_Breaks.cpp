#include "rundown/TDM_Breaks.h"

#include "core/ExitStatus.h"
#include "db/AudioComponents.h"
#include "fb/DataSource.h"
#include "fb/Error.h"
#include "fb/GeneratorCall.h"
#include "fb/Statement.h"
#include "fb/Table.h"
#include "ui/Application.h"

TDM_Breaks::TDM_Breaks(TDMBanco& banco, QObject* parent) : QObject(parent), banco_(banco)
{
    setObjectName(QStringLiteral("DM_Breaks"));

    TB_Break = new fb::Table(this);
    db::bindToAudio(banco_, TB_Break, "TB_Break");
    TB_Break->setTableName(QStringLiteral("TB_BREAK"));
    TB_Break->declareField(QStringLiteral("BREAK_CODIGO"), fb::FieldType::Integer);
    TB_Break->declareField(QStringLiteral("BREAK_BREAK"), fb::FieldType::Text, 5);
    TB_Break->declareField(QStringLiteral("BREAK_DATA"), fb::FieldType::DateTime);
    TB_Break->declareField(QStringLiteral("BREAK_DURACAO"), fb::FieldType::Text, 8);
    TB_Break->declareField(QStringLiteral("BREAK_SEGUNDOS"), fb::FieldType::Integer);

    DS_Break = new fb::DataSource(this);
    DS_Break->setObjectName(QStringLiteral("DS_Break"));
    DS_Break->setDataset(TB_Break);

    Q_DeletaBreak =
        db::newAudioStatement(banco_, this, "Q_DeletaBreak",
                              {"DELETE FROM ", "TB_BREAK", "WHERE BREAK_DATA = :Data", " and Break_Break >= :Bloco"});
    Q_DeletaData =
        db::newAudioStatement(banco_, this, "Q_DeletaData", {"DELETE FROM ", "TB_BREAK", "WHERE BREAK_DATA < :Data"});
    Q_ID = db::newAudioStatement(banco_, this, "Q_ID", {});

    // The run goes on after a failure here: the window's first use of the
    // table opens it again and stops the work before anything is deleted.
    if (!ui::Application::guard([this] { DataModuleCreate(); }))
        core::ExitStatus::setFailed();
}

TDM_Breaks::~TDM_Breaks() = default;

void TDM_Breaks::DataModuleCreate()
{
    TB_Break->open();
}

void TDM_Breaks::requireBreakTable()
{
    if (!TB_Break->isOpen())
        TB_Break->open();
}

int TDM_Breaks::GeraID(const QString& generator)
{
    // The call checks the name: only a plain identifier goes into the text.
    const QStringList text{QString::fromLatin1(fb::GeneratorCall::sql(generator, 1))};
    // Same text, same preparation: only a new generator name prepares again.
    if (Q_ID->sql() != text)
        Q_ID->setSql(text);
    Q_ID->execute();
    if (!Q_ID->hasResult())
        throw fb::Error(QStringLiteral("O gerador %1 não devolveu valor").arg(generator));
    const int value = static_cast<qint32>(Q_ID->result(0).toLongLong());
    return value > 0 ? value : value + 1;
}
