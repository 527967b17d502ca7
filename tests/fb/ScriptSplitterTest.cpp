#include "fb/script/ScriptCommand.h"
#include "fb/script/ScriptPassword.h"
#include "fb/script/ScriptSplitter.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using fb::ScriptCommand;
using fb::ScriptSplitter;
using Piece = ScriptSplitter::Piece;

struct Split {
    std::vector<std::string> statements;
    std::vector<int> lines;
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
    std::vector<int> lines = {}; // empty: not checked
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
        SplitCase{"set_term_without_terminator_ignored", "set term;a;", {"a"}},
        SplitCase{"word_terminator", "set term GO ;a GO b GO", {"a", "b"}},
        SplitCase{"lf_lines", "a;\nb;\n\nc;", {"a", "b", "c"}, Piece::End, "", {1, 2, 4}},
        SplitCase{"cr_lines", "a;\rb;\r\rc;", {"a", "b", "c"}, Piece::End, "", {1, 2, 4}},
        SplitCase{"crlf_lines", "a;\r\nb;\r\n\r\nc;", {"a", "b", "c"}, Piece::End, "", {1, 2, 4}},
        SplitCase{"line_comment_ends_at_cr", "a -- c;\rb;", {"a -- c;\rb"}},
        SplitCase{"line_comment_ends_at_crlf", "a -- c;\r\nb;", {"a -- c;\r\nb"}},
        SplitCase{"lines_counted_inside_strings_and_comments", "a '\r\n\n';/*\r\r*/b;", {"a '\r\n\n'", "/*\r\r*/b"},
                  Piece::End, "", {1, 3}},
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
        MaskCase{"no_password", "CONNECT 'a' USER 'u'", "CONNECT 'a' USER 'u'"}),
    [](const testing::TestParamInfo<MaskCase>& info) { return std::string(info.param.name); });

} // namespace
