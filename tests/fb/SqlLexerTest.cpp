#include "fb/NamedParameters.h"
#include "fb/SqlLexer.h"
#include "support/NamedCase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using fb::SqlLexer;

// ---- the runs of a text ----

struct RunCase : testing_support::NamedCase {
    QByteArray text;
    std::vector<std::string> runs; // each run as "<kind>:<bytes>", "!" after an unclosed one
};

std::vector<std::string> runsOf(const QByteArray& text)
{
    static const char* const kinds[] = {"blank", "comment", "quoted", "other"};
    const SqlLexer lexer(text);
    std::vector<std::string> runs;
    for (qsizetype pos = 0; pos < text.size();) {
        const SqlLexer::Run run = lexer.runAt(pos);
        runs.push_back(std::string(kinds[int(run.span)]) + ":" + text.mid(pos, run.end - pos).toStdString()
                       + (run.closed ? "" : "!"));
        pos = run.end;
    }
    return runs;
}

class SqlLexerRunTest : public testing::TestWithParam<RunCase> {};

TEST_P(SqlLexerRunTest, FindsQuotesAndCommentsAsTheDatabaseDoes)
{
    EXPECT_EQ(runsOf(GetParam().text), GetParam().runs);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SqlLexerRunTest,
    testing::Values(
        RunCase{"Quotes", "'a''b'\"c\"", {"quoted:'a''b'", "quoted:\"c\""}},
        RunCase{"Comments", "-- x\r\n/* y */", {"comment:-- x", "blank:\r\n", "comment:/* y */"}},
        RunCase{"QStrings", "q'{a'}'Q'(b)'q'[c]'q'<d>'q'!e!'",
                {"quoted:q'{a'}'", "quoted:Q'(b)'", "quoted:q'[c]'", "quoted:q'<d>'", "quoted:q'!e!'"}},
        RunCase{"QInsideAWord", "aq'x'", {"other:a", "other:q", "quoted:'x'"}},
        RunCase{"QAlone", "q ", {"other:q", "blank: "}},
        RunCase{"UnclosedString", "'a /* b", {"quoted:'a /* b!"}},
        RunCase{"UnclosedQString", "q'{a'", {"quoted:q'{a'!"}},
        RunCase{"UnclosedComment", "/* a", {"comment:/* a!"}},
        RunCase{"Operators", "4-2/1", {"other:4", "other:-", "other:2", "other:/", "other:1"}}),
    testing_support::CaseName());

TEST(SqlLexerTokens, QStringIsOneValueWithoutItsDelimiters)
{
    SqlLexer lexer("INSERT q'{O'Brien}' 'it''s' -- end");
    EXPECT_TRUE(lexer.is(lexer.next(), "INSERT"));
    const SqlLexer::Token qString = lexer.next();
    EXPECT_EQ(qString.kind, SqlLexer::Kind::Quoted);
    EXPECT_EQ(lexer.text(qString), "O'Brien");
    EXPECT_EQ(lexer.text(lexer.next()), "it's");
    EXPECT_EQ(lexer.next().kind, SqlLexer::Kind::End);
}

// ---- named parameters, read with the same lexer ----

struct ParameterCase : testing_support::NamedCase {
    QByteArray in;
    QByteArray sql;
    QStringList names;
};

class NamedParametersTest : public testing::TestWithParam<ParameterCase> {};

TEST_P(NamedParametersTest, FindsNamesOutsideQuotesAndComments)
{
    const fb::NamedParameters parsed = fb::NamedParameters::parse(GetParam().in);
    EXPECT_EQ(parsed.sql, GetParam().sql);
    EXPECT_EQ(parsed.positions, GetParam().names);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NamedParametersTest,
    testing::Values(
        ParameterCase{"ColonInQString", "WHERE T = q'{it's :no}' AND U = :U", "WHERE T = q'{it's :no}' AND U = ?", {"U"}},
        ParameterCase{"LineCommentEndsAtCr", "WHERE T = Q'<:no>' -- :no\r AND U = :U",
                      "WHERE T = Q'<:no>' -- :no\r AND U = ?", {"U"}},
        ParameterCase{"Adjacent", "SELECT :A||:b FROM T WHERE X = ':'", "SELECT ?||? FROM T WHERE X = ':'", {"A", "B"}},
        ParameterCase{"UnclosedComment", "SELECT :A /* :B", "SELECT ? /* :B", {"A"}}),
    testing_support::CaseName());

} // namespace
