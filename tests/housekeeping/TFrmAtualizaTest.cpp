#include "fb/Database.h"
#include "fb/Error.h"
#include "fb/Statement.h"
#include "fb/Transaction.h"
#include "housekeeping/TFrmAtualiza.h"
#include "support/NamedCase.h"
#include "support/TempProgramFolder.h"
#include "support/TestDatabase.h"
#include "ui/Application.h"
#include "ui/ScriptedAnswerer.h"

#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using ui::MessageBox;

const QString noUpdates = QStringLiteral("Não há atualizações disponíveis!");

class TFrmAtualizaTest : public ::testing::Test {
protected:
    TFrmAtualizaTest() : audio(folder.file("audio.fdb"), testing_support::TestDatabase::Kind::Audio)
    {
        audio.execute("CREATE TABLE TB_TESTE (ID INTEGER)");
        ui::Application::clearTerminate();
    }
    ~TFrmAtualizaTest() override { ui::Application::clearTerminate(); }

    // "%CONNECT%" in a script stands for the CONNECT of the test database.
    QByteArray connectStatement(const QByteArray& password = "masterkey") const
    {
        return "CONNECT '" + audio.location() + "' USER 'SYSDBA' PASSWORD '" + password + "';";
    }
    void writeScript(const QString& name, QByteArray text) const
    {
        folder.write(name, text.replace("%CONNECT%", connectStatement()));
    }

    // Shows the window as the run does and waits until the work has ended the run.
    void run()
    {
        TFrmAtualiza window;
        window.show();
        ASSERT_TRUE(QTest::qWaitFor([] { return ui::Application::terminated(); }, 60000));
    }

    QList<int> ids() const
    {
        QList<int> result;
        for (const QVariantList& row : audio.rows("SELECT ID FROM TB_TESTE ORDER BY ID"))
            result << row.value(0).toInt();
        return result;
    }

    testing_support::TempProgramFolder folder;
    testing_support::TestDatabase audio;
    ui::ScriptedAnswerer answers;
};

TEST_F(TFrmAtualizaTest, IsABorderlessNotice)
{
    TFrmAtualiza window;
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(window.size(), QSize(301, 75));
    EXPECT_EQ(window.Panel1->frameShadow(), QFrame::Raised);
    EXPECT_EQ(window.Panel1->lineWidth(), 2);
    EXPECT_EQ(window.Label1->text(), QStringLiteral("Aguarde..."));
    EXPECT_EQ(window.Label1->font().pixelSize(), 20);
    EXPECT_EQ(window.Label2->text(), QStringLiteral("Atualizando Sonavex (Locução)"));
    EXPECT_EQ(window.Label2->font().pixelSize(), 13);
    for (QLabel* label : {window.Label1, window.Label2}) {
        EXPECT_TRUE(label->font().bold());
        EXPECT_EQ(label->font().family(), QStringLiteral("Verdana"));
    }
    EXPECT_TRUE(answers.boxes().isEmpty());
    EXPECT_FALSE(ui::Application::terminated()); // nothing runs before it is shown
}

struct ChainCase : testing_support::NamedCase {
    QList<QPair<QString, QByteArray>> files;
    QList<int> idsAfter;
    QStringList kept;
    QStringList gone;
    QStringList messages;
};

class ChainTest : public TFrmAtualizaTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(ChainTest, RunsTheScriptsInOrderAndDeletesThem)
{
    for (const auto& [name, text] : GetParam().files)
        writeScript(name, text);

    run();

