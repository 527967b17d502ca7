#include "core/ExitStatus.h"

#include <gtest/gtest.h>

namespace {

class ExitStatus : public ::testing::Test {
protected:
    void TearDown() override { core::ExitStatus::reset(); }
};

TEST_F(ExitStatus, AFailedTaskEndsTheRunWithStatusOne)
{
    core::ExitStatus::reset();
    EXPECT_EQ(core::ExitStatus::ofRun(0), 0);
    core::ExitStatus::setFailed();
    EXPECT_EQ(core::ExitStatus::current(), 1);
    EXPECT_EQ(core::ExitStatus::ofRun(0), 1);
}

TEST_F(ExitStatus, ATasksOwnResultWinsOverTheStatusItsWorkSet)
{
    core::ExitStatus::reset();
    EXPECT_EQ(core::ExitStatus::ofRun(1), 1);
    core::ExitStatus::set(1);
    EXPECT_EQ(core::ExitStatus::ofRun(2), 2);
    core::ExitStatus::reset();
    EXPECT_EQ(core::ExitStatus::ofRun(0), 0);
}

} // namespace
