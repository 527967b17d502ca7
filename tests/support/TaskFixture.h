#pragma once

#include "support/TempProgramFolder.h"
#include "support/TestDatabase.h"
#include "ui/ScriptedAnswerer.h"

#include <gtest/gtest.h>

#include <memory>

namespace testing_support {

// A program folder with an audio and an administrative database and the
// BaseAudio.ini / BaseAdm.ini that point the connection module at them, for
// running a task's windows in this process or the real program there. Every
// message box is recorded; a terminated run is cleared before and after.
class TaskFixture : public ::testing::Test {
public:
    void SetUp() override;
    void TearDown() override;

    TempProgramFolder folder;
    std::unique_ptr<TestDatabase> audio;
    std::unique_ptr<TestDatabase> adm;
    std::unique_ptr<ui::ScriptedAnswerer> answers;
};

} // namespace testing_support
