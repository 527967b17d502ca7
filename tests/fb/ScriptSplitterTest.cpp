#include "fb/script/BulkInsertRow.h"
#include "fb/script/ScriptCommand.h"
#include "fb/script/ScriptPassword.h"
#include "fb/script/ScriptSplitter.h"

#include <gtest/gtest.h>

#include <QList>

#include <optional>
#include <ostream>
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

struct SplitCase {
    const char* name;
    QByteArray script;
    std::vector<std::string> statements;
    Piece last = Piece::End;
    std::string lastText = {};
    std::vector<qsizetype> lines = {}; // empty: not checked
};

void PrintTo(const SplitCase& c, std::ostream* os)
{
    *os << c.name;
}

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
        SplitCase{"plain", "select 1 from a;\nselect 2 from b;\n", {"select 1 from a", "select 2 from b"}},
        SplitCase{"terminator_in_string", "insert into t values ('x;y');b;", {"insert into t values ('x;y')", "b"}},
        SplitCase{"doubled_quote_in_string", "insert into t values ('it''s;here');b;",
                  {"insert into t values ('it''s;here')", "b"}},
        SplitCase{"terminator_in_quoted_identifier", "select \"a;b\" from t;c;", {"select \"a;b\" from t", "c"}},
        SplitCase{"doubled_double_quote", "select \"a\"\";b\" from t;c;", {"select \"a\"\";b\" from t", "c"}},
        SplitCase{"terminator_in_block_comment", "a /* ; 'x */ b;c;", {"a /* ; 'x */ b", "c"}},
        SplitCase{"terminator_in_line_comment", "a -- ; it's\nb;c;", {"a -- ; it's\nb", "c"}},
        SplitCase{"comment_markers_in_string", "select '/*', '--' from x;b;", {"select '/*', '--' from x", "b"}},
        SplitCase{"minus_and_slash_are_operators", "select 4-2/1 from x;", {"select 4-2/1 from x"}},
        SplitCase{"empty_statements_skipped", ";;a;; ;\n;b;", {"a", "b"}},
        SplitCase{"comment_only_statements_skipped", "/* c */;-- x;\n;a;", {"a"}},
        SplitCase{"set_term_around_procedure",
                  kProcedureScript,
                  {"CREATE TABLE T (A INTEGER)",
                   "CREATE PROCEDURE P AS\nBEGIN\n  INSERT INTO T VALUES (1);\n  INSERT INTO T VALUES (2);\nEND",
                   "EXECUTE PROCEDURE P"},
                  Piece::End,
                  "",
                  {1, 3, 9}},
        SplitCase{"set_term_any_case_after_comment", "/* c */ set   Term !! ;a;b!!\n-- x\nSET TERM ; !!c;",
                  {"a;b", "c"}},
        SplitCase{"set_terminator_long_form", "SET TERMINATOR # ;a;b#", {"a;b"}},
        SplitCase{"set_term_adjacent_terminator", "set term ^;a^set term ;^b;", {"a", "b"}},
        SplitCase{"set_term_takes_first_word", "set term x y;a x", {"a"}},
        SplitCase{"set_term_without_terminator_keeps_semicolon", "set term;a;", {"a"}},
        // "set term ^;" read while "^" is in force ends at the "^": a SET TERM
        // naming no terminator, which brings ";" back, as in isql.
        SplitCase{"set_term_repeated_brings_semicolon_back", "set term ^;\ninsert a^\nset term ^;\ninsert b;\nc;",
                  {"insert a", "insert b", "c"}},
        SplitCase{"word_terminator", "set term GO ;a GO b GO", {"a", "b"}},
        SplitCase{"lf_lines", "a;\nb;\n\nc;", {"a", "b", "c"}, Piece::End, "", {1, 2, 4}},
        SplitCase{"cr_lines", "a;\rb;\r\rc;", {"a", "b", "c"}, Piece::End, "", {1, 2, 4}},
        SplitCase{"crlf_lines", "a;\r\nb;\r\n\r\nc;", {"a", "b", "c"}, Piece::End, "", {1, 2, 4}},
        SplitCase{"line_comment_ends_at_cr", "a -- c;\rb;", {"a -- c;\nb"}},
        SplitCase{"line_comment_ends_at_crlf", "a -- c;\r\nb;", {"a -- c;\nb"}},
        SplitCase{"lines_counted_inside_strings_and_comments", "a '\r\n\n';/*\r\r*/b;", {"a '\n\n'", "b"},
                  Piece::End, "", {1, 5}},
        // Scripts written on Windows: inside a statement, literals and
        // procedure sources get LF line ends, as isql stores them.
        SplitCase{"crlf_inside_literal_and_source_becomes_lf",
                  "insert into t values ('a\r\nb');\r\nset term ^ ;\r\ncreate procedure p as\r\nbegin\r\n  exit;\r\nend^\r\n",
                  {"insert into t values ('a\nb')", "create procedure p as\nbegin\n  exit;\nend"}},
        // The comments in front of a statement are not part of it: the
        // statement starts (and its line is counted) at its first word.
        SplitCase{"leading_comments_are_not_part_of_the_statement",
                  "a;\n/*\n * licence\n * text\n */\n-- more\nDECLARE EXTERNAL FUNCTION f -- x\n  RETURNS INTEGER;",
                  {"a", "DECLARE EXTERNAL FUNCTION f -- x\n  RETURNS INTEGER"},
                  Piece::End,
                  "",
                  {1, 7}},
        SplitCase{"q_string_braces", "insert into t values (1, q'{O'Brien; x}');b;",
                  {"insert into t values (1, q'{O'Brien; x}')", "b"}},
        SplitCase{"q_string_other_delimiters", "select q'(a;')', Q'[b;']', q'<c;'>', q'!d;'!' from x;b;",
                  {"select q'(a;')', Q'[b;']', q'<c;'>', q'!d;'!' from x", "b"}},
        SplitCase{"q_after_a_word_is_no_q_string", "select seq'a;b' from x;c;", {"select seq'a;b' from x", "c"}},
        SplitCase{"unterminated_q_string", "a;select q'{x;'", {"a"}, Piece::UnterminatedString, "select q'{x;'"},
        SplitCase{"trailing_comment", "a;\n-- the end", {"a"}},
        SplitCase{"unclosed_comment_ends_text", "a;/* x; b;", {"a"}, Piece::UnclosedComment},
        SplitCase{"unclosed_comment_after_statement_text", "a;b /* x;", {"a"}, Piece::MissingTerminator, "b"},
        SplitCase{"unterminated_string", "a;insert 'x;\nb;", {"a"}, Piece::UnterminatedString, "insert 'x;\nb;"},
        SplitCase{"unterminated_identifier", "a;select \"x;", {"a"}, Piece::UnterminatedString, "select \"x;"},
        SplitCase{"missing_terminator", "a;\nb\n", {"a"}, Piece::MissingTerminator, "b"},
        SplitCase{"missing_terminator_after_set_term", "set term ^;a^b;", {"a"}, Piece::MissingTerminator, "b;"},
        SplitCase{"binary_bytes", QByteArray("\x00\x01\xff;b\x80;", 7),
                  {std::string("\x00\x01\xff", 3), "b\x80"}},
        SplitCase{"empty_script", "", {}},
        SplitCase{"blank_script", " \r\n\t ", {}}),
    [](const testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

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

struct CommandCase {
    const char* name;
    QByteArray statement;
    ScriptCommand::Kind kind;
    QByteArray database = {};
    QByteArray user = {};
    QByteArray password = {};
    QByteArray role = {};
    QByteArray value = {};
};

void PrintTo(const CommandCase& c, std::ostream* os)
{
    *os << c.name;
}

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
        CommandCase{"connect_full", "CONNECT 'c:\\db\\a.fdb' USER 'SYSDBA' PASSWORD 'masterkey' ROLE 'R1'",
                    K::Connect, "c:\\db\\a.fdb", "SYSDBA", "masterkey", "R1"},
        CommandCase{"connect_lower_unquoted", "connect /data/a.fdb user sysdba password 'x''y'", K::Connect,
                    "/data/a.fdb", "sysdba", "x'y"},
        CommandCase{"connect_quoted_role_keeps_quotes", "Connect 'h:/a' role \"Mixed\" cache 100", K::Connect,
                    "h:/a", "", "", "\"Mixed\""},
        CommandCase{"connect_after_comment", "/* c */ -- x\nCONNECT 'a'", K::Connect, "a"},
        CommandCase{"connect_without_database", "CONNECT", K::Invalid},
        CommandCase{"connect_unknown_clause", "CONNECT 'a' FOO 'b'", K::Invalid},
        CommandCase{"create_database", "create database '/x.fdb' user 'SYSDBA' password 'p' page_size 8192",
                    K::CreateDatabase, "/x.fdb", "SYSDBA", "p"},
        CommandCase{"create_schema", "CREATE SCHEMA 'y.fdb' DEFAULT CHARACTER SET WIN1252", K::CreateDatabase,
                    "y.fdb"},
        CommandCase{"create_table", "CREATE TABLE T (A INTEGER)", K::Sql},
        CommandCase{"drop_database", "drop database", K::DropDatabase},
        CommandCase{"drop_table", "DROP TABLE T", K::Sql},
        CommandCase{"commit", "COMMIT", K::Commit},
        CommandCase{"commit_work", "commit work", K::Commit},
        CommandCase{"commit_bad", "COMMIT NOW", K::Invalid},
        CommandCase{"rollback", "Rollback Work", K::Rollback},
        CommandCase{"rollback_to_savepoint", "ROLLBACK TO SAVEPOINT S1", K::Sql},
        CommandCase{"rollback_work_to", "ROLLBACK WORK TO S1", K::Sql},
        CommandCase{"savepoint", "SAVEPOINT S1", K::Sql},
        CommandCase{"reconnect", "RECONNECT", K::Reconnect},
        CommandCase{"set_transaction", "SET TRANSACTION READ COMMITTED", K::SetTransaction},
        CommandCase{"set_dialect", "set sql dialect 1", K::SetDialect},
        CommandCase{"set_dialect_bad", "SET SQL DIALECT 4", K::Invalid},
        CommandCase{"set_autoddl_off", "SET AUTODDL OFF", K::SetAutoDdl},
        CommandCase{"set_auto_abbreviated", "set auto on", K::SetAutoDdl},
        CommandCase{"set_names", "SET NAMES WIN1252", K::SetNames, {}, {}, {}, {}, "WIN1252"},
        CommandCase{"set_bail_on", "SET BAIL ON", K::SetBail},
        CommandCase{"set_bail_bad", "SET BAIL MAYBE", K::Invalid},
        CommandCase{"set_planonly", "set planonly", K::SetPlanOnly},
        CommandCase{"set_plan_is_display_only", "SET PLAN ON", K::Ignored},
        CommandCase{"set_bulk_insert", "SET BULK_INSERT INSERT INTO T VALUES (?, ?)", K::BulkInsert, {}, {}, {}, {},
                    "INSERT INTO T VALUES (?, ?)"},
        CommandCase{"set_bulk_insert_without_statement", "SET BULK_INSERT", K::Invalid},
        CommandCase{"set_statistics_on", "SET STATISTICS ON", K::Ignored},
        CommandCase{"set_statistics_index", "SET STATISTICS INDEX IDX1", K::Sql},
        CommandCase{"set_generator", "SET GENERATOR G TO 5", K::Sql},
        CommandCase{"set_list", "SET LIST ON", K::Ignored},
        CommandCase{"set_unknown", "SET ROLE R1", K::Sql},
        CommandCase{"input_quoted", "INPUT 'sub/a b.sql'", K::Input, {}, {}, {}, {}, "sub/a b.sql"},
        CommandCase{"input_unquoted", "input other.sql", K::Input, {}, {}, {}, {}, "other.sql"},
        CommandCase{"input_without_file", "INPUT", K::Invalid},
        CommandCase{"exit", "EXIT", K::Exit},
        CommandCase{"quit", "quit", K::Quit},
        CommandCase{"show", "SHOW TABLES", K::Ignored},
        CommandCase{"insert", "INSERT INTO T VALUES (1)", K::Sql},
        CommandCase{"unknown_word", "RECREATE TABLE T (A INTEGER)", K::Sql},
        CommandCase{"not_a_word", "(select 1 from rdb$database)", K::Sql}),
    [](const testing::TestParamInfo<CommandCase>& info) { return std::string(info.param.name); });

