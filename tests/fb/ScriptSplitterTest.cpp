#include "fb/script/BulkInsertRow.h"
#include "fb/script/ScriptCommand.h"
#include "fb/script/ScriptPassword.h"
#include "fb/script/ScriptSplitter.h"
#include "support/NamedCase.h"

#include <gtest/gtest.h>

#include <QList>

#include <optional>
#include <string>
#include <vector>

namespace {

using fb::ScriptCommand;
using fb::ScriptSplitter;
using Piece = ScriptSplitter::Piece;

struct Split {
    std::vector<std::string> statements;
    std::vector<qsizetype> lines;
    Piece last = Piece::End;
    std::string lastText;
};

Split split(const QByteArray& script)
{
    Split result;
    ScriptSplitter splitter(script);
    ScriptSplitter::Statement statement;
    for (;;) {
        Piece piece = splitter.next(statement);
        if (piece != Piece::Statement) {
            result.last = piece;
            result.lastText = statement.text.toStdString();
            // Once done, the splitter stays done.
            EXPECT_EQ(splitter.next(statement), Piece::End);
            return result;
        }
        result.statements.push_back(statement.text.toStdString());
        result.lines.push_back(statement.line);
    }
}

struct SplitCase : testing_support::NamedCase {
    QByteArray script;
    std::vector<std::string> statements;
    Piece last = Piece::End;
    std::string lastText = {};
    std::vector<qsizetype> lines = {}; // empty: not checked
};

class ScriptSplitterTest : public testing::TestWithParam<SplitCase> {};

TEST_P(ScriptSplitterTest, SplitsAsIsqlDoes)
{
    const SplitCase& c = GetParam();
    Split result = split(c.script);
    EXPECT_EQ(result.statements, c.statements);
    EXPECT_EQ(result.last, c.last);
    EXPECT_EQ(result.lastText, c.lastText);
    if (!c.lines.empty()) {
        EXPECT_EQ(result.lines, c.lines);
    }
}

const QByteArray kProcedureScript = "CREATE TABLE T (A INTEGER);\n"
                                    "SET TERM ^ ;\n"
                                    "CREATE PROCEDURE P AS\n"
                                    "BEGIN\n"
                                    "  INSERT INTO T VALUES (1);\n"
                                    "  INSERT INTO T VALUES (2);\n"
                                    "END^\n"
                                    "SET TERM ; ^\n"
                                    "EXECUTE PROCEDURE P;\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptSplitterTest,
    testing::Values(
        SplitCase{"Plain", "select 1 from a;\nselect 2 from b;\n", {"select 1 from a", "select 2 from b"}},
        SplitCase{"TerminatorInString", "insert into t values ('x;y');b;", {"insert into t values ('x;y')", "b"}},
        SplitCase{"DoubledQuoteInString", "insert into t values ('it''s;here');b;",
                  {"insert into t values ('it''s;here')", "b"}},
        SplitCase{"TerminatorInQuotedIdentifier", "select \"a;b\" from t;c;", {"select \"a;b\" from t", "c"}},
        SplitCase{"DoubledDoubleQuote", "select \"a\"\";b\" from t;c;", {"select \"a\"\";b\" from t", "c"}},
        SplitCase{"TerminatorInBlockComment", "a /* ; 'x */ b;c;", {"a /* ; 'x */ b", "c"}},
        SplitCase{"TerminatorInLineComment", "a -- ; it's\nb;c;", {"a -- ; it's\nb", "c"}},
        SplitCase{"CommentMarkersInString", "select '/*', '--' from x;b;", {"select '/*', '--' from x", "b"}},
        SplitCase{"MinusAndSlashAreOperators", "select 4-2/1 from x;", {"select 4-2/1 from x"}},
        SplitCase{"EmptyStatementsSkipped", ";;a;; ;\n;b;", {"a", "b"}},
        SplitCase{"CommentOnlyStatementsSkipped", "/* c */;-- x;\n;a;", {"a"}},
        SplitCase{"SetTermAroundProcedure",
                  kProcedureScript,
                  {"CREATE TABLE T (A INTEGER)",
                   "CREATE PROCEDURE P AS\nBEGIN\n  INSERT INTO T VALUES (1);\n  INSERT INTO T VALUES (2);\nEND",
                   "EXECUTE PROCEDURE P"},
                  Piece::End,
                  "",
                  {1, 3, 9}},
        SplitCase{"SetTermAnyCaseAfterComment", "/* c */ set   Term !! ;a;b!!\n-- x\nSET TERM ; !!c;",
                  {"a;b", "c"}},
        SplitCase{"SetTerminatorLongForm", "SET TERMINATOR # ;a;b#", {"a;b"}},
        SplitCase{"SetTermAdjacentTerminator", "set term ^;a^set term ;^b;", {"a", "b"}},
        SplitCase{"SetTermTakesFirstWord", "set term x y;a x", {"a"}},
        SplitCase{"SetTermWithoutTerminatorKeepsSemicolon", "set term;a;", {"a"}},
        // "set term ^;" read while "^" is in force ends at the "^": a SET TERM
        // naming no terminator, which brings ";" back, as in isql.
        SplitCase{"SetTermTwiceResetsTerminator", "set term ^;\ninsert a^\nset term ^;\ninsert b;\nc;",
                  {"insert a", "insert b", "c"}},
        SplitCase{"WordTerminator", "set term GO ;a GO b GO", {"a", "b"}},
        SplitCase{"LfLines", "a;\nb;\n\nc;", {"a", "b", "c"}, Piece::End, "", {1, 2, 4}},
        SplitCase{"CrLines", "a;\rb;\r\rc;", {"a", "b", "c"}, Piece::End, "", {1, 2, 4}},
        SplitCase{"CrLfLines", "a;\r\nb;\r\n\r\nc;", {"a", "b", "c"}, Piece::End, "", {1, 2, 4}},
        SplitCase{"LineCommentEndsAtCr", "a -- c;\rb;", {"a -- c;\nb"}},
        SplitCase{"LineCommentEndsAtCrLf", "a -- c;\r\nb;", {"a -- c;\nb"}},
        SplitCase{"LinesCountedInStringsAndComments", "a '\r\n\n';/*\r\r*/b;", {"a '\n\n'", "b"},
                  Piece::End, "", {1, 5}},
        // Scripts written on Windows: inside a statement, literals and
        // procedure sources get LF line ends, as isql stores them.
        SplitCase{"CrLfInLiteralAndSourceBecomesLf",
                  "insert into t values ('a\r\nb');\r\nset term ^ ;\r\ncreate procedure p as\r\nbegin\r\n  exit;\r\nend^\r\n",
                  {"insert into t values ('a\nb')", "create procedure p as\nbegin\n  exit;\nend"}},
        // The comments in front of a statement are not part of it: the
        // statement starts (and its line is counted) at its first word.
        SplitCase{"LeadingCommentsLeftOut",
                  "a;\n/*\n * licence\n * text\n */\n-- more\nDECLARE EXTERNAL FUNCTION f -- x\n  RETURNS INTEGER;",
                  {"a", "DECLARE EXTERNAL FUNCTION f -- x\n  RETURNS INTEGER"},
                  Piece::End,
                  "",
                  {1, 7}},
        SplitCase{"QStringBraces", "insert into t values (1, q'{O'Brien; x}');b;",
                  {"insert into t values (1, q'{O'Brien; x}')", "b"}},
        SplitCase{"QStringOtherDelimiters", "select q'(a;')', Q'[b;']', q'<c;'>', q'!d;'!' from x;b;",
                  {"select q'(a;')', Q'[b;']', q'<c;'>', q'!d;'!' from x", "b"}},
        SplitCase{"QAfterAWordIsNoQString", "select seq'a;b' from x;c;", {"select seq'a;b' from x", "c"}},
        SplitCase{"UnterminatedQString", "a;select q'{x;'", {"a"}, Piece::UnterminatedString, "select q'{x;'"},
        SplitCase{"TrailingComment", "a;\n-- the end", {"a"}},
        SplitCase{"UnclosedCommentEndsText", "a;/* x; b;", {"a"}, Piece::UnclosedComment},
        SplitCase{"UnclosedCommentAfterStatementText", "a;b /* x;", {"a"}, Piece::MissingTerminator, "b"},
        SplitCase{"UnterminatedString", "a;insert 'x;\nb;", {"a"}, Piece::UnterminatedString, "insert 'x;\nb;"},
        SplitCase{"UnterminatedIdentifier", "a;select \"x;", {"a"}, Piece::UnterminatedString, "select \"x;"},
        SplitCase{"MissingTerminator", "a;\nb\n", {"a"}, Piece::MissingTerminator, "b"},
        SplitCase{"MissingTerminatorAfterSetTerm", "set term ^;a^b;", {"a"}, Piece::MissingTerminator, "b;"},
        SplitCase{"BinaryBytes", QByteArray("\x00\x01\xff;b\x80;", 7),
                  {std::string("\x00\x01\xff", 3), "b\x80"}},
        SplitCase{"EmptyScript", "", {}},
        SplitCase{"BlankScript", " \r\n\t ", {}}),
    testing_support::CaseName());

