#include "housekeeping/TDM_DeletaComerciais.h"

#include "db/AudioComponents.h"
#include "fb/Statement.h"

TDM_DeletaComerciais::TDM_DeletaComerciais(TDMBanco& banco, QObject* parent) : QObject(parent), banco_(banco)
{
    setObjectName(QStringLiteral("DM_DeletaComerciais"));
    Q_DeletaComercial = db::newAudioStatement(banco_, this, "Q_DeletaComercial",
                                              {"Delete from TB_Comercial", "WHERE COM_DATA < :DATA", "   "});
    Q_DeletaBreak =
        db::newAudioStatement(banco_, this, "Q_DeletaBreak", {"Delete from TB_BREAK", "WHERE BREAK_DATA < :DATA"});
    DataModuleCreate();
}

TDM_DeletaComerciais::~TDM_DeletaComerciais() = default;
