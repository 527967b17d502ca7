#include "library/TDM_GeraTxtVinhetas.h"

#include "db/AudioComponents.h"
#include "fb/Table.h"
#include "ui/Application.h"

TDM_GeraTxtVinhetas::TDM_GeraTxtVinhetas(TDMBanco& banco, QObject* parent) : QObject(parent), banco_(banco)
{
    setObjectName(QStringLiteral("DM_GeraTxtVinhetas"));

    TB_Vinhetas = new fb::Table(this);
    db::bindToAudio(banco_, TB_Vinhetas, "TB_Vinhetas");
    TB_Vinhetas->setTableName(QStringLiteral("TB_VINHETAS"));
    TB_Vinhetas->declareField(QStringLiteral("VIN_CODIGO"), fb::FieldType::Integer, 0, true);
    TB_Vinhetas->declareField(QStringLiteral("VIN_NOME"), fb::FieldType::Text, 45);
    TB_Vinhetas->declareField(QStringLiteral("VIN_TEMPO"), fb::FieldType::Text, 5);
    TB_Vinhetas->declareField(QStringLiteral("VIN_TIPO"), fb::FieldType::Text, 1);
    TB_Vinhetas->declareField(QStringLiteral("VIN_ARQUIVO"), fb::FieldType::Text, 256);
    TB_Vinhetas->declareField(QStringLiteral("CAV_CODIGO"), fb::FieldType::Integer);
    TB_Vinhetas->declareField(QStringLiteral("VIN_SEGUNDOS"), fb::FieldType::Integer);
    // The list is read once from start to end: only the current row is kept,
    // however large the library.
    TB_Vinhetas->setUnidirectional(true);

    ui::Application::guard([this] { DataModuleCreate(); });
}

TDM_GeraTxtVinhetas::~TDM_GeraTxtVinhetas() = default;

void TDM_GeraTxtVinhetas::DataModuleCreate()
{
    TB_Vinhetas->open();
}