TEST(ScriptSplitterTerminator, StartsWithTheGivenTerminatorAndKeepsSetTerm)
{
    ScriptSplitter splitter("a!!b;!!set term # !!", "!!");
    ScriptSplitter::Statement statement;
    ASSERT_EQ(splitter.next(statement), Piece::Statement);
    EXPECT_EQ(statement.text, "a");
    ASSERT_EQ(splitter.next(statement), Piece::Statement);
    EXPECT_EQ(statement.text, "b;");
    EXPECT_EQ(splitter.next(statement), Piece::End);
    EXPECT_EQ(splitter.terminator(), "#");
}

TEST(ScriptSplitterTerminator, ScansLargeScriptsInOnePass)
{
    // 200,000 statements; a quadratic scan would not finish in test time.
    QByteArray script;
    for (int i = 0; i < 200000; ++i)
        script += "insert into t values (" + QByteArray::number(i) + ", 'a;b');\n";
    ScriptSplitter splitter(script);
    ScriptSplitter::Statement statement;
    int count = 0;
    while (splitter.next(statement) == Piece::Statement)
        ++count;
    EXPECT_EQ(count, 200000);
    EXPECT_EQ(statement.line, 0);
}

TEST(ScriptSplitterLines, DataLinesFollowTheStatementAndStatementsGoOnAfterThem)
{
    ScriptSplitter splitter("set bulk_insert x; rest of the line\r\n(1)\r\n\r\n(2)\nstop\nnext;");
    ScriptSplitter::Statement statement;
    ASSERT_EQ(splitter.next(statement), Piece::Statement);
    EXPECT_EQ(statement.text, "set bulk_insert x");
    ScriptSplitter::Line line;
    std::vector<std::pair<std::string, qsizetype>> lines;
    for (int i = 0; i < 4 && splitter.nextLine(line); ++i)
        lines.emplace_back(line.text.toStdString(), line.line);
    EXPECT_EQ(lines, (std::vector<std::pair<std::string, qsizetype>>{{"(1)", 2}, {"", 3}, {"(2)", 4}, {"stop", 5}}));
    ASSERT_EQ(splitter.next(statement), Piece::Statement);
    EXPECT_EQ(statement.text, "next");
    EXPECT_EQ(statement.line, 6);
    EXPECT_FALSE(splitter.nextLine(line));
    EXPECT_EQ(splitter.next(statement), Piece::End);
}

