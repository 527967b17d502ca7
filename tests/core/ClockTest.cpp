#include "core/Clock.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace {

TEST(Clock, AFixedTimeHoldsUntilResetThenTheSystemTimeAgain)
{
    const QDateTime fixed(QDate(2024, 2, 29), QTime(23, 59, 30));
    core::Clock::set(fixed);
    EXPECT_EQ(core::Clock::now(), fixed);
    EXPECT_EQ(core::Clock::today(), QDate(2024, 2, 29));

    core::Clock::reset();
    const QDateTime before = QDateTime::currentDateTime();
    const QDateTime now = core::Clock::now();
    const QDateTime after = QDateTime::currentDateTime();
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
}

} // namespace