    EXPECT_EQ(answers.texts(), GetParam().messages);
    EXPECT_EQ(ui::Application::exitStatus(), 0);
    EXPECT_EQ(ids(), GetParam().idsAfter);
    for (const QString& name : GetParam().kept)
        EXPECT_TRUE(folder.exists(name)) << name.toStdString();
    for (const QString& name : GetParam().gone)
        EXPECT_FALSE(folder.exists(name)) << name.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, ChainTest,
    ::testing::Values(
        // -A runs on the connection that the first script opened; -C waits for a -B.
        ChainCase{"StopsAtAGap",
                  {{"AtualizaAudio.sql", "%CONNECT%\r\nINSERT INTO TB_TESTE VALUES (1);\r\n"},
                   {"AtualizaAudio-A.sql", "INSERT INTO TB_TESTE VALUES (2);\r\n"},
                   {"AtualizaAudio-C.sql", "INSERT INTO TB_TESTE VALUES (3);\r\n"}},
                  {1, 2},
                  {"AtualizaAudio-C.sql"},
                  {"AtualizaAudio.sql", "AtualizaAudio-A.sql"},
                  {}},
        ChainCase{"OnlyALaterName",
                  {{"AtualizaAudio-A.sql", "%CONNECT%\r\nINSERT INTO TB_TESTE VALUES (1);\r\n"}},
                  {},
                  {"AtualizaAudio-A.sql"},
                  {},
                  {noUpdates}},
        ChainCase{"NoScriptsAtAll", {}, {}, {}, {}, {noUpdates}},
        ChainCase{"ZeroLengthIsSkippedAndKept",
                  {{"AtualizaAudio.sql", "%CONNECT%\nINSERT INTO TB_TESTE VALUES (1);\n"},
                   {"AtualizaAudio-A.sql", ""},
                   {"AtualizaAudio-B.sql", "INSERT INTO TB_TESTE VALUES (2);\r"}},
                  {1, 2},
                  {"AtualizaAudio-A.sql"},
                  {"AtualizaAudio.sql", "AtualizaAudio-B.sql"},
                  {}},
        ChainCase{"WholeChainWithEmptyLast",
                  {{"AtualizaAudio.sql", "%CONNECT%\r\nINSERT INTO TB_TESTE VALUES (1);\r\n"},
                   {"AtualizaAudio-A.sql", "INSERT INTO TB_TESTE VALUES (2);"},
                   {"AtualizaAudio-B.sql", "INSERT INTO TB_TESTE VALUES (3);"},
                   {"AtualizaAudio-C.sql", "INSERT INTO TB_TESTE VALUES (4);"},
                   {"AtualizaAudio-D.sql", ""}},
                  {1, 2, 3, 4},
                  {"AtualizaAudio-D.sql"},
                  {"AtualizaAudio.sql", "AtualizaAudio-A.sql", "AtualizaAudio-B.sql", "AtualizaAudio-C.sql"},
                  {}},
        ChainCase{"NamesInAnyLetterCase",
                  {{"atualizaaudio.SQL", "%CONNECT%\r\nINSERT INTO TB_TESTE VALUES (1);\r\n"},
                   {"ATUALIZAAUDIO-a.sql", "INSERT INTO TB_TESTE VALUES (2);\r\n"}},
                  {1, 2},
                  {},
                  {"atualizaaudio.SQL", "ATUALIZAAUDIO-a.sql"},
                  {}},
        ChainCase{"ProcedureBehindSetTerm",
                  {{"AtualizaAudio.sql", "%CONNECT%\r\nSET TERM ^ ;\r\n"
                                         "CREATE PROCEDURE P_ADD (N INTEGER) AS\r\nBEGIN\r\n"
                                         "  INSERT INTO TB_TESTE VALUES (:N);\r\nEND^\r\nSET TERM ; ^\r\n"},
                   {"AtualizaAudio-A.sql", "EXECUTE PROCEDURE P_ADD(7);\r\n"}},
                  {7},
                  {},
                  {"AtualizaAudio.sql", "AtualizaAudio-A.sql"},
                  {}}),
    testing_support::CaseName());

// The database's own text for a statement that cannot be prepared.
QString errorTextOf(const testing_support::TestDatabase& database, const QString& sql)
{
    fb::Database connection;
    connection.setLocation(database.location());
    fb::Transaction transaction;
    transaction.setDatabase(&connection);
    fb::Statement statement;
    statement.setDatabase(&connection);
    statement.setTransaction(&transaction);
    statement.setSql({sql});
    try {
        statement.prepare();
    } catch (const fb::Error& error) {
        return error.text();
    }
    return {};
}

struct AnswerCase : testing_support::NamedCase {
    MessageBox::Button answer;
    QList<int> idsAfter;
};

