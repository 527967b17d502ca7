#include "fb/Client.h"
#include "fb/script/ScriptRunner.h"
#include "support/NamedCase.h"
#include "support/SilentServer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <ibase.h>
#include <sys/stat.h>

#include <vector>

namespace {

using fb::ScriptRunner;

// ---- helpers ----

struct Event {
    QString error;
    QByteArray statement;
};

// Records every error event and answers with a fixed choice.
struct Recorder {
    std::vector<Event> events;
    bool goOn = true;

    ScriptRunner::ErrorHandler handler()
    {
        return [this](const QString& error, const QByteArray& statement) {
            events.push_back({error, statement});
            return goOn;
        };
    }
};

void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// All rows of a query as text, columns joined with "|", NULL as "<null>".
// Opens a connection of its own, in this process.
std::vector<QByteArray> dump(const QString& database, const QByteArray& sql)
{
    fb::Status status;
    fb::ConnectParams params;
    params.dialect = 3;
    fb::Ref<Firebird::IAttachment> attachment(fb::attachDatabase(QFile::encodeName(database), params));
    fb::Ref<Firebird::ITransaction> transaction(attachment->startTransaction(&status, 0, nullptr));
    fb::Ref<Firebird::IStatement> statement(
        attachment->prepare(&status, transaction.get(), unsigned(sql.size()), sql.constData(), 3, 0));
    fb::Ref<Firebird::IMessageMetadata> columns(statement->getOutputMetadata(&status));
    const unsigned count = columns->getCount(&status);
    fb::Ref<Firebird::IMetadataBuilder> builder(columns->getBuilder(&status));
    for (unsigned i = 0; i < count; ++i) {
        builder->setType(&status, i, SQL_VARYING + 1);
        builder->setLength(&status, i, 8000);
        builder->setScale(&status, i, 0);
        builder->setSubType(&status, i, 0);
    }
    fb::Ref<Firebird::IMessageMetadata> text(builder->getMetadata(&status));
    std::vector<unsigned char> row(text->getMessageLength(&status));
    fb::Ref<Firebird::IResultSet> cursor(statement->openCursor(&status, transaction.get(), nullptr, nullptr, text.get(), 0));
    std::vector<QByteArray> rows;
    while (cursor->fetchNext(&status, row.data()) == Firebird::IStatus::RESULT_OK) {
        QByteArray line;
        for (unsigned i = 0; i < count; ++i) {
            if (i > 0)
                line += '|';
            if (*reinterpret_cast<short*>(&row[text->getNullOffset(&status, i)])) {
                line += "<null>";
                continue;
            }
            const unsigned char* field = &row[text->getOffset(&status, i)];
            const unsigned short length = *reinterpret_cast<const unsigned short*>(field);
            line += QByteArray(reinterpret_cast<const char*>(field + 2), length);
        }
        rows.push_back(line);
    }
    cursor->close(&status);
    cursor.release();
    transaction->commit(&status);
    transaction.release();
    attachment->detach(&status);
    attachment.release();
    return rows;
}

// The system's reason, in the language in force, for a file that is not there.
QString missingFileReason()
{
    QFile file("/nonexistent-folder/file.sql");
    EXPECT_FALSE(file.open(QIODevice::ReadOnly));
    return file.errorString();
}

bool tableExists(const QString& database, const QByteArray& table)
{
    return !dump(database, "select 1 from rdb$relations where rdb$relation_name = '" + table + "'").empty();
}

class ScriptRunnerTest : public testing::Test {
protected:
    QString path(const QString& name) const { return dir_.path() + "/" + name; }
    QByteArray db(const QString& name) const { return QFile::encodeName(path(name)); }

    // A new database with table T (A INTEGER, S VARCHAR(50)): a copy of one
    // made by a runner of its own the first time (creating is slow).
    void makeDatabase(const QString& name, int dialect = 3)
    {
        static QTemporaryDir templates;
        const QString made = templates.filePath(QStringLiteral("t%1.fdb").arg(dialect));
        if (!QFile::exists(made)) {
            ScriptRunner maker;
            Recorder recorder;
            maker.setErrorHandler(recorder.handler());
            maker.setScript("SET SQL DIALECT " + QByteArray::number(dialect) + ";\nCREATE DATABASE '"
                            + QFile::encodeName(made) + "' USER 'SYSDBA';\nCREATE TABLE T (A INTEGER, S VARCHAR(50));\n");
            maker.execute();
            maker.close();
            ASSERT_TRUE(recorder.events.empty()) << recorder.events.front().error.toStdString();
        }
        ASSERT_TRUE(QFile::copy(made, path(name)));
        QFile::setPermissions(path(name), QFile::ReadOwner | QFile::WriteOwner);
    }

    void run(const QByteArray& script)
    {
        runner_.setScript(script);
        runner_.execute();
    }

    QByteArray connect(const QString& name) const
    {
        return "CONNECT '" + db(name) + "' USER 'SYSDBA' PASSWORD 'masterkey';\n";
    }

    std::vector<QByteArray> rowsOfT(const QString& name) const { return dump(path(name), "select a, s from t order by a"); }

    QTemporaryDir dir_;
    Recorder recorder_;
    ScriptRunner runner_;

    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        runner_.setErrorHandler(recorder_.handler());
    }
};

using Rows = std::vector<QByteArray>;

// ---- connection ----