// ---- statement kinds ----

struct CommandCase : testing_support::NamedCase {
    QByteArray statement;
    ScriptCommand::Kind kind;
    QByteArray database = {};
    QByteArray user = {};
    QByteArray password = {};
    QByteArray role = {};
    QByteArray value = {};
};

class ScriptCommandTest : public testing::TestWithParam<CommandCase> {};

TEST_P(ScriptCommandTest, ClassifiesByFirstWords)
{
    const CommandCase& c = GetParam();
    ScriptCommand command = ScriptCommand::parse(c.statement);
    EXPECT_EQ(command.kind, c.kind) << command.error.toStdString();
    EXPECT_EQ(command.database, c.database);
    EXPECT_EQ(command.user, c.user);
    EXPECT_EQ(command.password, c.password);
    EXPECT_EQ(command.role, c.role);
    if (c.kind != ScriptCommand::Kind::CreateDatabase && c.kind != ScriptCommand::Kind::SetTransaction) {
        EXPECT_EQ(command.value, c.value);
    }
}

using K = ScriptCommand::Kind;

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptCommandTest,
    testing::Values(
        CommandCase{"ConnectFull", "CONNECT 'c:\\db\\a.fdb' USER 'SYSDBA' PASSWORD 'masterkey' ROLE 'R1'",
                    K::Connect, "c:\\db\\a.fdb", "SYSDBA", "masterkey", "R1"},
        CommandCase{"ConnectLowerUnquoted", "connect /data/a.fdb user sysdba password 'x''y'", K::Connect,
                    "/data/a.fdb", "sysdba", "x'y"},
        CommandCase{"ConnectQuotedRoleKeepsQuotes", "Connect 'h:/a' role \"Mixed\" cache 100", K::Connect,
                    "h:/a", "", "", "\"Mixed\""},
        CommandCase{"ConnectAfterComment", "/* c */ -- x\nCONNECT 'a'", K::Connect, "a"},
        CommandCase{"ConnectWithoutDatabase", "CONNECT", K::Invalid},
        CommandCase{"ConnectUnknownClause", "CONNECT 'a' FOO 'b'", K::Invalid},
        CommandCase{"CreateDatabase", "create database '/x.fdb' user 'SYSDBA' password 'p' page_size 8192",
                    K::CreateDatabase, "/x.fdb", "SYSDBA", "p"},
        CommandCase{"CreateSchema", "CREATE SCHEMA 'y.fdb' DEFAULT CHARACTER SET WIN1252", K::CreateDatabase,
                    "y.fdb"},
        CommandCase{"CreateTable", "CREATE TABLE T (A INTEGER)", K::Sql},
        CommandCase{"DropDatabase", "drop database", K::DropDatabase},
        CommandCase{"DropTable", "DROP TABLE T", K::Sql},
        CommandCase{"Commit", "COMMIT", K::Commit},
        CommandCase{"CommitWork", "commit work", K::Commit},
        CommandCase{"CommitWithUnknownWord", "COMMIT NOW", K::Invalid},
        CommandCase{"Rollback", "Rollback Work", K::Rollback},
        CommandCase{"RollbackToSavepoint", "ROLLBACK TO SAVEPOINT S1", K::Sql},
        CommandCase{"RollbackWorkTo", "ROLLBACK WORK TO S1", K::Sql},
        CommandCase{"Savepoint", "SAVEPOINT S1", K::Sql},
        CommandCase{"Reconnect", "RECONNECT", K::Reconnect},
        CommandCase{"SetTransaction", "SET TRANSACTION READ COMMITTED", K::SetTransaction},
        CommandCase{"SetDialect", "set sql dialect 1", K::SetDialect},
        CommandCase{"SetDialectOutOfRange", "SET SQL DIALECT 4", K::Invalid},
        CommandCase{"SetAutoDdlOff", "SET AUTODDL OFF", K::SetAutoDdl},
        CommandCase{"SetAutoAbbreviated", "set auto on", K::SetAutoDdl},
        CommandCase{"SetNames", "SET NAMES WIN1252", K::SetNames, {}, {}, {}, {}, "WIN1252"},
        CommandCase{"SetBailOn", "SET BAIL ON", K::SetBail},
        CommandCase{"SetBailUnknownValue", "SET BAIL MAYBE", K::Invalid},
        CommandCase{"SetPlanOnly", "set planonly", K::SetPlanOnly},
        CommandCase{"SetPlanIgnored", "SET PLAN ON", K::Ignored},
        CommandCase{"SetBulkInsert", "SET BULK_INSERT INSERT INTO T VALUES (?, ?)", K::BulkInsert, {}, {}, {}, {},
                    "INSERT INTO T VALUES (?, ?)"},
        CommandCase{"SetBulkInsertWithoutStatement", "SET BULK_INSERT", K::Invalid},
        CommandCase{"SetStatisticsOn", "SET STATISTICS ON", K::Ignored},
        CommandCase{"SetStatisticsIndex", "SET STATISTICS INDEX IDX1", K::Sql},
        CommandCase{"SetGenerator", "SET GENERATOR G TO 5", K::Sql},
        CommandCase{"SetList", "SET LIST ON", K::Ignored},
        CommandCase{"UnknownSetGoesToTheDatabase", "SET ROLE R1", K::Sql},
        CommandCase{"InputQuoted", "INPUT 'sub/a b.sql'", K::Input, {}, {}, {}, {}, "sub/a b.sql"},
        CommandCase{"InputUnquoted", "input other.sql", K::Input, {}, {}, {}, {}, "other.sql"},
        CommandCase{"InputWithoutFile", "INPUT", K::Invalid},
        CommandCase{"Exit", "EXIT", K::Exit},
        CommandCase{"Quit", "quit", K::Quit},
        CommandCase{"ShowIgnored", "SHOW TABLES", K::Ignored},
        CommandCase{"Insert", "INSERT INTO T VALUES (1)", K::Sql},
        CommandCase{"UnknownWord", "RECREATE TABLE T (A INTEGER)", K::Sql},
        CommandCase{"NotAWord", "(select 1 from rdb$database)", K::Sql}),
    testing_support::CaseName());

