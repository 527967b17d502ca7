// The script runner side by side with Firebird's isql: each script runs once
// through isql-fb and once through the runner, each on a fresh embedded
// database of its own, and the two databases must end up alike (metadata as
// `isql-fb -x` extracts it, and the contents of every table).

#include "fb/script/ScriptRunner.h"
#include "support/IsqlParity.h"
#include "support/NamedCase.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <vector>

namespace {

using testing_support::extractedMetadata;
using testing_support::queryRows;
using testing_support::tableContents;
using Rows = std::vector<QByteArray>;

void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(content), content.size());
}

// The error events of a runner, answered Yes.
struct Questions {
    std::vector<QString> errors;
    fb::ScriptRunner::ErrorHandler handler()
    {
        return [this](const QString& error, const QByteArray&) {
            errors.push_back(error);
            return true;
        };
    }
};

// One side of a comparison: a folder with the script files and the database.
struct Side {
    QString folder;
    QString database() const { return folder + "/db.fdb"; }
    QByteArray withDatabase(QByteArray text) const { return text.replace("%DB%", QFile::encodeName(database())); }
};

struct Outcome {
    testing_support::IsqlRun isql;
    std::vector<QString> questions;
    int failures = 0;
};

// Runs `setup` (if any) with isql on both databases, then `script` with isql
// on one and with the runner on the other. `files` are written beside the
// script on both sides ("%DB%" in any of them is that side's database).
Outcome runBothWays(const Side& isqlSide, const Side& runnerSide, const QByteArray& setup, const QByteArray& script,
                    const QList<QPair<QString, QByteArray>>& files = {})
{
    Outcome outcome;
    const auto prepare = [&](const Side& side) {
        for (const auto& [name, text] : files)
            writeFile(side.folder + "/" + name, side.withDatabase(text));
        writeFile(side.folder + "/script.sql", side.withDatabase(script));
        if (setup.isEmpty())
            return;
        writeFile(side.folder + "/setup.sql", side.withDatabase(setup));
        const auto made = testing_support::runIsqlScript(side.folder + "/setup.sql");
        EXPECT_TRUE(made.finished && made.exitCode == 0) << made.errors.toStdString();
    };
    for (const Side* side : {&isqlSide, &runnerSide})
        prepare(*side);
    outcome.isql = testing_support::runIsqlScript(isqlSide.folder + "/script.sql");
    // Now and then, on a loaded machine, the embedded engine under isql-fb
    // stops with an internal consistency check ("bugcheck"); what it leaves
    // then is no reference. Its side is made again and the script run once more.
    if (outcome.isql.errors.contains("internal Firebird consistency check")) {
        QFile::remove(isqlSide.database());
        prepare(isqlSide);
        outcome.isql = testing_support::runIsqlScript(isqlSide.folder + "/script.sql");
    }
    EXPECT_TRUE(outcome.isql.finished);

    fb::ScriptRunner runner;
    Questions questions;
    runner.setErrorHandler(questions.handler());
    runner.loadFromFile(runnerSide.folder + "/script.sql");
    runner.execute();
    runner.close();
    outcome.questions = questions.errors;
    outcome.failures = runner.failureCount();
    return outcome;
}

void expectAlike(const Side& isqlSide, const Side& runnerSide)
{
    const QByteArray metadata = extractedMetadata(isqlSide.database());
    ASSERT_FALSE(metadata.isEmpty()) << "isql-fb -x failed on " << isqlSide.database().toStdString();
    EXPECT_EQ(extractedMetadata(runnerSide.database()).toStdString(), metadata.toStdString());
    EXPECT_EQ(tableContents(runnerSide.database()), tableContents(isqlSide.database()));
}

// ---- the differences once found, one case each ----

struct ParityCase : testing_support::NamedCase {
    QByteArray setup;  // run by isql-fb on both databases first (empty: none)
    QByteArray script; // "%DB%" is the database file
    QByteArray probe;  // a query whose rows show the behaviour
    Rows probeRows;    // what isql leaves there
    int questions = 0; // error events the runner raises (answered Yes)
    int failures = 0;  // statements the runner counts as failed
    int isqlExit = 0;
};

