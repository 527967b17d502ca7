#include "housekeeping/TDM_ManutencaoIrradiacao.h"

#include "db/AudioComponents.h"
#include "fb/Statement.h"

TDM_ManutencaoIrradiacao::TDM_ManutencaoIrradiacao(TDMBanco& banco, QObject* parent) : QObject(parent), banco_(banco)
{
    setObjectName(QStringLiteral("DM_ManutencaoIrradiacao"));
    Q_DeletaIrradiacao = db::newAudioStatement(banco_, this, "Q_DeletaIrradiacao",
                                               {"Delete from TB_Irradiacao", "WHERE IRR_DATA < :DATA", "   "});
    Q_DeletaECAD =
        db::newAudioStatement(banco_, this, "Q_DeletaECAD", {"Delete from TB_ECAD", "WHERE ECA_DATA < :DATA", "   "});
    DataModuleCreate();
}

TDM_ManutencaoIrradiacao::~TDM_ManutencaoIrradiacao() = default;
