// The connection module through a real Firebird server on loopback: the
// private test server that scripts/test starts (scripts/fbserver), whose env
// file gives SONAVEX_TEST_SERVER_DIR, SONAVEX_TEST_SERVER_PORT and ISC_PASSWORD.

#include "db/TDMBanco.h"
#include "fb/Client.h"
#include "fb/Database.h"
#include "fb/Statement.h"
#include "support/TempProgramFolder.h"
#include "support/TestDatabase.h"
#include "ui/MessageList.h"
#include "ui/ScriptedAnswerer.h"

#include <QDateTime>
#include <gtest/gtest.h>

using testing_support::TempProgramFolder;

namespace {

class ServerConnection : public ::testing::Test {
protected:
    void SetUp() override
    {
        serverDir = qgetenv("SONAVEX_TEST_SERVER_DIR");
        const QByteArray port = qgetenv("SONAVEX_TEST_SERVER_PORT");
        password = qgetenv("ISC_PASSWORD");
        if (serverDir.isEmpty() || port.isEmpty())
            GTEST_SKIP() << "no Firebird test server started (run scripts/test)";
        location = "localhost/" + port + ":" + serverDir + "/adm-" + QByteArray::number(QDateTime::currentMSecsSinceEpoch()) + ".fdb";
        fb::Status status;
        QByteArray sql = "CREATE DATABASE '" + location + "' USER 'SYSDBA' PASSWORD '" + password + "'";
        Firebird::IAttachment* attachment = fb::util()->executeCreateDatabase(
            &status, static_cast<unsigned>(sql.size()), sql.constData(), 1, nullptr);
        testing_support::applySchema(attachment, QStringLiteral(SONAVEX_SCHEMA_DIR) + "/adm.sql");
        Firebird::ITransaction* transaction = attachment->startTransaction(&status, 0, nullptr);
        attachment->execute(&status, transaction, 0, "INSERT INTO TB_Configuracao (CFG_CODIGO) VALUES (1)", 1,
                            nullptr, nullptr, nullptr, nullptr);
        transaction->commit(&status);
        created = attachment;
    }

    void TearDown() override
    {
        qputenv("ISC_PASSWORD", password);
        if (created) {
            fb::Status status;
            created->dropDatabase(&status);
        }
    }

    QByteArray serverDir;
    QByteArray password;
    QByteArray location;
    Firebird::IAttachment* created = nullptr;
    TempProgramFolder folder;
};

TEST_F(ServerConnection, HostAndPathConnectThroughTheServer)
{
    folder.writeIni("BaseAdm.ini", location);
    ui::ScriptedAnswerer answers;
    TDMBanco banco;
    ui::MessageList::showMessages(banco.connectionFailures()); // as the task does
    EXPECT_TRUE(answers.boxes().isEmpty()) << answers.texts().join('|').toStdString();
    ASSERT_TRUE(banco.DB_Adm->isConnected());
    banco.Q_GravaGUID->setParam("Guid", QByteArray("via-servidor"));
    banco.Q_GravaGUID->execute();
}

TEST_F(ServerConnection, WrongPasswordGivesTheConnectionMessage)
{
    folder.writeIni("BaseAudio.ini", location);
    qputenv("ISC_PASSWORD", password + "-errada");
    ui::ScriptedAnswerer answers;
    TDMBanco banco;
    ui::MessageList::showMessages(banco.connectionFailures()); // as the task does
    EXPECT_EQ(answers.texts(), QStringList{QStringLiteral("Não foi possível conectar com a Base de dados")});
    EXPECT_FALSE(banco.DB_Audio->isConnected());
    // The message names only the database: the password appears nowhere.
    for (const QString& text : answers.texts())
        EXPECT_FALSE(text.contains(QString::fromLatin1(password)));
}

} // namespace