class IsqlParityTest : public testing::TestWithParam<ParityCase> {};

TEST_P(IsqlParityTest, LeavesTheDatabaseAsIsqlDoes)
{
    const ParityCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const Side isqlSide{dir.filePath("isql")};
    const Side runnerSide{dir.filePath("runner")};

    const Outcome outcome = runBothWays(isqlSide, runnerSide, c.setup, c.script);

    EXPECT_EQ(outcome.isql.exitCode, c.isqlExit) << outcome.isql.errors.toStdString();
    EXPECT_EQ(int(outcome.questions.size()), c.questions);
    for (const QString& error : outcome.questions)
        ADD_FAILURE_AT(__FILE__, __LINE__) << "asked: " << error.toStdString();
    EXPECT_EQ(outcome.failures, c.failures);
    EXPECT_EQ(queryRows(isqlSide.database(), c.probe), c.probeRows);
    EXPECT_EQ(queryRows(runnerSide.database(), c.probe), c.probeRows);
    expectAlike(isqlSide, runnerSide);
}

const QByteArray kNewDatabase = "CREATE DATABASE '%DB%';\n";

INSTANTIATE_TEST_SUITE_P(
    Behaviours, IsqlParityTest,
    testing::Values(
        // Both transactions wait on a lock (the engine's own cleanup of the
        // deleted rows may hold the table for a moment) instead of failing.
        ParityCase{"DefinitionsWaitOnLocks", kNewDatabase,
                   "CONNECT '%DB%';\n"
                   "recreate table test(x int); commit; insert into test values (1); commit; delete from test; rollback;\n"
                   "recreate table test(id int); commit;\n"
                   "CREATE TABLE NUM1 (A INTEGER); INSERT INTO NUM1 VALUES (1); DELETE FROM NUM1; COMMIT; DROP TABLE NUM1;\n"
                   "CREATE TABLE NUM2 (A INTEGER); INSERT INTO NUM2 VALUES (1); DELETE FROM NUM2; COMMIT; DROP TABLE NUM2;\n",
                   "select trim(rf.rdb$field_name) from rdb$relation_fields rf where rf.rdb$relation_name "
                   "in ('TEST', 'NUM1', 'NUM2') order by 1",
                   {"ID"}},
        ParityCase{"PlanOnlyPreparesWithoutRunning",
                   kNewDatabase + "CREATE TABLE T (A INTEGER);\nINSERT INTO T VALUES (42);\nCOMMIT;\n",
                   "CONNECT '%DB%';\n"
                   "SET PLANONLY ON; INSERT INTO T VALUES (1); DELETE FROM T; CREATE TABLE T3 (B INT); COMMIT;\n"
                   "SET PLANONLY OFF; ROLLBACK; INSERT INTO T VALUES (2); COMMIT;\n",
                   "select a from t order by a", {"2", "42"}},
        ParityCase{"BailStopsAtTheFirstError", kNewDatabase,
                   "SET BAIL ON; CONNECT '%DB%'; INSERT INTO NO_SUCH_TABLE VALUES (1); CREATE TABLE T2 (A INT);\n",
                   "select count(*) from rdb$relations where rdb$relation_name = 'T2'", {"0"}, 0, 1, 1},
        ParityCase{"SetTermTwiceResetsTerminator",
                   kNewDatabase + "create table t (a int, s varchar(5));\ncommit;\n",
                   "CONNECT '%DB%';\nset term ^;\ninsert into t values (1,'x')^\nset term ^;\ninsert into t values (2,'y');\n"
                   "commit;\n",
                   "select a, s from t order by a", {"1|x", "2|y"}},
        ParityCase{"QStringDelimiters", kNewDatabase + "CREATE TABLE T (A INTEGER, S VARCHAR(20));\nCOMMIT;\n",
                   "CONNECT '%DB%';\nINSERT INTO T VALUES (1, q'{O'Brien}'); INSERT INTO T VALUES (2,'next');\n"
                   "INSERT INTO T VALUES (3, Q'(a;b)'); INSERT INTO T VALUES (4, q'[--]'); INSERT INTO T VALUES (5, q'<'>');\n"
                   "INSERT INTO T VALUES (6, q'!/*!'); COMMIT;\n",
                   "select a, s from t order by a", {"1|O'Brien", "2|next", "3|a;b", "4|--", "5|'", "6|/*"}},
        ParityCase{"StatementSeesNewestMetadata", kNewDatabase,
                   "CONNECT '%DB%';\nSET TRANSACTION; SELECT COUNT(*) FROM RDB$DATABASE; CREATE TABLE T2 (N INT);\n"
                   "INSERT INTO T2 VALUES (1); COMMIT;\n",
                   "select n from t2", {"1"}},
        ParityCase{"SetNamesAppliesToCreateDatabase", {},
                   "SET NAMES UTF8; CREATE DATABASE '%DB%'; CREATE TABLE T (S VARCHAR(10) CHARACTER SET WIN1252);\n"
                   "INSERT INTO T VALUES ('tr\xc3\xaas'); COMMENT ON TABLE T IS 'tr\xc3\xaas'; COMMIT;\n",
                   "select cast(s as varchar(10) character set octets), cast(r.rdb$description as varchar(10) character "
                   "set octets) from t cross join rdb$relations r where r.rdb$relation_name = 'T'",
                   {"tr\xeas|tr\xc3\xaas"}},
        ParityCase{"WindowsLineEndsStoredAsLf", {},
                   "CREATE DATABASE '%DB%';\r\nCREATE TABLE T (S VARCHAR(20));\r\nINSERT INTO T VALUES ('a\r\nb');\r\n"
                   "SET TERM ^ ;\r\nCREATE PROCEDURE P AS\r\nBEGIN\r\n  EXIT;\r\nEND^\r\nSET TERM ; ^\r\nCOMMIT;\r\n",
                   "select (select count(*) from t where s = 'a' || ascii_char(10) || 'b'), "
                   "(select count(*) from rdb$procedures where position(ascii_char(13) in rdb$procedure_source) > 0) "
                   "from rdb$database",
                   {"1|0"}},
        ParityCase{"BulkInsert", {},
                   "CREATE DATABASE '%DB%';\n"
                   "CREATE TABLE T (A INT, B VARCHAR(20), C DATE, D BLOB SUB_TYPE TEXT, E NUMERIC(9,2));\n"
                   "set bulk_insert INSERT INTO T VALUES (?, ?, ?, ?, ?);\n"
                   "(1,'one','2024-01-02','blob text', 1.5)\n"
                   "-- a comment\n"
                   "(2, 'multi\nline', 2024-02-03, NULL, +++\n7)\n"
                   "  (3 , two , '2024-3-4' , 'it''s' , -2.25)\n"
                   "commit\n"
                   "(4,'x',NULL,NULL,NULL) anything after the row\n"
                   "stop\n"
                   "INSERT INTO T (A) VALUES (5);\n"
                   "COMMIT;\n",
                   "select a, b, c, cast(d as varchar(20)), e from t order by a",
                   {"1|one|2024-01-02|blob text|1.50", "2|multi\nline|2024-02-03|<null>|7.00",
                    "3|two|2024-03-04|it's|-2.25", "4|x|<null>|<null>|<null>", "5|<null>|<null>|<null>|<null>"}}),
    testing_support::CaseName());