struct SwitchCase {
    const char* name;
    QByteArray statement;
    bool toggle;
    bool on;
};

void PrintTo(const SwitchCase& c, std::ostream* os)
{
    *os << c.name;
}

class ScriptSwitchTest : public testing::TestWithParam<SwitchCase> {};

TEST_P(ScriptSwitchTest, ReadsOnOffOrToggle)
{
    const ScriptCommand command = ScriptCommand::parse(GetParam().statement);
    EXPECT_EQ(command.toggle, GetParam().toggle);
    EXPECT_EQ(command.on, GetParam().on);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScriptSwitchTest,
                         testing::Values(SwitchCase{"bail_on", "set bail on", false, true},
                                         SwitchCase{"bail_off", "SET BAIL OFF", false, false},
                                         SwitchCase{"planonly_toggle", "SET PLANONLY", true, false},
                                         SwitchCase{"autoddl_on", "SET AUTODDL ON", false, true}),
                         [](const testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.name); });

struct CreateDatabaseCase {
    const char* name;
    QByteArray statement;
    QByteArray beforeClauses; // the text up to the end of the database name
    bool setsNames;
};

void PrintTo(const CreateDatabaseCase& c, std::ostream* os)
{
    *os << c.name;
}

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
    testing::Values(CreateDatabaseCase{"quoted", "CREATE DATABASE 'a b.fdb' PAGE_SIZE 8192", "CREATE DATABASE 'a b.fdb'", false},
                    CreateDatabaseCase{"unquoted", "create schema /x/y.fdb", "create schema /x/y.fdb", false},
                    CreateDatabaseCase{"own_set_names", "CREATE DATABASE 'a' USER 'U' SET NAMES 'WIN1252'",
                                       "CREATE DATABASE 'a'", true}),
    [](const testing::TestParamInfo<CreateDatabaseCase>& info) { return std::string(info.param.name); });