struct SwitchCase : testing_support::NamedCase {
    QByteArray statement;
    bool toggle;
    bool on;
};

class ScriptSwitchTest : public testing::TestWithParam<SwitchCase> {};

TEST_P(ScriptSwitchTest, ReadsOnOffOrToggle)
{
    const ScriptCommand command = ScriptCommand::parse(GetParam().statement);
    EXPECT_EQ(command.toggle, GetParam().toggle);
    EXPECT_EQ(command.on, GetParam().on);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScriptSwitchTest,
                         testing::Values(SwitchCase{"BailOn", "set bail on", false, true},
                                         SwitchCase{"BailOff", "SET BAIL OFF", false, false},
                                         SwitchCase{"PlanOnlyToggles", "SET PLANONLY", true, false},
                                         SwitchCase{"AutoDdlOn", "SET AUTODDL ON", false, true}),
                         testing_support::CaseName());

struct CreateDatabaseCase : testing_support::NamedCase {
    QByteArray statement;
    QByteArray beforeClauses; // the text up to the end of the database name
    bool setsNames;
};

class ScriptCreateDatabaseTest : public testing::TestWithParam<CreateDatabaseCase> {};

TEST_P(ScriptCreateDatabaseTest, KnowsWhereTheNameEndsAndWhetherItSetsNames)
{
    const ScriptCommand command = ScriptCommand::parse(GetParam().statement);
    ASSERT_EQ(command.kind, K::CreateDatabase);
    EXPECT_EQ(command.value.left(command.databaseEnd), GetParam().beforeClauses);
    EXPECT_EQ(command.setsNames, GetParam().setsNames);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptCreateDatabaseTest,
    testing::Values(CreateDatabaseCase{"Quoted", "CREATE DATABASE 'a b.fdb' PAGE_SIZE 8192", "CREATE DATABASE 'a b.fdb'", false},
                    CreateDatabaseCase{"Unquoted", "create schema /x/y.fdb", "create schema /x/y.fdb", false},
                    CreateDatabaseCase{"OwnSetNames", "CREATE DATABASE 'a' USER 'U' SET NAMES 'WIN1252'",
                                       "CREATE DATABASE 'a'", true}),
    testing_support::CaseName());

