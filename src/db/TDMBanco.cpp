#include "db/TDMBanco.h"

#include "core/ExitStatus.h"
#include "db/IniFile.h"
#include "db/ProgramFolder.h"
#include "fb/Database.h"
#include "fb/Statement.h"
#include "fb/Transaction.h"

namespace {

fb::Database* makeDatabase(QObject* owner, const char* name, const QByteArray& builtInLocation)
{
    auto* database = new fb::Database(owner);
    database->setObjectName(QString::fromLatin1(name));
    database->setLocation(builtInLocation);
    database->setUser("SYSDBA");
    // The password is a setting of the installation: the client library's own
    // environment variable. Embedded connections need none.
    database->setPassword(qgetenv("ISC_PASSWORD"));
    database->setDialect(1);
    return database;
}

fb::Transaction* makeTransaction(QObject* owner, const char* name, fb::Database* database)
{
    auto* transaction = new fb::Transaction(owner);
    transaction->setObjectName(QString::fromLatin1(name));
    transaction->setDatabase(database);
    database->setDefaultTransaction(transaction);
    return transaction;
}

} // namespace

TDMBanco::TDMBanco(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("DMBanco"));
    DB_Audio = makeDatabase(this, "DB_Audio", builtInAudioLocation);
    Trans_Audio = makeTransaction(this, "Trans_Audio", DB_Audio);
    DB_Adm = makeDatabase(this, "DB_Adm", builtInAdmLocation);
    Trans_Adm = makeTransaction(this, "Trans_Adm", DB_Adm);

    Q_GravaGUID = new fb::Statement(this);
    Q_GravaGUID->setObjectName(QStringLiteral("Q_GravaGUID"));
    Q_GravaGUID->setDatabase(DB_Adm);
    Q_GravaGUID->setTransaction(Trans_Adm);
    Q_GravaGUID->setSql({"Update TB_Configuracao set CFG_GUID = :Guid;"});

    DataModuleCreate();
}

TDMBanco::~TDMBanco()
{
    try {
        close();
    } catch (...) {
        // Nothing may leave a destructor; the connections are gone either way.
        core::ExitStatus::setFailed();
    }
}

QStringList TDMBanco::close()
{
    // Closing commits what is still running. Work that cannot be committed
    // is lost: the run ends with status 1 and the task tells the user.
    QStringList failures;
    for (fb::Database* database : {DB_Adm, DB_Audio}) {
        try {
            database->close();
        } catch (const std::exception& error) {
            failures << QString::fromUtf8(error.what());
            core::ExitStatus::setFailed();
        } catch (...) {
            // The client library's own exceptions of a broken database.
            failures << QStringLiteral("Erro ao fechar a base de dados %1").arg(database->objectName());
            core::ExitStatus::setFailed();
        }
    }
    return failures;
}

void TDMBanco::DataModuleCreate()
{
    DB_Adm->close();
    DB_Audio->close();
    connectFromIni(DB_Audio, QStringLiteral("BaseAudio.ini"),
                   QStringLiteral("Não foi possível conectar com a Base de dados"));
    connectFromIni(DB_Adm, QStringLiteral("BaseAdm.ini"),
                   QStringLiteral("Não foi possível conectar com a Base de dados administrativa"));
}

void TDMBanco::connectFromIni(fb::Database* database, const QString& iniName, const QString& failureMessage)
{
    db::IniFile ini(db::ProgramFolder::find(iniName));
    if (!ini.exists())
        return; // built-in location; the first use connects or fails there
    database->setLocation(ini.readString("BANCO", "CAMINHO", ""));
    try {
        database->open();
    } catch (const std::exception&) {
        // Only which database failed is told; the next use tries again.
        connectionFailures_ << failureMessage;
    }
}