// ---- SET BULK_INSERT data lines ----

struct BulkCase {
    const char* name;
    QByteArray line;
    QList<QByteArray> more; // lines after it
    int columns;
    fb::BulkInsertRow::Kind kind;
    std::vector<std::optional<QByteArray>> values = {};
    int linesTaken = 0;
};

void PrintTo(const BulkCase& c, std::ostream* os)
{
    *os << c.name;
}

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
        BulkCase{"row", "(1,'one')", {}, 2, B::Row, {"1", "one"}},
        BulkCase{"blanks_and_bare_words", "  ( 3 , two , 2024-3-4 )", {}, 3, B::Row, {"3", "two", "2024-3-4"}},
        BulkCase{"null_and_doubled_quote", "(NULL, 'it''s', null, 'NULL')", {}, 4, B::Row,
                 {std::nullopt, "it's", std::nullopt, "NULL"}},
        BulkCase{"text_after_the_row_ignored", "(4,'x'); garbage", {}, 2, B::Row, {"4", "x"}},
        BulkCase{"quoted_value_over_lines", "(2, 'multi", {"line')"}, 2, B::Row, {"2", "multi\nline"}, 1},
        BulkCase{"continuation", "(1, +++", {"'two')"}, 2, B::Row, {"1", "two"}, 1},
        BulkCase{"comment", "-- a comment (1)", {}, 1, B::Skip},
        BulkCase{"commit", "commit work", {}, 1, B::Commit},
        BulkCase{"stop", "stop", {}, 1, B::End},
        BulkCase{"empty_line", "", {}, 1, B::End},
        BulkCase{"too_few_values", "(1)", {}, 2, B::Malformed},
        BulkCase{"too_many_values", "(1, 2, 3)", {}, 2, B::Malformed},
        BulkCase{"empty_bare_value", "(1, , 3)", {}, 3, B::Malformed},
        BulkCase{"unclosed_quote_at_the_end", "(1, 'open", {}, 2, B::Malformed},
        BulkCase{"continuation_at_the_end", "(1, +++", {}, 2, B::Malformed}),
    [](const testing::TestParamInfo<BulkCase>& info) { return std::string(info.param.name); });