TEST_F(ScriptRunnerTest, ConnectOpensTheNamedDatabaseAndCloseCommits)
{
    makeDatabase("a.fdb");
    run("connect '" + db("a.fdb") + "' user 'SYSDBA' password 'masterkey';\n"
        "insert into t values (1, 'one');\n");
    EXPECT_TRUE(recorder_.events.empty());
    EXPECT_TRUE(runner_.connected());
    EXPECT_EQ(rowsOfT("a.fdb"), Rows{}); // not committed yet
    runner_.close();
    EXPECT_FALSE(runner_.connected());
    EXPECT_EQ(rowsOfT("a.fdb"), Rows{"1|one"});
}

TEST_F(ScriptRunnerTest, DestructorCommitsTheRunnersWork)
{
    makeDatabase("a.fdb");
    {
        ScriptRunner runner;
        runner.setScript(connect("a.fdb") + "INSERT INTO T VALUES (7, 'seven');");
        runner.execute();
    }
    EXPECT_EQ(rowsOfT("a.fdb"), Rows{"7|seven"});
}

TEST_F(ScriptRunnerTest, ConnectionCarriesOverToTheNextScript)
{
    makeDatabase("a.fdb");
    run(connect("a.fdb") + "INSERT INTO T VALUES (1, 'first file');");
    run("INSERT INTO T VALUES (2, 'second file');");
    runner_.close();
    EXPECT_TRUE(recorder_.events.empty());
    EXPECT_EQ(rowsOfT("a.fdb"), (Rows{"1|first file", "2|second file"}));
}

TEST_F(ScriptRunnerTest, ANewConnectCommitsTheEarlierOne)
{
    makeDatabase("a.fdb");
    makeDatabase("b.fdb");
    run(connect("a.fdb") + "INSERT INTO T VALUES (1, 'in a');\n" + connect("b.fdb")
        + "INSERT INTO T VALUES (2, 'in b');\nROLLBACK;\n");
    EXPECT_TRUE(recorder_.events.empty());
    EXPECT_EQ(rowsOfT("a.fdb"), Rows{"1|in a"});
    EXPECT_EQ(rowsOfT("b.fdb"), Rows{});
}

TEST_F(ScriptRunnerTest, WithoutConnectionEveryStatementFailsWithTheRunnersError)
{
    run("INSERT INTO T VALUES (1, 'x');\nCOMMIT;\nCREATE TABLE U (A INTEGER);\nSET AUTODDL OFF;\n");
    ASSERT_EQ(recorder_.events.size(), 3u);
    for (const Event& event : recorder_.events)
        EXPECT_EQ(event.error, "Nenhuma conexão com a base de dados");
    EXPECT_EQ(recorder_.events[0].statement, "INSERT INTO T VALUES (1, 'x')");
    EXPECT_FALSE(runner_.connected());
}

TEST_F(ScriptRunnerTest, FailedConnectReportsTheDatabaseErrorWithThePasswordMasked)
{
    run("CONNECT '" + db("missing.fdb") + "' USER 'SYSDBA' PASSWORD 'TopSecret';\nINSERT INTO T VALUES (1, 'x');\n");
    ASSERT_EQ(recorder_.events.size(), 2u);
    EXPECT_TRUE(recorder_.events[0].error.contains("missing.fdb")) << recorder_.events[0].error.toStdString();
    EXPECT_FALSE(recorder_.events[0].statement.contains("TopSecret"));
    EXPECT_TRUE(recorder_.events[0].statement.contains("PASSWORD '********'"));
    EXPECT_EQ(recorder_.events[1].error, "Nenhuma conexão com a base de dados");
}

TEST_F(ScriptRunnerTest, ReconnectCommitsAndOpensTheSameDatabaseAgain)
{
    makeDatabase("a.fdb");
    run(connect("a.fdb") + "INSERT INTO T VALUES (1, 'before');\nRECONNECT;\nINSERT INTO T VALUES (2, 'after');\n"
                           "ROLLBACK;\n");
    EXPECT_TRUE(recorder_.events.empty());
    EXPECT_TRUE(runner_.connected());
    EXPECT_EQ(rowsOfT("a.fdb"), Rows{"1|before"});
}

TEST_F(ScriptRunnerTest, ReconnectWithoutConnectionIsReported)
{
    run("RECONNECT;");
    ASSERT_EQ(recorder_.events.size(), 1u);
    EXPECT_EQ(recorder_.events[0].error, "Nenhuma conexão com a base de dados");
}

TEST_F(ScriptRunnerTest, CreateAndDropDatabase)
{
    run("CREATE DATABASE '" + db("new.fdb") + "' USER 'SYSDBA' PASSWORD 'x' PAGE_SIZE 8192;\n"
        "CREATE TABLE Z (A INTEGER);\nINSERT INTO Z VALUES (5);\nCOMMIT;\n");
    EXPECT_TRUE(recorder_.events.empty());
    EXPECT_TRUE(runner_.connected());
    EXPECT_EQ(dump(path("new.fdb"), "select a from z"), Rows{"5"});
    EXPECT_EQ(dump(path("new.fdb"), "select mon$page_size from mon$database"), Rows{"8192"});
    run("DROP DATABASE;");
    EXPECT_TRUE(recorder_.events.empty());
    EXPECT_FALSE(runner_.connected());
    EXPECT_FALSE(QFile::exists(path("new.fdb")));
}

// ---- dialect and character set ----

