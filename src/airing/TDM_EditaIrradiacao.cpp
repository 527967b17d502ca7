#include "airing/TDM_EditaIrradiacao.h"

#include "airing/TDM_Irradiacao.h"
#include "core/Clock.h"
#include "core/ShortDateFormat.h"
#include "core/TimeOfDayText.h"
#include "db/AudioComponents.h"
#include "db/TDMBanco.h"
#include "fb/DataSource.h"
#include "fb/Dataset.h"
#include "fb/Transaction.h"
#include "fb/UpdateSql.h"
#include "ui/Application.h"
#include "ui/CurrentValue.h"

const QStringList TDM_EditaIrradiacao::selectSql = {
    "Select * FROM TB_IRRADIACAO", "WHERE IRR_NOMEDISPOSITIVO = :IRR_NOMEDISPOSITIVO", "ORDER BY IRR_DATA"};

const QStringList TDM_EditaIrradiacao::insertSql = {
    "insert into TB_IRRADIACAO",
    "  (IRR_ARQUIVO, IRR_BREAK, IRR_CLIENTE, IRR_CODIGO, IRR_CONTRATO, IRR_DATA, ",
    "   IRR_HORA, IRR_NOMEDISPOSITIVO, IRR_TEMPO, IRR_TIPO)",
    "values",
    "  (:IRR_ARQUIVO, :IRR_BREAK, :IRR_CLIENTE, :IRR_CODIGO, :IRR_CONTRATO, ",
    "   :IRR_DATA, :IRR_HORA, :IRR_NOMEDISPOSITIVO, :IRR_TEMPO, :IRR_TIPO)"};

const QStringList TDM_EditaIrradiacao::modifySql = {
    "update TB_IRRADIACAO",
    "set",
    "  IRR_ARQUIVO = :IRR_ARQUIVO,",
    "  IRR_BREAK = :IRR_BREAK,",
    "  IRR_CLIENTE = :IRR_CLIENTE,",
    "  IRR_CODIGO = :IRR_CODIGO,",
    "  IRR_CONTRATO = :IRR_CONTRATO,",
    "  IRR_DATA = :IRR_DATA,",
    "  IRR_HORA = :IRR_HORA,",
    "  IRR_NOMEDISPOSITIVO = :IRR_NOMEDISPOSITIVO,",
    "  IRR_TEMPO = :IRR_TEMPO,",
    "  IRR_TIPO = :IRR_TIPO",
    "where",
    "  IRR_CODIGO = :OLD_IRR_CODIGO"};

const QStringList TDM_EditaIrradiacao::deleteSql = {"delete from TB_IRRADIACAO", "where",
                                                    "  IRR_CODIGO = :OLD_IRR_CODIGO"};

const QStringList TDM_EditaIrradiacao::refreshSql = {
    "Select ",          "  IRR_CODIGO,",          "  IRR_CONTRATO,", "  IRR_CLIENTE,",
    "  IRR_BREAK,",     "  IRR_ARQUIVO,",         "  IRR_NOMEDISPOSITIVO,",
    "  IRR_TEMPO,",     "  IRR_TIPO,",            "  IRR_DATA,",     "  IRR_HORA",
    "from TB_IRRADIACAO ", "where",                "  IRR_CODIGO = :IRR_CODIGO"};

TDM_EditaIrradiacao::TDM_EditaIrradiacao(TDM_Irradiacao* search, QObject* parent) : QObject(parent), search_(search)
{
    setObjectName(QStringLiteral("DM_EditaIrradiacao"));

    Q_Altera = new fb::Dataset(this);
    db::bindToAudio(search_->banco(), Q_Altera, "Q_Altera");
    Q_Altera->setSql(selectSql);
    Q_Altera->declareField(QStringLiteral("IRR_CODIGO"), fb::FieldType::Integer, 0, true);
    Q_Altera->declareField(QStringLiteral("IRR_CONTRATO"), fb::FieldType::Text, 10);
    Q_Altera->declareField(QStringLiteral("IRR_CLIENTE"), fb::FieldType::Text, 45);
    Q_Altera->declareField(QStringLiteral("IRR_BREAK"), fb::FieldType::Text, 5);
    Q_Altera->declareField(QStringLiteral("IRR_ARQUIVO"), fb::FieldType::Text, 256);
    Q_Altera->declareField(QStringLiteral("IRR_NOMEDISPOSITIVO"), fb::FieldType::Text, 45);
    Q_Altera->declareField(QStringLiteral("IRR_TEMPO"), fb::FieldType::Text, 5);
    Q_Altera->declareField(QStringLiteral("IRR_TIPO"), fb::FieldType::Text, 1);
    Q_Altera->declareField(QStringLiteral("IRR_DATA"), fb::FieldType::DateTime);
    Q_Altera->declareField(QStringLiteral("IRR_HORA"), fb::FieldType::Text, 8);
    Q_Altera->setMasterSource(search_->DS_Busca);
    Q_Altera->setGeneratorLink(QStringLiteral("IRR_CODIGO"), QStringLiteral("GEN_IRRADIACAO"), 1);

    Up_Autera = new fb::UpdateSql(this);
    Up_Autera->setObjectName(QStringLiteral("Up_Autera"));
    Up_Autera->insertSql = insertSql;
    Up_Autera->modifySql = modifySql;
    Up_Autera->deleteSql = deleteSql;
    Q_Altera->setUpdateSql(Up_Autera);

    DS_Autera = new fb::DataSource(this);
    DS_Autera->setObjectName(QStringLiteral("DS_Autera"));
    DS_Autera->setDataset(Q_Altera);

    auto guarded = [](auto handler) { return [handler] { ui::Application::guard(handler); }; };
    connect(Q_Altera, &fb::Dataset::afterInsert, this, guarded([this] { Q_AlteraAfterInsert(); }));
    connect(Q_Altera, &fb::Dataset::afterScroll, this, guarded([this] { Q_AlteraAfterScroll(); }));
    // A failing commit reaches the one who posted or deleted.
    connect(Q_Altera, &fb::Dataset::afterPost, this, [this] { Q_AlteraAfterPost(); });
    connect(Q_Altera, &fb::Dataset::afterDelete, this, [this] { Q_AlteraAfterDelete(); });
    // A dropped change is no record change: the picker and the time box keep
    // what was typed. A dropped new row is one.
    connect(Q_Altera, &fb::Dataset::afterEdit, this, [this] { adding_ = false; });
    connect(Q_Altera, &fb::Dataset::afterCancel, this, [this] { keepBoxesOnce_ = !adding_; });

    DataModuleCreate();
}

