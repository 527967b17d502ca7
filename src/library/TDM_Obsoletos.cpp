#include "library/TDM_Obsoletos.h"

#include "db/AudioComponents.h"
#include "fb/DataSource.h"
#include "fb/Dataset.h"
#include "fb/Statement.h"
#include "fb/UpdateSql.h"
#include "ui/Application.h"

namespace {

fb::Dataset* makeQuery(TDMBanco& banco, QObject* owner, const char* name, const QString& sql)
{
    auto* query = new fb::Dataset(owner);
    db::bindToAudio(banco, query, name);
    query->setSql({sql});
    return query;
}

fb::DataSource* makeSource(QObject* owner, const char* name, fb::Dataset* dataset)
{
    auto* source = new fb::DataSource(owner);
    source->setObjectName(QString::fromLatin1(name));
    source->setDataset(dataset);
    return source;
}

} // namespace

TDM_Obsoletos::TDM_Obsoletos(TDMBanco& banco, QObject* parent) : QObject(parent), banco_(banco)
{
    setObjectName(QStringLiteral("DM_Obsoletos"));

    Q_DeletaDispositivo = db::newAudioStatement(banco_, this, "Q_DeletaDispositivo", {"DELETE FROM TB_DISPOSITIVO"});

    Up_Dispositivo = new fb::UpdateSql(this);
    Up_Dispositivo->setObjectName(QStringLiteral("Up_Dispositivo"));
    Up_Dispositivo->insertSql = {"insert into TB_Dispositivo",
                                 "  (DIS_ARQUIVO, DIS_CODIGO, DIS_NOME, DIS_TEMPO, DIS_TIPO)",
                                 "values",
                                 "  (:DIS_ARQUIVO, :DIS_CODIGO, :DIS_NOME, :DIS_TEMPO, :DIS_TIPO)"};

    Q_Dispositivo = makeQuery(banco_, this, "Q_Dispositivo", QStringLiteral("SELECT * FROM TB_Dispositivo"));
    Q_Dispositivo->declareField(QStringLiteral("DIS_CODIGO"), fb::FieldType::Integer, 0, true);
    Q_Dispositivo->declareField(QStringLiteral("DIS_NOME"), fb::FieldType::Text, 45);
    Q_Dispositivo->declareField(QStringLiteral("DIS_ARQUIVO"), fb::FieldType::Text, 128);
    Q_Dispositivo->declareField(QStringLiteral("DIS_TEMPO"), fb::FieldType::Text, 5);
    Q_Dispositivo->declareField(QStringLiteral("DIS_TIPO"), fb::FieldType::Text, 1);
    Q_Dispositivo->setCachedUpdates(true);
    Q_Dispositivo->setGeneratorLink(QStringLiteral("DIS_CODIGO"), QStringLiteral("GEN_DISPOSITIVO"), 1);
    Q_Dispositivo->setUpdateSql(Up_Dispositivo);

    Q_Vinhetas = makeQuery(banco_, this, "Q_Vinhetas", QStringLiteral("SELECT * FROM TB_Vinhetas"));
    Q_Vinhetas->declareField(QStringLiteral("VIN_CODIGO"), fb::FieldType::Integer);
    Q_Vinhetas->declareField(QStringLiteral("VIN_NOME"), fb::FieldType::Text, 45);
    Q_Vinhetas->declareField(QStringLiteral("VIN_TEMPO"), fb::FieldType::Text, 5);
    Q_Vinhetas->declareField(QStringLiteral("VIN_TIPO"), fb::FieldType::Text, 1);
    Q_Vinhetas->declareField(QStringLiteral("VIN_ARQUIVO"), fb::FieldType::Text, 256);
    Q_Vinhetas->declareField(QStringLiteral("CAV_CODIGO"), fb::FieldType::Integer);
    Q_Vinhetas->declareField(QStringLiteral("VIN_SEGUNDOS"), fb::FieldType::Integer);

    DSQ_Dispositivo = makeSource(this, "DSQ_Dispositivo", Q_Dispositivo);
    DSQ_Vinhetas = makeSource(this, "DSQ_Vinhetas", Q_Vinhetas);

    ui::Application::guard([this] { DataModuleCreate(); });
}

TDM_Obsoletos::~TDM_Obsoletos() = default;

void TDM_Obsoletos::DataModuleCreate()
{
    Q_Dispositivo->open();
    Q_Vinhetas->open();
}