TEST_F(ScriptRunnerTest, DialectIsLoweredToTheDatabasesOwnAndSetDialectAppliesAtOnce)
{
    makeDatabase("d1.fdb", 1);
    EXPECT_EQ(runner_.sqlDialect(), 3);
    run(connect("d1.fdb") + "INSERT INTO T VALUES (1, \"double quotes are text in dialect 1\");\n"
                            "SET SQL DIALECT 3;\nINSERT INTO T VALUES (2, \"now an identifier\");\n");
    EXPECT_EQ(runner_.sqlDialect(), 3);
    ASSERT_EQ(recorder_.events.size(), 1u);
    EXPECT_TRUE(recorder_.events[0].error.contains("now an identifier")) << recorder_.events[0].error.toStdString();
    runner_.close();
    EXPECT_EQ(rowsOfT("d1.fdb"), Rows{"1|double quotes are text in dialect 1"});
}

TEST_F(ScriptRunnerTest, CreateDatabaseUsesTheClientDialect)
{
    run("SET SQL DIALECT 1;\nCREATE DATABASE '" + db("d.fdb") + "' USER 'SYSDBA';\n");
    EXPECT_TRUE(recorder_.events.empty());
    EXPECT_EQ(runner_.sqlDialect(), 1);
    runner_.close();
    EXPECT_EQ(dump(path("d.fdb"), "select mon$sql_dialect from mon$database"), Rows{"1"});
}

TEST_F(ScriptRunnerTest, SetNamesAppliesToTheNextConnect)
{
    makeDatabase("a.fdb");
    const QByteArray charsetOfThisConnection =
        "INSERT INTO T SELECT MON$CHARACTER_SET_ID, 'x' FROM MON$ATTACHMENTS "
        "WHERE MON$ATTACHMENT_ID = CURRENT_CONNECTION;\nCOMMIT;\n";
    run(connect("a.fdb") + "SET NAMES WIN1252;\n" + charsetOfThisConnection + connect("a.fdb")
        + charsetOfThisConnection);
    EXPECT_TRUE(recorder_.events.empty());
    // NONE (0) before, WIN1252 (53) after the second CONNECT.
    EXPECT_EQ(rowsOfT("a.fdb"), (Rows{"0|x", "53|x"}));
}

// ---- statements ----

TEST_F(ScriptRunnerTest, DataAndDefinitionStatementsRun)
{
    makeDatabase("a.fdb");
    run(connect("a.fdb")
        + "create generator g_t;\n"
          "set generator g_t to 10;\n"
          "insert into t values (gen_id(g_t, 1), 'x;y');\n"
          "insert into t values (2, 'it''s');\n"
          "update t set s = s || '!' where a = 2;\n"
          "select * from t;\n"
          "select a from t where a = 2 for update with lock;\n"
          "SET TERM ^ ;\n"
          "create procedure p (n integer) returns (m integer) as\n"
          "begin\n"
          "  insert into t values (:n, 'from p');\n"
          "  m = :n * 2;\n"
          "end^\n"
          "execute block as begin insert into t values (40, 'block'); end^\n"
          "SET TERM ; ^\n"
          "execute procedure p(30);\n"
          "update or insert into t (a, s) values (2, 'upserted') matching (a);\n"
          "merge into t using (select 50 a from rdb$database) n on t.a = n.a\n"
          "  when not matched then insert (a, s) values (n.a, 'merged');\n"
          "with x as (select a from t) select count(*) from x;\n"
          "recreate table u (b integer);\n"
          "comment on table t is 'commented';\n"
          "declare external function f_dummy returns integer by value entry_point 'x' module_name 'y';\n"
          "drop external function f_dummy;\n"
          "delete from t where a = 30;\n"
          "alter table t add c integer;\n"
          "update t set c = a + 1;\n");
    for (const Event& event : recorder_.events)
        ADD_FAILURE() << event.error.toStdString() << "\n in: " << event.statement.toStdString();
    runner_.close();
    EXPECT_EQ(dump(path("a.fdb"), "select a, s, c from t order by a"),
              (Rows{"2|upserted|3", "11|x;y|12", "40|block|41", "50|merged|51"}));
    EXPECT_TRUE(tableExists(path("a.fdb"), "U"));
    EXPECT_EQ(dump(path("a.fdb"), "select cast(rdb$description as varchar(100)) from rdb$relations where rdb$relation_name = 'T'"),
              Rows{"commented"});
}

TEST_F(ScriptRunnerTest, UnknownFirstWordGoesToTheDatabase)
{
    makeDatabase("a.fdb");
    run(connect("a.fdb") + "FOO BAR;\nINSERT INTO T VALUES (1, 'after');\n");
    ASSERT_EQ(recorder_.events.size(), 1u);
    EXPECT_TRUE(recorder_.events[0].error.contains("Token unknown")) << recorder_.events[0].error.toStdString();
    EXPECT_EQ(recorder_.events[0].statement, "FOO BAR");
    runner_.close();
    EXPECT_EQ(rowsOfT("a.fdb"), Rows{"1|after"});
}

struct AnswerCase : testing_support::NamedCase {
    bool goOn;
    Rows rows;
};

class ScriptRunnerAnswerTest : public ScriptRunnerTest, public testing::WithParamInterface<AnswerCase> {};