// ---- SET BULK_INSERT data lines ----

struct BulkCase : testing_support::NamedCase {
    QByteArray line;
    QList<QByteArray> more; // lines after it
    int columns;
    fb::BulkInsertRow::Kind kind;
    std::vector<std::optional<QByteArray>> values = {};
    int linesTaken = 0;
};

class BulkInsertRowTest : public testing::TestWithParam<BulkCase> {};

TEST_P(BulkInsertRowTest, ReadsLinesAsIsqlDoes)
{
    const BulkCase& c = GetParam();
    int taken = 0;
    const fb::BulkInsertRow row = fb::BulkInsertRow::read(c.line, c.columns, [&](QByteArray& line) {
        if (taken >= c.more.size())
            return false;
        line = c.more[taken++];
        return true;
    });
    EXPECT_EQ(row.kind, c.kind) << row.error.toStdString();
    EXPECT_EQ(row.values, c.values);
    EXPECT_EQ(taken, c.linesTaken);
    if (c.kind == fb::BulkInsertRow::Kind::Malformed) {
        EXPECT_FALSE(row.error.isEmpty());
    }
}

using B = fb::BulkInsertRow::Kind;

INSTANTIATE_TEST_SUITE_P(
    Cases, BulkInsertRowTest,
    testing::Values(
        BulkCase{"PlainRow", "(1,'one')", {}, 2, B::Row, {"1", "one"}},
        BulkCase{"BlanksAndBareWords", "  ( 3 , two , 2024-3-4 )", {}, 3, B::Row, {"3", "two", "2024-3-4"}},
        BulkCase{"NullAndDoubledQuote", "(NULL, 'it''s', null, 'NULL')", {}, 4, B::Row,
                 {std::nullopt, "it's", std::nullopt, "NULL"}},
        BulkCase{"TextAfterTheRowIgnored", "(4,'x'); garbage", {}, 2, B::Row, {"4", "x"}},
        BulkCase{"QuotedValueOverLines", "(2, 'multi", {"line')"}, 2, B::Row, {"2", "multi\nline"}, 1},
        BulkCase{"Continuation", "(1, +++", {"'two')"}, 2, B::Row, {"1", "two"}, 1},
        BulkCase{"CommentSkipped", "-- a comment (1)", {}, 1, B::Skip},
        BulkCase{"Commit", "commit work", {}, 1, B::Commit},
        BulkCase{"Stop", "stop", {}, 1, B::End},
        BulkCase{"EmptyLineEnds", "", {}, 1, B::End},
        BulkCase{"TooFewValues", "(1)", {}, 2, B::Malformed},
        BulkCase{"TooManyValues", "(1, 2, 3)", {}, 2, B::Malformed},
        BulkCase{"EmptyBareValue", "(1, , 3)", {}, 3, B::Malformed},
        BulkCase{"UnclosedQuoteAtTheEnd", "(1, 'open", {}, 2, B::Malformed},
        BulkCase{"ContinuationAtTheEnd", "(1, +++", {}, 2, B::Malformed}),
    testing_support::CaseName());