class FailingStatementTest : public TFrmAtualizaTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(FailingStatementTest, AsksWhetherToGoOnWithTheScript)
{
    const QString failing = QStringLiteral("INSERT INTO NO_SUCH_TABLE (ID) VALUES (2)");
    writeScript("AtualizaAudio.sql", "%CONNECT%\r\nINSERT INTO TB_TESTE VALUES (1);\r\n" + failing.toLatin1() +
                                         ";\r\nINSERT INTO TB_TESTE VALUES (3);\r\n");
    writeScript("AtualizaAudio-A.sql", "INSERT INTO TB_TESTE VALUES (4);\r\n");
    const QString errorText = errorTextOf(audio, failing);
    ASSERT_FALSE(errorText.isEmpty());
    answers.queue(GetParam().answer);

    run();

    ASSERT_EQ(answers.boxes().size(), 1);
    const MessageBox& box = answers.boxes().first();
    EXPECT_EQ(box.text, QStringLiteral("Houve um erro no comando: ") + failing + QStringLiteral("\r\r") +
                            QStringLiteral("Descrição do Erro: ") + errorText + QStringLiteral("\r\r") +
                            QStringLiteral("Deseja continuar com o processo de atualização?"));
    EXPECT_FALSE(box.text.contains(QStringLiteral("\r\n")));
    EXPECT_EQ(box.caption, QStringLiteral("Confirmação"));
    EXPECT_EQ(box.icon, MessageBox::Icon::Question);
    EXPECT_EQ(box.buttons, (QList<MessageBox::Button>{MessageBox::Button::Yes, MessageBox::Button::No}));
    EXPECT_EQ(box.defaultButton, MessageBox::Button::Yes);
    // Either way the script counts as run and the chain goes on, on the same
    // connection; the run still ends as a failed one.
    EXPECT_FALSE(folder.exists("AtualizaAudio.sql"));
    EXPECT_FALSE(folder.exists("AtualizaAudio-A.sql"));
    EXPECT_EQ(ids(), GetParam().idsAfter);
    EXPECT_EQ(ui::Application::exitStatus(), 1);
}

INSTANTIATE_TEST_SUITE_P(Scripts, FailingStatementTest,
                         ::testing::Values(AnswerCase{"No", MessageBox::Button::No, {1, 4}},
                                           AnswerCase{"Yes", MessageBox::Button::Yes, {1, 3, 4}}),
                         testing_support::CaseName());

TEST_F(TFrmAtualizaTest, TheShownStatementNeverShowsThePassword)
{
    folder.write("AtualizaAudio.sql",
                 "CONNECT '" + folder.file("missing/x.fdb").toLocal8Bit() +
                     "' USER 'SYSDBA' PASSWORD 'Segredo-Da-Radio';\r\n");

    run();

    ASSERT_EQ(answers.boxes().size(), 1);
    const QString text = answers.boxes().first().text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Houve um erro no comando: CONNECT '"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("PASSWORD"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Segredo-Da-Radio"), Qt::CaseInsensitive)) << text.toStdString();
}

TEST_F(TFrmAtualizaTest, TheBoxShowsTheStatementWithoutTheCommentsInFrontOfIt)
{
    writeScript("AtualizaAudio.sql", "%CONNECT%\r\n/*\r\n * Licence header\r\n * of the script\r\n */\r\n"
                                     "-- and a line comment\r\nINSERT INTO NO_SUCH_TABLE VALUES (2);\r\n");

    run();

    ASSERT_EQ(answers.boxes().size(), 1);
    const QString text = answers.boxes().first().text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Houve um erro no comando: INSERT INTO NO_SUCH_TABLE VALUES (2)\r\r")))
        << text.toStdString();
    // The database counts lines from the statement's first word.
    EXPECT_TRUE(text.contains(QStringLiteral("line 1, column 13"))) << text.toStdString();
}

