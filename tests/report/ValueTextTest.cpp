#include "report/ValueText.h"

#include "core/ShortDateFormat.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace {

// A report prints dates in the format it is handed, whatever short date
// format another window left in force; a template's own format still wins.
TEST(ValueText, PrintsDatesInTheFormatItIsHandedNotTheOneInForce)
{
    core::ShortDateFormat::set(QStringLiteral("MM/dd/yyyy"), QLatin1Char('/'));
    const core::DateFormat dayFirst = core::DateFormat::dayMonthYear();
    EXPECT_EQ(report::ValueText::toText(QDate(2026, 1, 31), {}, dayFirst), QStringLiteral("31/01/2026"));
    EXPECT_EQ(report::ValueText::toText(QDateTime(QDate(2026, 1, 31), QTime(0, 0)), {}, dayFirst),
              QStringLiteral("31/01/2026"));
    EXPECT_EQ(report::ValueText::toText(QDateTime(QDate(2026, 1, 31), QTime(7, 5, 9)), {}, dayFirst),
              QStringLiteral("31/01/2026 07:05:09"));
    EXPECT_EQ(report::ValueText::toText(QDate(2026, 1, 31), QStringLiteral("yyyy-MM-dd"), dayFirst),
              QStringLiteral("2026-01-31"));
    core::ShortDateFormat::set(QStringLiteral("dd/MM/yyyy"), QLatin1Char('/'));
}

} // namespace
