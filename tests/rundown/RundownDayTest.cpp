#include "rundown/RundownDay.h"

#include "core/ShortDateFormat.h"

#include <gtest/gtest.h>

namespace {

TEST(RundownDayTest, BoundaryIsAnHourLaterWithoutSeconds)
{
    const struct {
        QTime now;
        const char* boundary;
    } cases[] = {
        {QTime(0, 0), "01:00"},       {QTime(14, 37, 59), "15:37"}, {QTime(9, 5, 1), "10:05"},
        {QTime(22, 59, 59), "23:59"}, {QTime(23, 0), "24:00"},      {QTime(23, 59, 59), "24:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rundown::RundownDay::boundaryAt(c.now), c.boundary) << c.now.toString().toStdString();
}

TEST(RundownDayTest, OnlyTheSuitesDateFormIsADate)
{
    core::ShortDateFormat::set("dd/MM/yyyy", '/');
    EXPECT_EQ(rundown::RundownDay::parse("14/12/2026"), QDate(2026, 12, 14));
    EXPECT_EQ(rundown::RundownDay::parse("29/02/2028"), QDate(2028, 2, 29));
    for (const char* text : {"1/12/2026", "14/12/26", "29/02/2027", "00/12/2026", "14/12/2026x", "14.12.2026",
                             "١٤/١٢/٢٠٢٦", ""})
        EXPECT_THROW(rundown::RundownDay::parse(text), core::DateConversionError) << text;
}

// The day text is read day/month/year whatever short date format another
// window left in force, or in the format it is handed.
TEST(RundownDayTest, ReadsTheFormatItIsHandedNotTheOneInForce)
{
    core::ShortDateFormat::set("MM/dd/yyyy", '/');
    EXPECT_EQ(rundown::RundownDay::parse("14/12/2026"), QDate(2026, 12, 14));
    EXPECT_EQ(rundown::RundownDay::parse("12/11/2026", rundown::RundownDay::dateFormat()), QDate(2026, 11, 12));
    EXPECT_EQ(rundown::RundownDay::parse("12/11/2026", core::DateFormat{"MM/dd/yyyy", '/'}), QDate(2026, 12, 11));
    core::ShortDateFormat::set("dd/MM/yyyy", '/');
}

} // namespace