// ---- password masking ----

struct MaskCase {
    const char* name;
    QByteArray statement;
    QByteArray masked;
};

void PrintTo(const MaskCase& c, std::ostream* os)
{
    *os << c.name;
}

class ScriptPasswordTest : public testing::TestWithParam<MaskCase> {};

TEST_P(ScriptPasswordTest, MasksTheValueAfterPassword)
{
    EXPECT_EQ(fb::maskPasswords(GetParam().statement), GetParam().masked);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptPasswordTest,
    testing::Values(
        MaskCase{"connect", "CONNECT 'a.fdb' USER 'SYSDBA' PASSWORD 'masterkey'",
                 "CONNECT 'a.fdb' USER 'SYSDBA' PASSWORD '********'"},
        MaskCase{"lower_case_then_role", "connect 'a' password \"pw\" role 'R'", "connect 'a' password \"********\" role 'R'"},
        MaskCase{"unquoted", "CONNECT a.fdb PASSWORD secret USER x", "CONNECT a.fdb PASSWORD ******** USER x"},
        MaskCase{"doubled_quote", "CONNECT 'a' PASSWORD 'it''s' USER 'u'", "CONNECT 'a' PASSWORD '********' USER 'u'"},
        MaskCase{"create_database", "CREATE DATABASE 'x' USER 'S' PASSWORD 'p1' PAGE_SIZE 8192",
                 "CREATE DATABASE 'x' USER 'S' PASSWORD '********' PAGE_SIZE 8192"},
        MaskCase{"create_user", "CREATE USER BOB PASSWORD 'b0b'", "CREATE USER BOB PASSWORD '********'"},
        MaskCase{"comment_between", "CONNECT 'a' PASSWORD /* x */ 'pw'", "CONNECT 'a' PASSWORD /* x */ '********'"},
        MaskCase{"unterminated", "CONNECT 'a' PASSWORD 'pw", "CONNECT 'a' PASSWORD '********"},
        MaskCase{"word_in_string_untouched", "INSERT INTO T VALUES ('PASSWORD x')", "INSERT INTO T VALUES ('PASSWORD x')"},
        MaskCase{"column_named_password", "INSERT INTO T (PASSWORD, A) VALUES (1, 2)",
                 "INSERT INTO T (PASSWORD, A) VALUES (1, 2)"},
        MaskCase{"q_string", "CREATE USER BOB PASSWORD q'{it's}'", "CREATE USER BOB PASSWORD '********'"},
        MaskCase{"no_password", "CONNECT 'a' USER 'u'", "CONNECT 'a' USER 'u'"}),
    [](const testing::TestParamInfo<MaskCase>& info) { return std::string(info.param.name); });

} // namespace