// ---- Firebird's own example scripts ----

struct ExampleCase : testing_support::NamedCase {
    QStringList files;      // under the examples folder; ".gz" ones are unpacked
    QString script;         // the file that runs (its name without ".gz")
    QByteArray created;     // the database the script creates, as it names it
    QByteArray prefix;      // put in front of the script (empty: none)
    std::size_t minimumRows;
    int failures;           // statements that fail with isql too
};

QByteArray exampleFile(const QString& name)
{
    const QString path = testing_support::firebirdExamplesFolder() + "/" + name;
    if (!name.endsWith(".gz")) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QProcess gzip;
    gzip.start(QStringLiteral("gzip"), {QStringLiteral("-dc"), path});
    gzip.waitForFinished(60000);
    return gzip.exitCode() == 0 ? gzip.readAllStandardOutput() : QByteArray();
}

class FirebirdExamplesTest : public testing::TestWithParam<ExampleCase> {};

TEST_P(FirebirdExamplesTest, LeaveTheDatabaseAsIsqlDoes)
{
    const ExampleCase& c = GetParam();
    QList<QPair<QString, QByteArray>> files;
    QByteArray script;
    for (const QString& name : c.files) {
        QByteArray text = exampleFile(name);
        ASSERT_FALSE(text.isEmpty()) << "missing " << name.toStdString()
                                     << ": install the Debian package firebird3.0-examples (scripts/setup does)";
        const QString plain = QFileInfo(name).fileName().remove(QStringLiteral(".gz"));
        if (plain == c.script) {
            if (!c.created.isEmpty())
                text.replace("'" + c.created + "'", "'%DB%'");
            script = c.prefix + text;
        }
        else
            files.append({plain, text});
    }
    ASSERT_TRUE(script.contains("%DB%") || c.prefix.contains("%DB%"));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const Side isqlSide{dir.filePath("isql")};
    const Side runnerSide{dir.filePath("runner")};

    const Outcome outcome = runBothWays(isqlSide, runnerSide, {}, script, files);

    EXPECT_EQ(outcome.isql.exitCode, c.failures > 0 ? 1 : 0) << outcome.isql.errors.toStdString();
    EXPECT_EQ(outcome.failures, c.failures);
    EXPECT_EQ(int(outcome.questions.size()), c.failures);
    EXPECT_GE(tableContents(isqlSide.database()).size(), c.minimumRows);
    expectAlike(isqlSide, runnerSide);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, FirebirdExamplesTest,
    testing::Values(
        ExampleCase{"EmployeeDatabase", {"employee.sql.gz"}, "employee.sql", "employee.fdb", {}, 150, 0},
        ExampleCase{"PackageWithInputFiles",
                    {"package/fbout-header.sql", "package/fbout-body.sql", "package/fbout-test.sql"},
                    "fbout-test.sql", "test.fdb", {}, 1, 0},
        // "lower" and "trim" are reserved words in Firebird 3: isql fails
        // those two declarations too.
        ExampleCase{"ExternalFunctions", {"udf/udf.sql"}, "udf.sql", "", "CREATE DATABASE '%DB%';\n", 0, 2}),
    testing_support::CaseName());

// The error box shows a statement without the licence header in front of it,
// and the database counts its lines from the statement's first line.
TEST(IsqlParityErrorText, StatementAfterAHeaderIsShownAndCountedFromItsFirstWord)
{
    QTemporaryDir dir;
    const QByteArray script = "CREATE DATABASE '" + QFile::encodeName(dir.filePath("db.fdb")) + "';\n"
                              + exampleFile(QStringLiteral("udf/udf.sql"));
    ASSERT_TRUE(script.contains("DECLARE EXTERNAL FUNCTION lower"));
    fb::ScriptRunner runner;
    std::vector<std::pair<QString, QByteArray>> events;
    runner.setErrorHandler([&](const QString& error, const QByteArray& statement) {
        events.emplace_back(error, statement);
        return true;
    });
    runner.setScript(script);
    runner.execute();
    runner.close();
    ASSERT_FALSE(events.empty());
    EXPECT_TRUE(events[0].second.startsWith("DECLARE EXTERNAL FUNCTION lower")) << events[0].second.toStdString();
    EXPECT_TRUE(events[0].first.contains("line 1, column 27")) << events[0].first.toStdString();
}

} // namespace