TEST_P(ScriptRunnerAnswerTest, FailingStatementAskedWhetherToGoOn)
{
    makeDatabase("a.fdb");
    recorder_.goOn = GetParam().goOn;
    run(connect("a.fdb") + "INSERT INTO T VALUES (1, 'first');\nINSERT INTO MISSING VALUES (2);\n"
                           "INSERT INTO T VALUES (3, 'third');\n");
    ASSERT_EQ(recorder_.events.size(), 1u);
    EXPECT_TRUE(recorder_.events[0].error.contains("MISSING")) << recorder_.events[0].error.toStdString();
    EXPECT_EQ(recorder_.events[0].statement, "INSERT INTO MISSING VALUES (2)");
    EXPECT_EQ(runner_.currentLine(), 0); // execute has returned
    runner_.close();
    EXPECT_EQ(rowsOfT("a.fdb"), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(Answers, ScriptRunnerAnswerTest,
                         testing::Values(AnswerCase{"YesGoesOn", true, {"1|first", "3|third"}},
                                         AnswerCase{"NoStops", false, {"1|first"}}),
                         testing_support::CaseName());

TEST_F(ScriptRunnerTest, HandlerSeesFileAndLineOfTheFailingStatement)
{
    makeDatabase("a.fdb");
    writeFile(path("s.sql"), connect("a.fdb") + "\r\n\r\nINSERT INTO MISSING VALUES (1);\r\n");
    QString file;
    qsizetype line = 0;
    runner_.setErrorHandler([&](const QString&, const QByteArray&) {
        file = runner_.currentFile();
        line = runner_.currentLine();
        return true;
    });
    runner_.loadFromFile(path("s.sql"));
    runner_.execute();
    EXPECT_EQ(file, path("s.sql"));
    EXPECT_EQ(line, 4);
}

TEST_F(ScriptRunnerTest, StatementHookRunsBeforeEachStatement)
{
    std::vector<qsizetype> lines;
    runner_.setStatementHook([&] { lines.push_back(runner_.currentLine()); });
    run("SET LIST ON;\nINSERT INTO T VALUES (1);\n/* nothing */;\n\nCOMMIT;\n");
    EXPECT_EQ(lines, (std::vector<qsizetype>{1, 2, 5}));
}

struct AutoDdlCase : testing_support::NamedCase {
    QByteArray setting;
    bool tableStays;
};

class ScriptRunnerAutoDdlTest : public ScriptRunnerTest, public testing::WithParamInterface<AutoDdlCase> {};

TEST_P(ScriptRunnerAutoDdlTest, DefinitionsCommitAtOnceUnlessAutoDdlIsOff)
{
    makeDatabase("a.fdb");
    run(connect("a.fdb") + GetParam().setting + "CREATE TABLE U (B INTEGER);\nINSERT INTO T VALUES (1, 'x');\nROLLBACK;\n");
    EXPECT_TRUE(recorder_.events.empty());
    runner_.close();
    EXPECT_EQ(tableExists(path("a.fdb"), "U"), GetParam().tableStays);
    EXPECT_EQ(rowsOfT("a.fdb"), Rows{});
}

INSTANTIATE_TEST_SUITE_P(Settings, ScriptRunnerAutoDdlTest,
                         testing::Values(AutoDdlCase{"AutoDdlByDefault", "", true},
                                         AutoDdlCase{"AutoDdlOn", "SET AUTODDL ON;\n", true},
                                         AutoDdlCase{"AutoDdlOff", "SET AUTODDL OFF;\n", false}),
                         testing_support::CaseName());

TEST_F(ScriptRunnerTest, AutoDdlOffCommitsDefinitionsWithTheRunnersCommit)
{
    makeDatabase("a.fdb");
    run(connect("a.fdb") + "SET AUTODDL OFF;\nCREATE TABLE U (B INTEGER);\nCOMMIT;\nINSERT INTO U VALUES (4);\n");
    EXPECT_TRUE(recorder_.events.empty());
    EXPECT_FALSE(runner_.autoDdl());
    runner_.close();
    EXPECT_EQ(dump(path("a.fdb"), "select b from u"), Rows{"4"});
}

TEST_F(ScriptRunnerTest, SavepointsActOnTheRunnersTransaction)
{
    makeDatabase("a.fdb");
    run(connect("a.fdb")
        + "INSERT INTO T VALUES (1, 'kept');\nSAVEPOINT S1;\nINSERT INTO T VALUES (2, 'undone');\n"
          "ROLLBACK TO SAVEPOINT S1;\nINSERT INTO T VALUES (3, 'kept');\nSAVEPOINT S2;\n"
          "INSERT INTO T VALUES (4, 'kept');\nRELEASE SAVEPOINT S2;\nROLLBACK WORK TO S2;\nCOMMIT WORK;\n");
    // The released savepoint is gone: the database refuses to roll back to it.
    ASSERT_EQ(recorder_.events.size(), 1u);
    EXPECT_EQ(recorder_.events[0].statement, "ROLLBACK WORK TO S2");
    EXPECT_EQ(rowsOfT("a.fdb"), (Rows{"1|kept", "3|kept", "4|kept"}));
}

TEST_F(ScriptRunnerTest, ExitCommitsAndQuitRollsBackAndBothStop)
{
    makeDatabase("a.fdb");
    run(connect("a.fdb") + "INSERT INTO T VALUES (1, 'x');\nEXIT;\nINSERT INTO T VALUES (2, 'never');\n");
    EXPECT_EQ(rowsOfT("a.fdb"), Rows{"1|x"});
    run("INSERT INTO T VALUES (3, 'rolled back');\nQUIT;\nINSERT INTO T VALUES (4, 'never');\n");
    runner_.close();
    EXPECT_TRUE(recorder_.events.empty());
    EXPECT_EQ(rowsOfT("a.fdb"), Rows{"1|x"});
}

TEST_F(ScriptRunnerTest, SetTransactionStartsANewRunnerTransaction)
{
    makeDatabase("a.fdb");
    run(connect("a.fdb") + "INSERT INTO T VALUES (1, 'committed by set transaction');\n"
                           "SET TRANSACTION READ WRITE NO WAIT ISOLATION LEVEL SNAPSHOT;\n"
                           "INSERT INTO T VALUES (2, 'rolled back');\nROLLBACK;\n");
    EXPECT_TRUE(recorder_.events.empty());
    EXPECT_EQ(rowsOfT("a.fdb"), Rows{"1|committed by set transaction"});
}

TEST_F(ScriptRunnerTest, DisplaySettingsOfIsqlAreAccepted)
{
    makeDatabase("a.fdb");
    run(connect("a.fdb") + "SET LIST ON;\nSET STATISTICS ON;\nSET STATS OFF;\nSET ECHO ON;\nSHOW TABLES;\n"
                           "SET BAIL ON;\nINSERT INTO T VALUES (1, 'x');\n");
    EXPECT_TRUE(recorder_.events.empty());
    runner_.close();
    EXPECT_EQ(rowsOfT("a.fdb"), Rows{"1|x"});
}

// ---- the end of a script ----

TEST_F(ScriptRunnerTest, UnclosedCommentEndsTheScriptSilently)
{
    makeDatabase("a.fdb");
    run(connect("a.fdb") + "INSERT INTO T VALUES (1, 'x');\n/* unclosed ;\nINSERT INTO T VALUES (2, 'y');\n");
    EXPECT_TRUE(recorder_.events.empty());
    runner_.close();
    EXPECT_EQ(rowsOfT("a.fdb"), Rows{"1|x"});
}

struct EndCase : testing_support::NamedCase {
    QByteArray tail;
    const char* error;
    QByteArray statement;
};

class ScriptRunnerEndTest : public ScriptRunnerTest, public testing::WithParamInterface<EndCase> {};

TEST_P(ScriptRunnerEndTest, UnfinishedLastStatementIsReportedAndNotRun)
{
    makeDatabase("a.fdb");
    run(connect("a.fdb") + "INSERT INTO T VALUES (1, 'x');\n" + GetParam().tail);
    ASSERT_EQ(recorder_.events.size(), 1u);
    EXPECT_EQ(recorder_.events[0].error, GetParam().error);
    EXPECT_EQ(recorder_.events[0].statement, GetParam().statement);
    runner_.close();
    EXPECT_EQ(rowsOfT("a.fdb"), Rows{"1|x"});
}

INSTANTIATE_TEST_SUITE_P(
    Tails, ScriptRunnerEndTest,
    testing::Values(EndCase{"MissingTerminator", "INSERT INTO T VALUES (2, 'y')\n",
                            "Comando sem o terminador \";\" no fim do script", "INSERT INTO T VALUES (2, 'y')"},
                    EndCase{"UnterminatedString", "INSERT INTO T VALUES (2, 'y);\n",
                            "Texto entre aspas não fechado no fim do script", "INSERT INTO T VALUES (2, 'y);"},
                    EndCase{"OddTerminatorMissing", "SET TERM !! ;\nINSERT INTO T VALUES (2, 'y');\n",
                            "Comando sem o terminador \"!!\" no fim do script", "INSERT INTO T VALUES (2, 'y');"}),
    testing_support::CaseName());

TEST_F(ScriptRunnerTest, EachScriptStartsWithTheRunnersTerminator)
{
    makeDatabase("a.fdb");
    run(connect("a.fdb") + "SET TERM ^ ;\nINSERT INTO T VALUES (1, 'x')^\n");
    run("INSERT INTO T VALUES (2, 'y');\n");
    EXPECT_TRUE(recorder_.events.empty());
    runner_.close();
    EXPECT_EQ(rowsOfT("a.fdb"), (Rows{"1|x", "2|y"}));
}

// CONNECT to a server that takes the connection and never answers fails
// after the connect timeout of the installation, as the error event.
TEST_F(ScriptRunnerTest, ConnectToAServerThatNeverAnswersFailsAfterTheConnectTimeout)
{
    qputenv("SONAVEX_CONNECT_TIMEOUT", "2");
    testing_support::SilentServer server;
    run("CONNECT '" + server.location() + "' USER 'SYSDBA' PASSWORD 'x';\n");
    qunsetenv("SONAVEX_CONNECT_TIMEOUT");
    ASSERT_EQ(recorder_.events.size(), 1u);
    EXPECT_FALSE(runner_.connected());
    EXPECT_EQ(server.accepted(), 1);
    EXPECT_EQ(server.hungUp(), 1) << "the connection waited until the server gave up";
}

// Misspelt or '='-joined password clauses never reach the error event in clear.
TEST_F(ScriptRunnerTest, MisspeltPasswordClausesAreMaskedInTheErrorEvent)
{
    run("CONNECT '" + db("missing.fdb") + "' USER 'SYSDBA' PASSWD 'TopSecret';\n"
        "CONNECT '" + db("missing.fdb") + "' USER 'SYSDBA' PASSWORD='TopSecret';\n"
        "connect '" + db("missing.fdb") + "' user 'SYSDBA' pwd = TopSecret;\n");
    ASSERT_EQ(recorder_.events.size(), 3u);
    for (const Event& event : recorder_.events) {
        EXPECT_FALSE(event.statement.contains("TopSecret")) << event.statement.toStdString();
        EXPECT_FALSE(event.error.contains("TopSecret")) << event.error.toStdString();
        EXPECT_TRUE(event.statement.contains("********")) << event.statement.toStdString();
    }
}

// ---- INPUT ----

TEST_F(ScriptRunnerTest, InputRunsTheFileInPlaceRelativeToTheCurrentFile)
{
    makeDatabase("a.fdb");
    writeFile(path("main/main.sql"), connect("a.fdb") + "INSERT INTO T VALUES (1, 'before');\n"
                                                        "INPUT 'sub/child.sql';\n"
                                                        "INSERT INTO T VALUES (4, 'after')^\n"
                                                        "SET TERM ; ^\n"
                                                        "INPUT " + db("other.sql") + ";\n");
    writeFile(path("main/sub/child.sql"), "INSERT INTO T VALUES (2, 'child');\nINPUT 'grandchild.sql';\n"
                                          "SET TERM ^ ;\n");
    writeFile(path("main/sub/grandchild.sql"), "INSERT INTO T VALUES (3, 'grandchild');\n");
    writeFile(path("other.sql"), "INSERT INTO T VALUES (5, 'absolute');\n");
    runner_.loadFromFile(path("main/main.sql"));
    runner_.execute();
    for (const Event& event : recorder_.events)
        ADD_FAILURE() << event.error.toStdString();
    runner_.close();
    EXPECT_EQ(rowsOfT("a.fdb"), (Rows{"1|before", "2|child", "3|grandchild", "4|after", "5|absolute"}));
}

TEST_F(ScriptRunnerTest, InputOfAMissingFileIsReported)
{
    makeDatabase("a.fdb");
    run(connect("a.fdb") + "INPUT 'nowhere.sql';\nINSERT INTO T VALUES (1, 'x');\n");
    ASSERT_EQ(recorder_.events.size(), 1u);
    EXPECT_TRUE(recorder_.events[0].error.contains("nowhere.sql")) << recorder_.events[0].error.toStdString();
    EXPECT_TRUE(recorder_.events[0].error.contains(missingFileReason())) << recorder_.events[0].error.toStdString();
    runner_.close();
    EXPECT_EQ(rowsOfT("a.fdb"), Rows{"1|x"});
}

// Anything but a regular file named as a script: a device that never ends,
// a FIFO that nobody writes to, a folder. Each is refused before it is read,
// with the file named, whether loaded or named by INPUT.
struct NotAFileCase : testing_support::NamedCase {
    QString (*make)(const QString& folder); // the path to name, made inside folder
};

QString devZero(const QString&)
{
    return QStringLiteral("/dev/zero");
}

QString fifo(const QString& folder)
{
    const QString path = folder + "/pipe.sql";
    EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    return path;
}

QString folderNamedAsScript(const QString& folder)
{
    const QString path = folder + "/folder.sql";
    EXPECT_TRUE(QDir().mkpath(path));
    return path;
}

QString linkToDevZero(const QString& folder)
{
    const QString path = folder + "/link.sql";
    EXPECT_TRUE(QFile::link("/dev/zero", path));
    return path;
}

class ScriptRunnerNotAFileTest : public ScriptRunnerTest, public testing::WithParamInterface<NotAFileCase> {};

TEST_P(ScriptRunnerNotAFileTest, LoadingItFailsNamingTheFile)
{
    const QString named = GetParam().make(dir_.path());
    try {
        runner_.loadFromFile(named);
        FAIL() << "no error";
    } catch (const fb::Error& error) {
        EXPECT_TRUE(error.text().startsWith("Não foi possível ler o arquivo \"" + named + "\"")) << error.text().toStdString();
    }
    EXPECT_TRUE(runner_.script().isEmpty());
}

TEST_P(ScriptRunnerNotAFileTest, InputOfItIsReportedAndTheScriptGoesOn)
{
    makeDatabase("a.fdb");
    const QString named = GetParam().make(dir_.path());
    run(connect("a.fdb") + "INPUT '" + QFile::encodeName(named) + "';\nINSERT INTO T VALUES (1, 'x');\n");
    ASSERT_EQ(recorder_.events.size(), 1u);
    EXPECT_TRUE(recorder_.events[0].error.startsWith("Não foi possível ler o arquivo \"" + named + "\""))
        << recorder_.events[0].error.toStdString();
    runner_.close();
    EXPECT_EQ(rowsOfT("a.fdb"), Rows{"1|x"});
}

INSTANTIATE_TEST_SUITE_P(Kinds, ScriptRunnerNotAFileTest,
                         testing::Values(NotAFileCase{"DevZero", devZero}, NotAFileCase{"Fifo", fifo},
                                         NotAFileCase{"Folder", folderNamedAsScript},
                                         NotAFileCase{"LinkToDevZero", linkToDevZero}),
                         testing_support::CaseName());

struct RecursionCase : testing_support::NamedCase {
    bool goOn;
    Rows rows;
};

class ScriptRunnerRecursionTest : public ScriptRunnerTest, public testing::WithParamInterface<RecursionCase> {};

TEST_P(ScriptRunnerRecursionTest, InputOfItselfStopsAtTheDepthLimit)
{
    makeDatabase("a.fdb");
    recorder_.goOn = GetParam().goOn;
    writeFile(path("self.sql"), "INSERT INTO T VALUES (1, 'in');\nINPUT 'self.sql';\nINSERT INTO T VALUES (2, 'out');\n");
    run(connect("a.fdb") + "INPUT '" + db("self.sql") + "';\n");
    ASSERT_EQ(recorder_.events.size(), 1u);
    EXPECT_TRUE(recorder_.events[0].error.contains(path("self.sql"))) << recorder_.events[0].error.toStdString();
    runner_.close();
    EXPECT_EQ(dump(path("a.fdb"), "select a, count(*) from t group by a order by a"), GetParam().rows);
}

// One level per INPUT up to the limit; answering No stops every level.
INSTANTIATE_TEST_SUITE_P(Answers, ScriptRunnerRecursionTest,
                         testing::Values(RecursionCase{"YesGoesOn", true, {"1|16", "2|16"}},
                                         RecursionCase{"NoStops", false, {"1|16"}}),
                         testing_support::CaseName());

// ---- loading ----

TEST_F(ScriptRunnerTest, LoadFromFileKeepsTheBytesAndClearEmptiesTheScript)
{
    const QByteArray bytes = "SELECT 'a\xe9\xff' FROM T;\r\n\x01";
    writeFile(path("s.sql"), bytes);
    runner_.loadFromFile(path("s.sql"));
    EXPECT_EQ(runner_.script(), bytes);
    runner_.clear();
    EXPECT_TRUE(runner_.script().isEmpty());
}

TEST_F(ScriptRunnerTest, LoadFromAnUnreadableFileNamesTheFileAndTheReason)
{
    try {
        runner_.loadFromFile(path("absent.sql"));
        FAIL() << "no error";
    } catch (const fb::Error& error) {
        EXPECT_TRUE(error.text().contains(path("absent.sql"))) << error.text().toStdString();
        EXPECT_TRUE(error.text().contains(missingFileReason())) << error.text().toStdString();
    }
    EXPECT_TRUE(runner_.script().isEmpty());
}

// ---- bad input ----

TEST_F(ScriptRunnerTest, SingleByteTextPassesUnchanged)
{
    makeDatabase("a.fdb");
    run(connect("a.fdb") + "INSERT INTO T VALUES (1, 'Locu\xe7\xe3o \x80\xff');\n");
    EXPECT_TRUE(recorder_.events.empty());
    runner_.close();
    EXPECT_EQ(rowsOfT("a.fdb"), Rows{"1|Locu\xe7\xe3o \x80\xff"});
}

TEST_F(ScriptRunnerTest, BinaryBytesDoNotCrash)
{
    makeDatabase("a.fdb");
    QByteArray garbage;
    for (int i = 0; i < 256; ++i)
        if (i != '\'' && i != '"')
            garbage += char(i);
    run(connect("a.fdb") + "INSERT INTO T VALUES (1, 'x');\n" + garbage + garbage + ";\n"
        + QByteArray("\x00\x00;\n", 4) + "INSERT INTO T VALUES (2, 'y');\n");
    EXPECT_GE(recorder_.events.size(), 1u);
    runner_.close();
    EXPECT_EQ(rowsOfT("a.fdb"), (Rows{"1|x", "2|y"}));
}

TEST_F(ScriptRunnerTest, TenMegabyteStatementDoesNotCrash)
{
    makeDatabase("a.fdb");
    const QByteArray huge = "INSERT INTO T VALUES (1, '" + QByteArray(10 * 1024 * 1024, 'x') + "')";
    run(connect("a.fdb") + huge + ";\nINSERT INTO T VALUES (2, 'after');\n");
    // The database refuses a text this long; the next statement still runs.
    ASSERT_EQ(recorder_.events.size(), 1u);
    EXPECT_FALSE(recorder_.events[0].error.isEmpty());
    EXPECT_EQ(recorder_.events[0].statement.size(), huge.size());
    runner_.close();
    EXPECT_EQ(rowsOfT("a.fdb"), Rows{"2|after"});
}

// ---- side by side with isql ----

// Runs the script with isql-fb in a process of its own (it creates its own
// database file, named in the script).
void runIsql(const QString& scriptFile)
{
    QProcess isql;
    isql.start("/usr/bin/isql-fb", {"-q", "-i", scriptFile});
    ASSERT_TRUE(isql.waitForFinished(120000));
}

// Everything a script may leave behind: user tables with their rows,
// procedures, generators.
Rows snapshot(const QString& database)
{
    Rows all;
    Rows tables = dump(database, "select trim(rdb$relation_name) from rdb$relations "
                                 "where rdb$system_flag = 0 order by 1");
    for (const QByteArray& table : tables) {
        all.push_back("table " + table);
        Rows columns = dump(database, "select trim(rdb$field_name) from rdb$relation_fields "
                                      "where rdb$relation_name = '" + table + "' order by rdb$field_position");
        for (const QByteArray& column : columns)
            all.push_back("  column " + column);
        Rows rows = dump(database, "select * from \"" + table + "\" order by 1");
        for (const QByteArray& row : rows)
            all.push_back("  row " + row);
    }
    for (const QByteArray& procedure :
         dump(database, "select trim(rdb$procedure_name) from rdb$procedures order by 1"))
        all.push_back("procedure " + procedure);
    for (const QByteArray& generator :
         dump(database, "select trim(rdb$generator_name) from rdb$generators where rdb$system_flag = 0 order by 1"))
        all.push_back("generator " + generator + " "
                      + dump(database, "select gen_id(\"" + generator + "\", 0) from rdb$database").front());
    return all;
}

struct IsqlCase : testing_support::NamedCase {
    QByteArray script; // %DB% stands for the database file
    std::size_t minimumRows;
};

class ScriptRunnerIsqlTest : public ScriptRunnerTest, public testing::WithParamInterface<IsqlCase> {};

TEST_P(ScriptRunnerIsqlTest, LeavesTheDatabaseAsIsqlDoes)
{
    QByteArray forIsql = GetParam().script;
    forIsql.replace("%DB%", db("isql.fdb"));
    writeFile(path("isql.sql"), forIsql);
    runIsql(path("isql.sql"));
    ASSERT_TRUE(QFile::exists(path("isql.fdb")));

    QByteArray forRunner = GetParam().script;
    forRunner.replace("%DB%", db("runner.fdb"));
    writeFile(path("runner.sql"), forRunner);
    runner_.loadFromFile(path("runner.sql"));
    runner_.execute();
    runner_.close();

    Rows expected = snapshot(path("isql.fdb"));
    EXPECT_GE(expected.size(), GetParam().minimumRows);
    EXPECT_EQ(snapshot(path("runner.fdb")), expected);
}

const QByteArray kUpdateScript =
    "CREATE DATABASE '%DB%' USER 'SYSDBA' PASSWORD 'masterkey';\r\n"
    "/* Update script of the audio database */\r\n"
    "CREATE TABLE TB_VINHETAS (VIN_CODIGO INTEGER NOT NULL PRIMARY KEY, VIN_NOME VARCHAR(60));\r\n"
    "CREATE GENERATOR GEN_VIN;\r\n"
    "SET GENERATOR GEN_VIN TO 100;\r\n"
    "INSERT INTO TB_VINHETAS VALUES (GEN_ID(GEN_VIN, 1), 'abertura; manh\xe3'); -- a comment ; here\r\n"
    "INSERT INTO TB_VINHETAS VALUES (GEN_ID(GEN_VIN, 1), 'it''s /* not a comment */');\r\n"
    "-- INSERT INTO TB_VINHETAS VALUES (999, 'commented out');\r\n"
    "INSERT INTO TB_VINHETAS VALUES (GEN_ID(GEN_VIN, 1), '-- not a comment either');\r\n"
    "INSERT INTO NO_SUCH_TABLE VALUES (1);\r\n"
    "SET TERM ^ ;\r\n"
    "CREATE PROCEDURE ADD_VIN (NOME VARCHAR(60)) AS\r\n"
    "BEGIN\r\n"
    "  INSERT INTO TB_VINHETAS VALUES (GEN_ID(GEN_VIN, 1), :NOME);\r\n"
    "END^\r\n"
    "SET TERM ; ^\r\n"
    "EXECUTE PROCEDURE ADD_VIN('from procedure');\r\n"
    "COMMIT WORK;\r\n"
    "ALTER TABLE TB_VINHETAS ADD VIN_TEMPO VARCHAR(5);\r\n"
    "UPDATE TB_VINHETAS SET VIN_TEMPO = '00:30' WHERE VIN_CODIGO > 101;\r\n"
    "DELETE FROM TB_VINHETAS WHERE VIN_CODIGO = 102;\r\n"
    "RECREATE TABLE TB_EXTRA (X INTEGER);\r\n"
    "INSERT INTO TB_EXTRA SELECT COUNT(*) FROM TB_VINHETAS;\r\n"
    "SELECT * FROM TB_VINHETAS;\r\n"
    "SET AUTODDL OFF;\r\n"
    "CREATE TABLE TB_NOT_KEPT (Y INTEGER);\r\n"
    "ROLLBACK;\r\n"
    "SET AUTODDL ON;\r\n"
    "INSERT INTO TB_EXTRA VALUES (7);\r\n"
    "SAVEPOINT S1;\r\n"
    "INSERT INTO TB_EXTRA VALUES (8);\r\n"
    "ROLLBACK TO SAVEPOINT S1;\r\n"
    "UPDATE OR INSERT INTO TB_EXTRA (X) VALUES (9) MATCHING (X);\r\n"
    "/* the file ends with an unclosed comment ;\r\n"
    "INSERT INTO TB_EXTRA VALUES (10);\r\n";

const QByteArray kDialectOneScript =
    "set sql dialect 1;\n"
    "create database '%DB%' user 'SYSDBA' default character set win1252;\n"
    "create table t (a integer, s varchar(30), d date, n numeric(15,2));\n"
    "insert into t values (1, \"double quoted text\", '2024-02-29 10:11:12', 12.5);\n"
    "insert into t values (2, 'Locu\xe7\xe3o', '2024-03-01', 1/3);\n"
    "set term !! ;\n"
    "execute block as begin insert into t (a, s) values (3, 'block;body'); end!!\n"
    "set term ; !!\n"
    "update t set n = n * 2 where a = 1;\r"
    "delete from t where a = 2;\r"
    "commit;\r";

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptRunnerIsqlTest,
                         testing::Values(IsqlCase{"UpdateScript", kUpdateScript, 12},
                                         IsqlCase{"DialectOne", kDialectOneScript, 5}),
                         testing_support::CaseName());

} // namespace
