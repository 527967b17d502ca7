#include "RundownFixture.h"

#include "db/TDMBanco.h"
#include "rundown/TDM_Breaks.h"
#include "rundown/TFBreakRoteiroAutomatico.h"
#include "support/NamedCase.h"
#include "ui/Application.h"
#include "core/Clock.h"

#include <QDateTime>
#include <QTest>
#include <algorithm>

namespace {

const QDateTime morning(QDate(2026, 12, 14), QTime(9, 30));

const std::vector<std::string> before = {
    "2026-12-14|08:00|00:01:00", "2026-12-14|20:00|00:01:00", "2026-12-13|10:00|00:01:00",
    "2026-12-15|10:00|00:01:00",
};

struct AutomaticCase : testing_support::NamedCase {
    const char* dayFileName; // nullptr: no day file
    QByteArray dayFile;
    std::vector<std::string> after;
    bool dayFileStays;
};

class AutomaticRun : public RundownFixture, public ::testing::WithParamInterface<AutomaticCase> {};

// Today's breaks are all replaced by the lines of today's file, times
// already past included; the date file of BREAKS is left alone.
TEST_P(AutomaticRun, ReplacesTodaysBreaks)
{
    const AutomaticCase& c = GetParam();
    addBreaks(before);
    core::Clock::set(morning);
    folder.write("txt/DataRoteiro.txt", "15/12/2026\r\n");
    if (c.dayFileName)
        folder.write(c.dayFileName, c.dayFile);

    runAutomatic();

    std::vector<std::string> expected = c.after;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(breaks(), expected);
    if (c.dayFileName) {
        EXPECT_EQ(folder.exists(c.dayFileName), c.dayFileStays);
    }
    EXPECT_EQ(folder.read("txt/DataRoteiro.txt"), "15/12/2026\r\n");
    EXPECT_EQ(ui::Application::exitStatus(), 0);
    EXPECT_TRUE(answers->texts().isEmpty()) << answers->texts().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AutomaticRun,
    ::testing::Values(
        AutomaticCase{"TodaysFile", "txt/1412.txt",
                      "06:00       02:00\r\n            01:00\r\n21:00       00:30\r\n\r\n22:00       00:30\r\n",
                      {"2026-12-13|10:00|00:01:00", "2026-12-14|06:00|00:02:00", "2026-12-14|21:00|00:00:30",
                       "2026-12-14|<null>|00:01:00", "2026-12-15|10:00|00:01:00"},
                      false},
        AutomaticCase{"TodaysFileInOtherCase", "txt/1412.TXT", "07:00       02:00",
                      {"2026-12-13|10:00|00:01:00", "2026-12-14|07:00|00:02:00", "2026-12-15|10:00|00:01:00"},
                      false},
        AutomaticCase{"EmptyFile", "txt/1412.txt", "", {"2026-12-13|10:00|00:01:00", "2026-12-15|10:00|00:01:00"},
                      false},
        AutomaticCase{"OnlyAnotherDaysFile", "txt/1512.txt", "07:00       02:00", before, true},
        AutomaticCase{"NoFileAtAll", nullptr, QByteArray(), before, true}),
    testing_support::CaseName());

// A database error halfway: the error box, then the window closes itself
// with status 1; a later activation starts nothing again.
TEST_F(RundownFixture, AutomaticRunFailingHalfwayEndsAndNeverStartsAgain)
{
    addBreaks(before);
    audio->execute("ALTER TABLE TB_BREAK ADD CONSTRAINT CK_NO_1300 CHECK (BREAK_BREAK IS NULL OR BREAK_BREAK <> '13:00')");
    core::Clock::set(morning);
    const QByteArray lines = "12:00       01:00\r\n13:00       01:00\r\n14:00       01:00\r\n";
    folder.write("txt/1412.txt", lines);
    {
        TDMBanco banco;
        TDM_Breaks breaks(banco);
        TFBreakRoteiroAutomatico window(&breaks);
        window.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 20000));
        EXPECT_EQ(ui::Application::exitStatus(), 1);
        ASSERT_EQ(answers->boxes().size(), 1);
        EXPECT_TRUE(answers->texts()[0].contains("CK_NO_1300")) << answers->texts()[0].toStdString();

        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QCoreApplication::processEvents();
        EXPECT_TRUE(window.isVisible()) << "a second activation does not run the work again";
        EXPECT_EQ(answers->boxes().size(), 1);
    }
    EXPECT_EQ(breaks(), (std::vector<std::string>{"2026-12-13|10:00|00:01:00", "2026-12-14|12:00|00:01:00",
                                                  "2026-12-15|10:00|00:01:00"}));
    EXPECT_EQ(folder.read("txt/1412.txt"), lines);
}

TEST_F(RundownFixture, AutomaticWindowShowsLittleMoreThanItsCaption)
{
    TDMBanco banco;
    TDM_Breaks breaks(banco);
    TFBreakRoteiroAutomatico window(&breaks);
    EXPECT_EQ(window.windowTitle(), "Finalizando processo...");
    EXPECT_LE(window.height(), 4);
    EXPECT_TRUE(window.findChildren<QWidget*>().isEmpty());
    EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowSystemMenuHint);
}

} // namespace