TEST_F(TFrmAtualizaTest, AHugeFailingStatementIsShownByItsBeginning)
{
    const QByteArray huge = "INSERT INTO TB_TESTE VALUES (" + QByteArray(3 * 1024 * 1024, '1') + ")";
    writeScript("AtualizaAudio.sql", "%CONNECT%\r\n" + huge + ";\r\nINSERT INTO TB_TESTE VALUES (5);\r\n");

    run();

    ASSERT_EQ(answers.boxes().size(), 1);
    const QString text = answers.boxes().first().text;
    EXPECT_LT(text.size(), 4000);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Houve um erro no comando: ") + QString::fromLatin1(huge.left(900))));
    EXPECT_TRUE(text.endsWith(QStringLiteral("Deseja continuar com o processo de atualização?")));
    EXPECT_EQ(ids(), QList<int>{5});
}

TEST_F(TFrmAtualizaTest, AnUnreadableScriptStopsTheChainAndFailsTheRun)
{
    writeScript("AtualizaAudio.sql", "%CONNECT%\r\nINSERT INTO TB_TESTE VALUES (1);\r\n");
    folder.makeFolder("AtualizaAudio-A.sql"); // there, but no file to read
    writeScript("AtualizaAudio-B.sql", "INSERT INTO TB_TESTE VALUES (2);\r\n");
    QFile probe(folder.file("AtualizaAudio-A.sql"));
    ASSERT_FALSE(probe.open(QIODevice::ReadOnly));

    run();

    ASSERT_EQ(answers.boxes().size(), 1);
    const MessageBox& box = answers.boxes().first();
    EXPECT_TRUE(box.text.contains(folder.file("AtualizaAudio-A.sql"))) << box.text.toStdString();
    EXPECT_TRUE(box.text.contains(probe.errorString())) << box.text.toStdString();
    EXPECT_EQ(box.buttons, QList<MessageBox::Button>{MessageBox::Button::Ok});
    EXPECT_EQ(ui::Application::exitStatus(), 1);
    // What ran before is kept and committed; nothing after the unreadable one runs.
    EXPECT_EQ(ids(), QList<int>{1});
    EXPECT_FALSE(folder.exists("AtualizaAudio.sql"));
    EXPECT_TRUE(folder.exists("AtualizaAudio-B.sql"));
}

// A device or a FIFO in the chain is no script: it is refused with the
// unreadable-script message naming it (never read without end, never waited
// on), and the chain stops there as for any script that cannot be read.
struct NotAScriptCase : testing_support::NamedCase {
    bool fifo; // else a link to /dev/zero
};

class TFrmAtualizaNotAScriptTest : public TFrmAtualizaTest, public ::testing::WithParamInterface<NotAScriptCase> {};

TEST_P(TFrmAtualizaNotAScriptTest, StopsTheChainWithTheUnreadableScriptMessage)
{
    writeScript("AtualizaAudio.sql", "%CONNECT%\r\nINSERT INTO TB_TESTE VALUES (1);\r\n");
    const QString named = folder.file("AtualizaAudio-A.sql");
    if (GetParam().fifo)
        ASSERT_EQ(::mkfifo(QFile::encodeName(named).constData(), 0600), 0);
    else
        ASSERT_TRUE(QFile::link("/dev/zero", named));
    writeScript("AtualizaAudio-B.sql", "INSERT INTO TB_TESTE VALUES (2);\r\n");

    run();

    ASSERT_EQ(answers.boxes().size(), 1);
    const MessageBox& box = answers.boxes().first();
    EXPECT_TRUE(box.text.startsWith("Não foi possível ler o arquivo \"" + named + "\"")) << box.text.toStdString();
    EXPECT_EQ(box.buttons, QList<MessageBox::Button>{MessageBox::Button::Ok});
    EXPECT_EQ(ui::Application::exitStatus(), 1);
    EXPECT_EQ(ids(), QList<int>{1});
    EXPECT_TRUE(QFileInfo(named).exists() || QFileInfo(named).isSymLink());
    EXPECT_TRUE(folder.exists("AtualizaAudio-B.sql"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, TFrmAtualizaNotAScriptTest,
                         ::testing::Values(NotAScriptCase{"Fifo", true}, NotAScriptCase{"LinkToDevZero", false}),
                         testing_support::CaseName());

} // namespace
