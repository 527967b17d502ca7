#include "housekeeping/TDM_ManutencaoIrradiacao.h"

#include "db/AudioComponents.h"
#include "fb/Statement.h"

TDM_ManutencaoIrradiacao::TDM_ManutencaoIrradiacao(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("DM_ManutencaoIrradiacao"));
    Q_DeletaIrradiacao =
        db::newAudioStatement(this, "Q_DeletaIrradiacao", {"Delete from TB_Irradiacao", "WHERE IRR_DATA < :DATA", "   "});
    Q_DeletaECAD = db::newAudioStatement(this, "Q_DeletaECAD", {"Delete from TB_ECAD", "WHERE ECA_DATA < :DATA", "   "});
    DataModuleCreate();
}

TDM_ManutencaoIrradiacao::~TDM_ManutencaoIrradiacao() = default;
