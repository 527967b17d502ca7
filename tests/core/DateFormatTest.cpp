#include "core/DateFormat.h"
#include "core/ShortDateFormat.h"
#include "support/NamedCase.h"

#include <gtest/gtest.h>

namespace {

struct FormatCase : testing_support::NamedCase {
    const char* pattern;
    char separator;
    QDate date;
    const char* text;
};

class DateFormats : public ::testing::TestWithParam<FormatCase> {
protected:
    // Another window's format in force, which a handed format never follows.
    void SetUp() override { core::ShortDateFormat::set(QStringLiteral("yyyy/MM/dd"), QLatin1Char('.')); }
    void TearDown() override { core::ShortDateFormat::set(QStringLiteral("dd/MM/yyyy"), QLatin1Char('/')); }

    core::DateFormat format() const
    {
        return core::DateFormat{QString::fromLatin1(GetParam().pattern), QLatin1Char(GetParam().separator)};
    }
};

TEST_P(DateFormats, WriteAndReadTheirOwnOrderAndSeparator)
{
    EXPECT_EQ(format().toText(GetParam().date), QString::fromLatin1(GetParam().text));
    EXPECT_EQ(format().parse(QString::fromLatin1(GetParam().text)), GetParam().date);
    EXPECT_THROW(format().parse(QStringLiteral("2026.12.04")), core::DateConversionError);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, DateFormats,
    ::testing::Values(FormatCase{"DayMonthYear", "dd/MM/yyyy", '/', QDate(2026, 12, 4), "04/12/2026"},
                      FormatCase{"MonthDayYear", "MM/dd/yyyy", '/', QDate(2026, 12, 4), "12/04/2026"},
                      FormatCase{"DayMonthYearWithDashes", "dd/MM/yyyy", '-', QDate(2026, 1, 31), "31-01-2026"}),
    testing_support::CaseName());

TEST(DateFormat, TheSuitesFormatIsDayMonthYearWithSlashes)
{
    EXPECT_EQ(core::DateFormat::dayMonthYear(), (core::DateFormat{QStringLiteral("dd/MM/yyyy"), QLatin1Char('/')}));
}

} // namespace
