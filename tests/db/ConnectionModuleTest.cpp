// The connection module against real embedded databases and INI files in a
// program folder of the test's own.

#include "db/ProgramFolder.h"
#include "db/TDMBanco.h"
#include "fb/Database.h"
#include "fb/Statement.h"
#include "support/SilentServer.h"
#include "support/TempProgramFolder.h"
#include "support/TestDatabase.h"
#include "ui/Application.h"
#include "ui/MessageList.h"
#include "ui/ScriptedAnswerer.h"

#include <QDir>
#include <gtest/gtest.h>

using testing_support::TempProgramFolder;
using testing_support::TestDatabase;

namespace {

const QString audioFailure = QStringLiteral("Não foi possível conectar com a Base de dados");
const QString admFailure = QStringLiteral("Não foi possível conectar com a Base de dados administrativa");

class ConnectionModule : public ::testing::Test {
protected:
    TempProgramFolder folder;
    ui::ScriptedAnswerer answers;
};

// What every task does with the module it made: shows the connections that
// failed, in order, in plain message boxes.
void showFailuresAsTheTaskDoes(const TDMBanco& banco)
{
    ui::MessageList::showMessages(banco.connectionFailures());
}

TEST_F(ConnectionModule, OpensBothDatabasesNamedInTheIniFiles)
{
    TestDatabase audio(folder.file("audio.fdb"), TestDatabase::Kind::Audio);
    TestDatabase adm(folder.file("adm.fdb"), TestDatabase::Kind::Adm);
    folder.writeIni("BaseAudio.ini", audio.location());
    folder.writeIni("BaseAdm.ini", adm.location());
    TDMBanco banco;
    EXPECT_TRUE(banco.DB_Audio->isConnected());
    EXPECT_TRUE(banco.DB_Adm->isConnected());
    EXPECT_TRUE(answers.boxes().isEmpty());
    EXPECT_EQ(banco.findChild<fb::Database*>("DB_Audio"), banco.DB_Audio);
    EXPECT_EQ(banco.findChild<fb::Statement*>("Q_GravaGUID"), banco.Q_GravaGUID);
}

// INI files saved with a UTF-8 byte-order mark, as some Windows editors do.
TEST_F(ConnectionModule, OpensDatabasesNamedInIniFilesWithAByteOrderMark)
{
    TestDatabase audio(folder.file("audio.fdb"), TestDatabase::Kind::Audio);
    TestDatabase adm(folder.file("adm.fdb"), TestDatabase::Kind::Adm);
    folder.write("BaseAudio.ini", "\xEF\xBB\xBF[BANCO]\r\nCAMINHO=" + audio.location() + "\r\n");
    folder.write("BaseAdm.ini", "\xEF\xBB\xBF[BANCO]\r\nCAMINHO=" + adm.location() + "\r\n");
    TDMBanco banco;
    EXPECT_TRUE(banco.DB_Audio->isConnected());
    EXPECT_TRUE(banco.DB_Adm->isConnected());
    EXPECT_EQ(answers.texts(), QStringList{});
}

TEST_F(ConnectionModule, ReportsEachFailingDatabaseOnceInOrder)
{
    struct Case {
        const char* name;
        QByteArray audioIni; // null: no file
        QByteArray admIni;
        QStringList messages;
    };
    TestDatabase adm(folder.file("adm.fdb"), TestDatabase::Kind::Adm);
    folder.write("lixo.fdb", "this is no database");
    const QByteArray missing = folder.file("nao-existe.fdb").toLocal8Bit();
    const Case cases[] = {
        {"both INI files missing", {}, {}, {}},
        {"both failing", "[BANCO]\r\nCAMINHO=" + missing + "\r\n", "[BANCO]\r\nCAMINHO=" + missing + "\r\n",
         {audioFailure, admFailure}},
        {"audio fails, administrative opens", "[BANCO]\r\nCAMINHO=" + missing + "\r\n",
         "[BANCO]\r\nCAMINHO=" + adm.location() + "\r\n", {audioFailure}},
        {"empty audio INI file", "", "[BANCO]\r\nCAMINHO=" + adm.location() + "\r\n", {audioFailure}},
        {"INI without the key", "[BANCO]\r\nOUTRA=1\r\n", {}, {audioFailure}},
        {"a file that is no database", "[BANCO]\r\nCAMINHO=" + folder.file("lixo.fdb").toLocal8Bit() + "\r\n", {},
         {audioFailure}},
    };
    for (const Case& c : cases) {
        QFile::remove(folder.file("BaseAudio.ini"));
        QFile::remove(folder.file("BaseAdm.ini"));
        if (!c.audioIni.isNull())
            folder.write("BaseAudio.ini", c.audioIni);
        if (!c.admIni.isNull())
            folder.write("BaseAdm.ini", c.admIni);
        ui::ScriptedAnswerer local;
        {
            TDMBanco banco;
            EXPECT_TRUE(local.boxes().isEmpty()) << c.name << ": the module itself shows nothing";
            EXPECT_EQ(banco.connectionFailures(), c.messages) << c.name;
            showFailuresAsTheTaskDoes(banco);
        }
        EXPECT_EQ(local.texts(), c.messages) << c.name;
        for (const ui::MessageBox& box : local.boxes()) {
            EXPECT_EQ(box.icon, ui::MessageBox::Icon::None) << c.name;
            EXPECT_EQ(box.buttons, QList<ui::MessageBox::Button>{ui::MessageBox::Button::Ok}) << c.name;
        }
    }
}

// A server that takes the connection and never answers: each connection
// gives up after the connect timeout of the installation (two seconds here;
// the server itself closes a connection after half a minute) and its message comes in order.
TEST_F(ConnectionModule, ServerThatNeverAnswersGivesTheMessagesAfterTheConnectTimeout)
{
    qputenv("SONAVEX_CONNECT_TIMEOUT", "2");
    testing_support::SilentServer server;
    folder.writeIni("BaseAudio.ini", server.location("/dados/audio.fdb"));
    folder.writeIni("BaseAdm.ini", server.location("/dados/adm.fdb"));
    {
        TDMBanco banco;
        showFailuresAsTheTaskDoes(banco);
        EXPECT_FALSE(banco.DB_Audio->isConnected());
        EXPECT_FALSE(banco.DB_Adm->isConnected());
    }
    qunsetenv("SONAVEX_CONNECT_TIMEOUT");
    EXPECT_EQ(answers.texts(), (QStringList{audioFailure, admFailure}));
    EXPECT_EQ(server.accepted(), 2);
    EXPECT_EQ(server.hungUp(), 2) << "a connection waited until the server gave up";
}

TEST_F(ConnectionModule, FailedStartUpWritesNothing)
{
    const QByteArray missing = folder.file("nao-existe.fdb").toLocal8Bit();
    folder.writeIni("BaseAudio.ini", missing);
    folder.writeIni("BaseAdm.ini", missing);
    const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    {
        TDMBanco banco;
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}

TEST_F(ConnectionModule, LaterStatementConnectsAgain)
{
    const QString path = folder.file("adm.fdb");
    folder.writeIni("BaseAdm.ini", path.toLocal8Bit());
    TDMBanco banco;
    showFailuresAsTheTaskDoes(banco);
    EXPECT_EQ(answers.texts(), QStringList{admFailure});
    // The database appears after start-up: the next use connects.
    TestDatabase adm(path, TestDatabase::Kind::Adm);
    adm.execute("INSERT INTO TB_Configuracao (CFG_CODIGO) VALUES (1)");
    banco.Q_GravaGUID->setParam("Guid", QByteArray("x"));
    banco.Q_GravaGUID->execute();
    EXPECT_TRUE(banco.DB_Adm->isConnected());
}

TEST_F(ConnectionModule, WorkStillRunningIsCommittedWhenTheModuleEnds)
{
    TestDatabase adm(folder.file("adm.fdb"), TestDatabase::Kind::Adm);
    adm.execute("INSERT INTO TB_Configuracao (CFG_CODIGO) VALUES (1)");
    folder.writeIni("BaseAdm.ini", adm.location());
    {
        TDMBanco banco;
        banco.Q_GravaGUID->setParam("Guid", QByteArray("pendente"));
        banco.Q_GravaGUID->execute();
    }
    EXPECT_EQ(adm.scalar("SELECT CFG_GUID FROM TB_Configuracao").toByteArray(), QByteArray("pendente"));
}

// An administrative database holding 'velho' whose commits fail while the
// configuration holds 'falha'.
void refuseCommitsOfFailedGuid(TestDatabase& adm)
{
    adm.execute("INSERT INTO TB_Configuracao (CFG_CODIGO, CFG_GUID) VALUES (1, 'velho')");
    adm.execute("CREATE EXCEPTION E_RECUSADO 'commit recusado'");
    adm.execute("CREATE TRIGGER T_RECUSA ON TRANSACTION COMMIT AS BEGIN "
                "IF (EXISTS (SELECT 1 FROM TB_Configuracao WHERE CFG_GUID = 'falha')) THEN EXCEPTION E_RECUSADO; END");
}

TEST_F(ConnectionModule, WorkThatCannotBeCommittedAtTheEndIsReported)
{
    TestDatabase adm(folder.file("adm.fdb"), TestDatabase::Kind::Adm);
    refuseCommitsOfFailedGuid(adm);
    folder.writeIni("BaseAdm.ini", adm.location());
    ui::Application::clearTerminate();
    {
        TDMBanco banco;
        banco.Q_GravaGUID->setParam("Guid", QByteArray("falha"));
        banco.Q_GravaGUID->execute();
        const QStringList failures = banco.close();
        ASSERT_EQ(failures.size(), 1);
        EXPECT_TRUE(answers.boxes().isEmpty()) << "the module itself shows nothing";
        ui::MessageList::showErrors(failures); // as the task does at the end of its run
    }
    ASSERT_EQ(answers.boxes().size(), 1);
    EXPECT_EQ(answers.boxes()[0].icon, ui::MessageBox::Icon::Error);
    EXPECT_TRUE(answers.boxes()[0].text.contains("commit recusado")) << answers.boxes()[0].text.toStdString();
    EXPECT_EQ(ui::Application::exitStatus(), 1);
    EXPECT_EQ(adm.scalar("SELECT CFG_GUID FROM TB_Configuracao").toByteArray(), QByteArray("velho"));
    ui::Application::clearTerminate();
}

// Ended without close(): the work is lost and the run fails, but a
// destructor shows nothing.
TEST_F(ConnectionModule, WorkThatCannotBeCommittedInTheDestructorIsNotShown)
{
    TestDatabase adm(folder.file("adm.fdb"), TestDatabase::Kind::Adm);
    refuseCommitsOfFailedGuid(adm);
    folder.writeIni("BaseAdm.ini", adm.location());
    ui::Application::clearTerminate();
    {
        TDMBanco banco;
        banco.Q_GravaGUID->setParam("Guid", QByteArray("falha"));
        banco.Q_GravaGUID->execute();
    }
    EXPECT_TRUE(answers.boxes().isEmpty()) << answers.texts().join('|').toStdString();
    EXPECT_EQ(ui::Application::exitStatus(), 1);
    EXPECT_EQ(adm.scalar("SELECT CFG_GUID FROM TB_Configuracao").toByteArray(), QByteArray("velho"));
    ui::Application::clearTerminate();
}

TEST_F(ConnectionModule, BuiltInLocationsStayWithoutIniFiles)
{
    TDMBanco banco;
    EXPECT_EQ(banco.DB_Audio->location(), QByteArray("C:\\Kavlo\\Kavlodb\\KAVLOAUDIO.FDB"));
    EXPECT_EQ(banco.DB_Adm->location(), QByteArray("C:\\Kavlo\\Kavlodb\\KAVLOADM.FDB"));
    EXPECT_FALSE(banco.DB_Audio->isConnected());
    EXPECT_TRUE(answers.boxes().isEmpty());
}

TEST(ProgramFolderFind, MatchesNamesWithoutRegardToCase)
{
    TempProgramFolder folder;
    folder.write("txt/DataRoteiro.txt", "x");
    folder.write("Txt2/a.TXT", "y");
    EXPECT_EQ(db::ProgramFolder::find("Txt/DATAROTEIRO.TXT"), folder.file("txt/DataRoteiro.txt"));
    EXPECT_EQ(db::ProgramFolder::find("\\Txt\\DataRoteiro.txt"), folder.file("txt/DataRoteiro.txt"));
    EXPECT_EQ(db::ProgramFolder::find("txt2/A.txt"), folder.file("Txt2/a.TXT"));
    // Nothing on disk: the name as given, to be created with that spelling.
    EXPECT_EQ(db::ProgramFolder::find("txt/vinhetas.txt"), folder.file("txt/vinhetas.txt"));
    EXPECT_EQ(db::ProgramFolder::find("Novo/Arq.txt"), folder.file("Novo/Arq.txt"));
}

} // namespace