// ---- password masking ----

struct MaskCase : testing_support::NamedCase {
    QByteArray statement;
    QByteArray masked;
};

class ScriptPasswordTest : public testing::TestWithParam<MaskCase> {};

TEST_P(ScriptPasswordTest, MasksTheValueAfterPassword)
{
    EXPECT_EQ(fb::maskPasswords(GetParam().statement), GetParam().masked);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptPasswordTest,
    testing::Values(
        MaskCase{"Connect", "CONNECT 'a.fdb' USER 'SYSDBA' PASSWORD 'masterkey'",
                 "CONNECT 'a.fdb' USER 'SYSDBA' PASSWORD '********'"},
        MaskCase{"LowerCaseThenRole", "connect 'a' password \"pw\" role 'R'", "connect 'a' password \"********\" role 'R'"},
        MaskCase{"Unquoted", "CONNECT a.fdb PASSWORD secret USER x", "CONNECT a.fdb PASSWORD ******** USER x"},
        MaskCase{"DoubledQuote", "CONNECT 'a' PASSWORD 'it''s' USER 'u'", "CONNECT 'a' PASSWORD '********' USER 'u'"},
        MaskCase{"CreateDatabase", "CREATE DATABASE 'x' USER 'S' PASSWORD 'p1' PAGE_SIZE 8192",
                 "CREATE DATABASE 'x' USER 'S' PASSWORD '********' PAGE_SIZE 8192"},
        MaskCase{"CreateUser", "CREATE USER BOB PASSWORD 'b0b'", "CREATE USER BOB PASSWORD '********'"},
        MaskCase{"CommentBetween", "CONNECT 'a' PASSWORD /* x */ 'pw'", "CONNECT 'a' PASSWORD /* x */ '********'"},
        MaskCase{"Unterminated", "CONNECT 'a' PASSWORD 'pw", "CONNECT 'a' PASSWORD '********"},
        MaskCase{"WordInStringUntouched", "INSERT INTO T VALUES ('PASSWORD x')", "INSERT INTO T VALUES ('PASSWORD x')"},
        MaskCase{"ColumnNamedPassword", "INSERT INTO T (PASSWORD, A) VALUES (1, 2)",
                 "INSERT INTO T (PASSWORD, A) VALUES (1, 2)"},
        MaskCase{"QStringPassword", "CREATE USER BOB PASSWORD q'{it's}'", "CREATE USER BOB PASSWORD '********'"},
        MaskCase{"NoPassword", "CONNECT 'a' USER 'u'", "CONNECT 'a' USER 'u'"},
        // Misspelt clauses: the server refuses them, and the box shows the statement.
        MaskCase{"Passwd", "CONNECT 'db' USER 'SYSDBA' PASSWD 'TopSecret'",
                 "CONNECT 'db' USER 'SYSDBA' PASSWD '********'"},
        MaskCase{"PwdLowerCase", "connect 'db' user 'u' pwd 'TopSecret' role 'R'",
                 "connect 'db' user 'u' pwd '********' role 'R'"},
        MaskCase{"PwdUnquoted", "CONNECT db USER u Pwd TopSecret", "CONNECT db USER u Pwd ********"},
        MaskCase{"PasswordEquals", "CONNECT 'db' USER 'SYSDBA' PASSWORD='TopSecret'",
                 "CONNECT 'db' USER 'SYSDBA' PASSWORD='********'"},
        MaskCase{"PasswordEqualsSpaced", "CONNECT 'db' PASSWORD = 'TopSecret' USER 'u'",
                 "CONNECT 'db' PASSWORD = '********' USER 'u'"},
        MaskCase{"PasswdEqualsDoubleQuoted", "CONNECT 'db' passwd=\"TopSecret\"", "CONNECT 'db' passwd=\"********\""},
        MaskCase{"PasswdEqualsUnquoted", "CONNECT 'db' PASSWD=TopSecret ROLE R", "CONNECT 'db' PASSWD=******** ROLE R"},
        MaskCase{"PwdSpacedEqualsUnquoted", "CONNECT 'db' PWD =  TopSecret", "CONNECT 'db' PWD =  ********"},
        MaskCase{"EqualsThenUnterminated", "CONNECT 'db' PASSWORD='TopSec", "CONNECT 'db' PASSWORD='********"},
        MaskCase{"EqualsAtTheEnd", "CONNECT 'db' PASSWORD =", "CONNECT 'db' PASSWORD ="},
        MaskCase{"ColumnNamedPwd", "INSERT INTO T (PWD, PASSWD) VALUES (1, 2)", "INSERT INTO T (PWD, PASSWD) VALUES (1, 2)"},
        MaskCase{"WordsThatOnlyStartAlike", "SELECT PWDX, PASSWORDS FROM T", "SELECT PWDX, PASSWORDS FROM T"}),
    testing_support::CaseName());

} // namespace
