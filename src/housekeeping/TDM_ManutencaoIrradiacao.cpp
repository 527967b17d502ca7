#include "housekeeping/TDM_ManutencaoIrradiacao.h"

#include "db/TDMBanco.h"
#include "fb/Statement.h"

namespace {

fb::Statement* makeDelete(QObject* owner, const char* name, const QStringList& lines)
{
    auto* statement = new fb::Statement(owner);
    statement->setObjectName(QString::fromLatin1(name));
    statement->setDatabase(DMBanco()->DB_Audio);
    statement->setTransaction(DMBanco()->Trans_Audio);
    statement->setSql(lines);
    return statement;
}

} // namespace

TDM_ManutencaoIrradiacao::TDM_ManutencaoIrradiacao(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("DM_ManutencaoIrradiacao"));
    Q_DeletaIrradiacao =
        makeDelete(this, "Q_DeletaIrradiacao", {"Delete from TB_Irradiacao", "WHERE IRR_DATA < :DATA", "   "});
    Q_DeletaECAD = makeDelete(this, "Q_DeletaECAD", {"Delete from TB_ECAD", "WHERE ECA_DATA < :DATA", "   "});
    DataModuleCreate();
}

TDM_ManutencaoIrradiacao::~TDM_ManutencaoIrradiacao() = default;
