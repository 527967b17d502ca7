#include "support/TaskFixture.h"

#include "ui/Application.h"

namespace testing_support {

void TaskFixture::SetUp()
{
    ui::Application::clearTerminate();
    audio = std::make_unique<TestDatabase>(folder.file("audio.fdb"), TestDatabase::Kind::Audio);
    adm = std::make_unique<TestDatabase>(folder.file("adm.fdb"), TestDatabase::Kind::Adm);
    folder.writeIni("BaseAudio.ini", audio->location());
    folder.writeIni("BaseAdm.ini", adm->location());
    answers = std::make_unique<ui::ScriptedAnswerer>();
}

void TaskFixture::TearDown()
{
    answers.reset();
    ui::Application::clearTerminate();
}

} // namespace testing_support
