#include "airing/ProofPeriodArguments.h"
#include "support/NamedCase.h"

#include <gtest/gtest.h>

using airing::ProofPeriodArguments;

namespace {

struct PeriodCase : testing_support::NamedCase {
    QStringList arguments;
    QDate start;
    QDate end;
    QString folder;
};

class PeriodArguments : public ::testing::TestWithParam<PeriodCase> {};

const QDate today(2026, 1, 15);

TEST_P(PeriodArguments, GiveThePeriodAndTheFolder)
{
    const PeriodCase& c = GetParam();
    const ProofPeriodArguments parsed = ProofPeriodArguments::parse(c.arguments, today);
    EXPECT_EQ(parsed.start, c.start);
    EXPECT_EQ(parsed.end, c.end);
    EXPECT_EQ(parsed.folder, c.folder);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PeriodArguments,
    ::testing::Values(
        PeriodCase{{"NoneIsThePreviousMonthAcrossTheYear"}, {}, {2025, 12, 1}, {2025, 12, 31}, "Comprovantes/2025-12"},
        PeriodCase{{"FolderAloneKeepsThePreviousMonth"}, {"/srv/provas"}, {2025, 12, 1}, {2025, 12, 31}, "/srv/provas"},
        PeriodCase{{"MonthOfThirtyDays"}, {"2026-11"}, {2026, 11, 1}, {2026, 11, 30}, "Comprovantes/2026-11"},
        PeriodCase{{"FebruaryOfALeapYear"}, {"2028-02"}, {2028, 2, 1}, {2028, 2, 29}, "Comprovantes/2028-02"},
        PeriodCase{{"MonthWithFolder"}, {"2026-11", "saida/novembro"}, {2026, 11, 1}, {2026, 11, 30}, "saida/novembro"},
        PeriodCase{{"Period"}, {"05/11/2026", "20/11/2026"}, {2026, 11, 5}, {2026, 11, 20}, "Comprovantes/20261105-20261120"},
        PeriodCase{{"OneDayPeriod"}, {"29/02/2028", "29/02/2028"}, {2028, 2, 29}, {2028, 2, 29}, "Comprovantes/20280229-20280229"},
        PeriodCase{{"PeriodWithFolder"}, {"01/12/2026", "31/12/2026", "/tmp/dez"}, {2026, 12, 1}, {2026, 12, 31}, "/tmp/dez"}),
    testing_support::CaseName());

struct MalformedCase : testing_support::NamedCase {
    QStringList arguments;
    QString named; // the argument the message quotes
};

class MalformedPeriodArguments : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedPeriodArguments, AreRefusedNamingTheArgument)
{
    const MalformedCase& c = GetParam();
    try {
        ProofPeriodArguments::parse(c.arguments, today);
        FAIL() << "accepted";
    } catch (const ProofPeriodArguments::Malformed& error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).startsWith(QStringLiteral("Argumento inválido \"%1\"").arg(c.named)))
            << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedPeriodArguments,
    ::testing::Values(MalformedCase{{"MonthThirteen"}, {"2026-13"}, "2026-13"},
                      MalformedCase{{"MonthZero"}, {"2026-00"}, "2026-00"},
                      MalformedCase{{"MonthOfOneDigit"}, {"2026-1"}, "2026-1"},
                      MalformedCase{{"TwoDigitYear"}, {"26-11"}, "26-11"},
                      MalformedCase{{"SlashMonth"}, {"2026/11"}, "2026/11"},
                      MalformedCase{{"DateWithoutLeadingZero"}, {"1/11/2026", "30/11/2026"}, "1/11/2026"},
                      MalformedCase{{"DayThatDoesNotExist"}, {"31/02/2026", "28/03/2026"}, "31/02/2026"},
                      MalformedCase{{"EndBeforeStart"}, {"01/12/2026", "30/11/2026"}, "30/11/2026"},
                      MalformedCase{{"StartWithoutEnd"}, {"01/11/2026"}, "01/11/2026"},
                      MalformedCase{{"EndIsNoDate"}, {"01/11/2026", "fim"}, "fim"},
                      MalformedCase{{"IsoDate"}, {"2026-11-01"}, "2026-11-01"},
                      MalformedCase{{"ArgumentTooMany"}, {"2026-11", "pasta", "mais"}, "mais"},
                      MalformedCase{{"EmptyFolder"}, {"2026-11", ""}, ""},
                      MalformedCase{{"SecondPeriodAsFolder"}, {"2026-11", "2026-12"}, "2026-12"}),
    testing_support::CaseName());

} // namespace
