// How stored values are shown as text.

#include "core/DisplayText.h"
#include "core/ShortDateFormat.h"

#include "support/NamedCase.h"

#include <QDateTime>
#include <QLocale>
#include <gtest/gtest.h>

namespace {

struct DisplayCase : testing_support::NamedCase {
    QVariant value;
    QString shown;
};

const DisplayCase displayCases[] = {
    {"Null", QVariant(), ""},
    {"NullBytes", QVariant(QMetaType::fromType<QByteArray>()), ""},
    {"TextInTheStationsCodePage", QByteArray("Caf\xe9 \x80"), QStringLiteral("Café €")},
    {"EmptyText", QByteArray(""), ""},
    {"Integer", QVariant(qlonglong(-42)), "-42"},
    {"DateTimeAtMidnightShowsTheDateOnly", QDateTime(QDate(2026, 12, 4), QTime(0, 0)), "04/12/2026"},
    {"DateTimeWithATime", QDateTime(QDate(2026, 12, 4), QTime(7, 5, 9)), "04/12/2026 07:05:09"},
    {"Date", QDate(2026, 1, 31), "31/01/2026"},
    {"Time", QTime(23, 59, 1), "23:59:01"},
    {"Boolean", QVariant(true), "true"},
};

class DisplayTexts : public ::testing::TestWithParam<DisplayCase> {
protected:
    void SetUp() override { core::ShortDateFormat::set(QStringLiteral("dd/MM/yyyy")); }
};

TEST_P(DisplayTexts, ShowTheValueAsTheStationsRead)
{
    EXPECT_EQ(core::DisplayText::of(GetParam().value), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Values, DisplayTexts, ::testing::ValuesIn(displayCases),
                         testing_support::CaseName());

TEST(DisplayText, FollowsTheShortDateFormatInForce)
{
    core::ShortDateFormat::set(QStringLiteral("MM/dd/yyyy"));
    EXPECT_EQ(core::DisplayText::of(QDate(2026, 1, 31)), QString("01/31/2026"));
    core::ShortDateFormat::set(QStringLiteral("dd/MM/yyyy"));
}

TEST(DisplayText, WritesDatesInTheFormatItIsHandedWhateverTheFormatInForce)
{
    core::ShortDateFormat::set(QStringLiteral("dd/MM/yyyy"));
    const core::DateFormat monthFirst{QStringLiteral("MM/dd/yyyy"), QLatin1Char('-')};
    EXPECT_EQ(core::DisplayText::of(QDate(2026, 1, 31), monthFirst), QString("01-31-2026"));
    EXPECT_EQ(core::DisplayText::of(QDateTime(QDate(2026, 1, 31), QTime(7, 5, 9)), monthFirst),
              QString("01-31-2026 07:05:09"));
    EXPECT_EQ(core::DisplayText::of(QDate(2026, 1, 31)), QString("31/01/2026"));
}

TEST(DisplayText, WritesDecimalsTheLocalesWay)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    EXPECT_EQ(core::DisplayText::of(2.5), QString("2,5"));
    QLocale::setDefault(saved);
}

} // namespace