TDM_EditaIrradiacao::~TDM_EditaIrradiacao()
{
    restoreDateFormat();
}

void TDM_EditaIrradiacao::DataModuleCreate()
{
    // Month first while the editor is open; the format in force before comes
    // back when it closes, so proofs printed later still read day first.
    previousFormat_ = core::ShortDateFormat::format();
    previousSeparator_ = core::ShortDateFormat::separator();
    core::ShortDateFormat::set(QStringLiteral("MM/dd/yyyy"), previousSeparator_);
}

void TDM_EditaIrradiacao::restoreDateFormat()
{
    if (formatRestored_)
        return;
    formatRestored_ = true;
    core::ShortDateFormat::set(previousFormat_, previousSeparator_);
}

void TDM_EditaIrradiacao::open()
{
    Q_Altera->open();
}

void TDM_EditaIrradiacao::close()
{
    if (Q_Altera->state() == fb::Dataset::State::Insert || Q_Altera->state() == fb::Dataset::State::Edit)
        Q_Altera->cancel();
    restoreDateFormat();
}

void TDM_EditaIrradiacao::Q_AlteraAfterScroll()
{
    if (keepBoxesOnce_) {
        keepBoxesOnce_ = false;
        return;
    }
    if (!Q_Altera->isOpen() || Q_Altera->isEmpty())
        return;
    const QVariant block = Q_Altera->fieldByName(QStringLiteral("IRR_BREAK")).value();
    fb::Dataset* blocks = search_->Q_Break;
    if (blocks->isOpen() && (block.isNull() || !blocks->locate(QStringLiteral("IRR_BREAK"), block)))
        blocks->first();
    const QDateTime day = Q_Altera->fieldByName(QStringLiteral("IRR_DATA")).asDateTime();
    emit recordShown(day.isValid() ? day.date() : QDate(),
                     QString::fromLatin1(Q_Altera->fieldByName(QStringLiteral("IRR_HORA")).asBytes()));
}

void TDM_EditaIrradiacao::Q_AlteraAfterInsert()
{
    adding_ = true;
    Q_Altera->fieldByName(QStringLiteral("IRR_DATA")).setValue(QDateTime(core::Clock::today(), QTime(0, 0)));
    Q_AlteraAfterScroll(); // shows today and an empty time
}

TDM_EditaIrradiacao::Refusal TDM_EditaIrradiacao::fillRow(const QDate& day, const QString& time)
{
    // A row with an impossible date or without a real time of day would be a wrong proof.
    if (!day.isValid())
        return Refusal::Date;
    if (!core::TimeOfDayText::isComplete(time))
        return Refusal::Time;
    if (Q_Altera->state() == fb::Dataset::State::Browse)
        Q_Altera->edit();
    fb::Dataset* master = search_->Q_Busca;
    for (const char* field : {"IRR_CONTRATO", "IRR_CLIENTE", "IRR_ARQUIVO", "IRR_NOMEDISPOSITIVO"})
        Q_Altera->fieldByName(QString::fromLatin1(field)).setValue(ui::CurrentValue::bytes(master, field));
    Q_Altera->fieldByName(QStringLiteral("IRR_BREAK")).setValue(ui::CurrentValue::bytes(search_->Q_Break, "IRR_BREAK"));
    Q_Altera->fieldByName(QStringLiteral("IRR_DATA")).setValue(QDateTime(day, QTime(0, 0)));
    Q_Altera->fieldByName(QStringLiteral("IRR_HORA")).setValue(time.toLatin1());
    Q_Altera->fieldByName(QStringLiteral("IRR_TIPO")).setValue(ui::CurrentValue::bytes(master, "IRR_TIPO"));
    return Refusal::None;
}

void TDM_EditaIrradiacao::Q_AlteraAfterPost()
{
    search_->banco().Trans_Audio->commitRetaining();
}

void TDM_EditaIrradiacao::Q_AlteraAfterDelete()
{
    // A deletion the user confirmed is permanent at once, like a save.
    search_->banco().Trans_Audio->commitRetaining();
}
