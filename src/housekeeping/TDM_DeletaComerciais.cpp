#include "housekeeping/TDM_DeletaComerciais.h"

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

TDM_DeletaComerciais::TDM_DeletaComerciais(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("DM_DeletaComerciais"));
    Q_DeletaComercial =
        makeDelete(this, "Q_DeletaComercial", {"Delete from TB_Comercial", "WHERE COM_DATA < :DATA", "   "});
    Q_DeletaBreak = makeDelete(this, "Q_DeletaBreak", {"Delete from TB_BREAK", "WHERE BREAK_DATA < :DATA"});
    DataModuleCreate();
}

TDM_DeletaComerciais::~TDM_DeletaComerciais() = default;
