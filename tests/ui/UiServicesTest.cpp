#include "ui/Application.h"
#include "ui/ScriptedAnswerer.h"
#include "ui/TaskWindow.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(StandardButtons, ReadInPortuguese)
{
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove('&'), QString("Sim"));
    EXPECT_EQ(box.button(QMessageBox::No)->text().remove('&'), QString("Não"));
    EXPECT_EQ(box.button(QMessageBox::Ok)->text().remove('&'), QString("OK"));
}

TEST(ErrorBox, EscapingExceptionIsShownWithItsTextAndTheProgramGoesOn)
{
    ui::ScriptedAnswerer answers;
    bool ok = ui::Application::guard([] { throw std::runtime_error("Falha de teste é mostrada"); });
    EXPECT_FALSE(ok);
    ASSERT_EQ(answers.boxes().size(), 1);
    EXPECT_EQ(answers.boxes()[0].text, QString("Falha de teste é mostrada"));
    EXPECT_EQ(answers.boxes()[0].icon, ui::MessageBox::Icon::Error);
    EXPECT_TRUE(ui::Application::guard([] {}));
    EXPECT_EQ(answers.boxes().size(), 1);
}

TEST(Questions, CarryTheirCaptionIconAndButtons)
{
    ui::ScriptedAnswerer answers;
    answers.queue(ui::MessageBox::Button::No);
    EXPECT_FALSE(ui::MessageService::confirm("Confirma?"));
    EXPECT_TRUE(ui::MessageService::confirm("De novo?")); // unqueued: the default, Yes
    const ui::MessageBox& box = answers.boxes()[0];
    EXPECT_EQ(box.caption, QString("Confirmação"));
    EXPECT_EQ(box.icon, ui::MessageBox::Icon::Question);
    EXPECT_EQ(box.buttons, (QList<ui::MessageBox::Button>{ui::MessageBox::Button::Yes, ui::MessageBox::Button::No}));
}

class CountingWindow : public ui::TaskWindow {
public:
    int shows = 0;
    int activations = 0;

protected:
    void onShow() override { ++shows; }
    void onFirstActivate() override { ++activations; }
};

TEST(TaskWindowEvents, FirstActivationRunsOnce)
{
    CountingWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::qWait(20);
    EXPECT_EQ(window.shows, 1);
    EXPECT_EQ(window.activations, 1);
    CountingWindow other;
    other.show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&other));
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(window.activations, 1);
}

} // namespace
