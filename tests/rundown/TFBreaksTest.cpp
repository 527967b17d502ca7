#include "RundownFixture.h"

#include "db/TDMBanco.h"
#include "fb/Table.h"
#include "rundown/TDM_Breaks.h"
#include "rundown/TFBreaks.h"
#include "support/NamedCase.h"
#include "ui/Animation.h"
#include "ui/Application.h"
#include "core/Clock.h"

#include <QDateTime>
#include <QTimer>
#include <QWindow>

namespace {

const QDate day(2026, 12, 14);

// Breaks in the database before every case: the day itself around the
// boundary of 15:37, the days before and the day after.
const std::vector<std::string> before = {
    "2026-12-14|08:00|00:01:00", "2026-12-14|15:36|00:01:00", "2026-12-14|15:37|00:01:00",
    "2026-12-14|22:00|00:01:00", "2026-12-13|10:00|00:01:00", "2026-12-01|10:00|00:01:00",
    "2026-12-15|10:00|00:01:00",
};

// Lines of a day file: break time in columns 1-5, duration in 13-17.
const QByteArray dayLines = "09:00  xxxxx02:30  tail\r\n"
                            "15:36       00:45\r\n"
                            "15:37       03:00\r\n"
                            "21:15       01:10\r\n";

struct BreaksCase : testing_support::NamedCase {
    QDateTime now;
    QByteArray dateFile; // content of txt/DataRoteiro.txt; null: no such file
    QByteArray dayFile;  // content of txt/1412.txt; null: no such file
    std::vector<std::string> after;
    bool dayFileStays = false;
    int status = 0;
    const char* errorText = nullptr; // part of the one error box, if any
    const char* dateFileName = "txt/DataRoteiro.txt";
    const char* dayFileName = "txt/1412.txt";
};

class BreaksRun : public RundownFixture, public ::testing::WithParamInterface<BreaksCase> {};

TEST_P(BreaksRun, ReplacesTheDaysBreaksFromItsFiles)
{
    const BreaksCase& c = GetParam();
    addBreaks(before);
    core::Clock::set(c.now);
    if (!c.dateFile.isNull())
        folder.write(c.dateFileName, c.dateFile);
    if (!c.dayFile.isNull())
        folder.write(c.dayFileName, c.dayFile);

    runBreaks();

    std::vector<std::string> expected = c.after;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(breaks(), expected);
    EXPECT_FALSE(folder.exists(c.dateFileName)) << "the date file is consumed in every case";
    if (!c.dayFile.isNull()) {
        EXPECT_EQ(folder.exists(c.dayFileName), c.dayFileStays);
    }
    EXPECT_EQ(ui::Application::exitStatus(), c.status);
    EXPECT_TRUE(ui::Application::terminated()) << "the run ends by itself";
    if (c.errorText) {
        ASSERT_EQ(answers->boxes().size(), 1);
        EXPECT_EQ(answers->boxes()[0].icon, ui::MessageBox::Icon::Error);
        EXPECT_TRUE(answers->boxes()[0].text.contains(QString::fromUtf8(c.errorText)))
            << answers->boxes()[0].text.toStdString();
    } else {
        EXPECT_TRUE(answers->texts().isEmpty()) << answers->texts().join('\n').toStdString();
    }
}

const QDateTime at1437(day, QTime(14, 37, 59));

INSTANTIATE_TEST_SUITE_P(
    Cases, BreaksRun,
    ::testing::Values(
        // The date file holds a later day: every break of that day goes, every line comes.
        BreaksCase{"LaterDay", QDateTime(QDate(2026, 12, 10), QTime(14, 37, 59)), "14/12/2026\r\n", dayLines,
                   {"2026-12-13|10:00|00:01:00", "2026-12-01|10:00|00:01:00", "2026-12-15|10:00|00:01:00",
                    "2026-12-14|09:00|00:02:30", "2026-12-14|15:36|00:00:45", "2026-12-14|15:37|00:03:00",
                    "2026-12-14|21:15|00:01:10"}},
        // Today at 14:37:59: from 15:37 on replaced, earlier days purged.
        BreaksCase{"TodayAt143759", at1437, "14/12/2026", dayLines,
                   {"2026-12-14|08:00|00:01:00", "2026-12-14|15:36|00:01:00", "2026-12-15|10:00|00:01:00",
                    "2026-12-14|15:37|00:03:00", "2026-12-14|21:15|00:01:10"}},
        // An earlier day: same boundary, other days untouched.
        BreaksCase{"EarlierDay", QDateTime(QDate(2026, 12, 16), QTime(14, 37, 59)), " \t14/12/2026 \r\n\r\n", dayLines,
                   {"2026-12-14|08:00|00:01:00", "2026-12-14|15:36|00:01:00", "2026-12-13|10:00|00:01:00",
                    "2026-12-01|10:00|00:01:00", "2026-12-15|10:00|00:01:00", "2026-12-14|15:37|00:03:00",
                    "2026-12-14|21:15|00:01:10"}},
        // In the last hour of today the boundary lies after every break: the
        // day stays as it is, earlier days are purged, the file is consumed.
        BreaksCase{"TodayAt2310", QDateTime(day, QTime(23, 10)), "14/12/2026", dayLines,
                   {"2026-12-14|08:00|00:01:00", "2026-12-14|15:36|00:01:00", "2026-12-14|15:37|00:01:00",
                    "2026-12-14|22:00|00:01:00", "2026-12-15|10:00|00:01:00"}},
        BreaksCase{"EarlierDayAt2359", QDateTime(QDate(2026, 12, 15), QTime(23, 59, 59)), "14/12/2026", dayLines,
                   before},
        // Just before the hour turns: the boundary is 23:59, not 24:00.
        BreaksCase{"TodayAt2259", QDateTime(day, QTime(22, 59, 59)), "14/12/2026",
                   "22:00       01:00\r\n23:58       01:00\r\n23:59       02:00\r\n",
                   {"2026-12-14|08:00|00:01:00", "2026-12-14|15:36|00:01:00", "2026-12-14|15:37|00:01:00",
                    "2026-12-14|22:00|00:01:00", "2026-12-15|10:00|00:01:00", "2026-12-14|23:59|00:02:00"}},
        // An empty line ends the import; the file goes all the same.
        BreaksCase{"EmptyLineEndsTheImport", at1437, "14/12/2026",
                   "16:00       01:00\r\n\r\n17:00       01:00\r\n",
                   {"2026-12-14|08:00|00:01:00", "2026-12-14|15:36|00:01:00", "2026-12-15|10:00|00:01:00",
                    "2026-12-14|16:00|00:01:00"}},
        // So does a line starting with Ctrl-Z; a line of blanks is no empty line.
        BreaksCase{"CtrlZEndsTheFile", QDateTime(QDate(2026, 12, 1), QTime(9, 0)), "14/12/2026",
                   "16:00       01:00\r\n        \r\n\x1a\r\n17:00       01:00\r\n",
                   {"2026-12-13|10:00|00:01:00", "2026-12-01|10:00|00:01:00", "2026-12-15|10:00|00:01:00",
                    "2026-12-14|16:00|00:01:00", "2026-12-14|<null>|00:"}},
        // Blank break time: less than any boundary, so skipped for today.
        BreaksCase{"BlankKeySkippedForToday", at1437, "14/12/2026", "            02:00\r\n16:00       01:00",
                   {"2026-12-14|08:00|00:01:00", "2026-12-14|15:36|00:01:00", "2026-12-15|10:00|00:01:00",
                    "2026-12-14|16:00|00:01:00"}},
        // Short lines, a last line without CR LF, lone LF, letters, duplicates.
        BreaksCase{"LinesAsTheyCome", QDateTime(QDate(2026, 12, 1), QTime(9, 0)), "14/12/2026",
                   "08:00\r\n08:00 xxxxxx\r\nab:cd       zz\n10:00       05:00\r\n10:00       05:00\r\n"
                   "11:00       0",
                   {"2026-12-13|10:00|00:01:00", "2026-12-01|10:00|00:01:00", "2026-12-15|10:00|00:01:00",
                    "2026-12-14|08:00|00:", "2026-12-14|08:00|00:", "2026-12-14|ab:cd|00:zz",
                    "2026-12-14|10:00|00:05:00", "2026-12-14|10:00|00:05:00", "2026-12-14|11:00|00:0"}},
        // CR, LF and CR LF each end a line, in any mix; a CR right after a CR is an empty line.
        BreaksCase{"LoneCrLineEnds", QDateTime(QDate(2026, 12, 1), QTime(9, 0)), "14/12/2026",
                   "08:00       01:00\r09:00       02:00\r10:00       03:00\r",
                   {"2026-12-13|10:00|00:01:00", "2026-12-01|10:00|00:01:00", "2026-12-15|10:00|00:01:00",
                    "2026-12-14|08:00|00:01:00", "2026-12-14|09:00|00:02:00", "2026-12-14|10:00|00:03:00"}},
        BreaksCase{"MixedLineEnds", QDateTime(QDate(2026, 12, 1), QTime(9, 0)), "14/12/2026",
                   "08:00       01:00\r\n09:00       02:00\n10:00       03:00\r11:00       04:00\r\r12:00       05:00\r",
                   {"2026-12-13|10:00|00:01:00", "2026-12-01|10:00|00:01:00", "2026-12-15|10:00|00:01:00",
                    "2026-12-14|08:00|00:01:00", "2026-12-14|09:00|00:02:00", "2026-12-14|10:00|00:03:00",
                    "2026-12-14|11:00|00:04:00"}},
        // Bytes are stored as they are; control characters at the ends of a column go.
        BreaksCase{"BinaryBytes", QDateTime(QDate(2026, 12, 1), QTime(9, 0)), "14/12/2026",
                   QByteArray("\x01\xff\xfe\x7f\x00zzzzzz\x02\xe9\xe7:\x80\x05\x00tail\r\n", 24),
                   {"2026-12-13|10:00|00:01:00", "2026-12-01|10:00|00:01:00", "2026-12-15|10:00|00:01:00",
                    "2026-12-14|\xff\xfe\x7f|00:\xe9\xe7:\x80"}},
        // A line of 100,000 characters.
        BreaksCase{"VeryLongLine", QDateTime(QDate(2026, 12, 1), QTime(9, 0)), "14/12/2026",
                   "08:00       02:30" + QByteArray(100000, 'x') + "\r\n09:00       01:00\r\n",
                   {"2026-12-13|10:00|00:01:00", "2026-12-01|10:00|00:01:00", "2026-12-15|10:00|00:01:00",
                    "2026-12-14|08:00|00:02:30", "2026-12-14|09:00|00:01:00"}},
        // An empty day file: the deletions happen, the file goes.
        BreaksCase{"EmptyDayFile", at1437, "14/12/2026", "",
                   {"2026-12-14|08:00|00:01:00", "2026-12-14|15:36|00:01:00", "2026-12-15|10:00|00:01:00"}},
        // Names in other letter cases are the same files.
        BreaksCase{"NamesInOtherCase", at1437, "14/12/2026", "16:00       01:00",
                   {"2026-12-14|08:00|00:01:00", "2026-12-14|15:36|00:01:00", "2026-12-15|10:00|00:01:00",
                    "2026-12-14|16:00|00:01:00"},
                   false, 0, nullptr, "TXT/DATAROTEIRO.TXT", "TXT/1412.TXT"},
        // No date file: nothing happens and the day file stays.
        BreaksCase{"NoDateFile", at1437, QByteArray(), dayLines, before, true},
        // No day file: the date file goes, nothing else happens.
        BreaksCase{"NoDayFile", at1437, "14/12/2026", QByteArray(), before},
        // A text that is no date: its error box, status 1, database and day file untouched.
        BreaksCase{"DateWithOtherSeparators", at1437, "14-12-2026", dayLines, before, true, 1,
                   "'14-12-2026' não é uma data válida"},
        BreaksCase{"NoSuchDay", at1437, "14/13/2026", dayLines, before, true, 1, "'14/13/2026' não é uma data válida",
                   "txt/DataRoteiro.txt", "txt/1413.txt"},
        BreaksCase{"SecondLine", at1437, "14/12/2026\r\n15/12/2026\r\n", dayLines, before, true, 1,
                   "'14/12/2026  15/12/2026' não é uma data válida"},
        BreaksCase{"ShortText", at1437, "14/1", dayLines, before, true, 1, "'14/1' não é uma data válida"},
        BreaksCase{"EmptyDateFile", at1437, "\r\n", dayLines, before, true, 1, "'' não é uma data válida"}),
    testing_support::CaseName());

// A small fixed window on top of the others, its animation playing from the show on.
TEST_F(RundownFixture, BreaksWindowIsSmallOnTopAndAnimated)
{
    TDMBanco banco;
    TDM_Breaks breaks(banco);
    TFBreaks window(&breaks);
    EXPECT_EQ(window.windowTitle(), "Enviando Roteiro Comercial");
    EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_LE(window.width(), 400);
    ASSERT_EQ(window.findChild<ui::Animation*>("Animate1"), window.Animate1);
    EXPECT_FALSE(window.Animate1->isActive());
    window.show();
    EXPECT_TRUE(window.Animate1->isActive());
    EXPECT_EQ(window.Animate1->frame(), 1);
}

// The work runs with the window already on the screen, its animation playing.
TEST_F(RundownFixture, BreaksWorksWithTheWindowOnScreen)
{
    folder.write("txt/DataRoteiro.txt", "no date");
    TDMBanco banco;
    TDM_Breaks breaks(banco);
    TFBreaks window(&breaks);
    bool onScreen = false, animating = false;
    answers->onShow([&](const ui::MessageBox&) {
        onScreen = window.windowHandle() && window.windowHandle()->isVisible();
        animating = window.Animate1->isActive();
    });
    window.show();
    ASSERT_EQ(answers->boxes().size(), 1);
    EXPECT_TRUE(onScreen);
    EXPECT_TRUE(animating);
}

// Between lines the event loop is let through (paint and timers), so the
// animation moves during a long import.
TEST_F(RundownFixture, BreaksLetsTheEventLoopThroughBetweenLines)
{
    core::Clock::set(QDateTime(QDate(2026, 12, 1), QTime(9, 0)));
    folder.write("txt/DataRoteiro.txt", "14/12/2026");
    QByteArray lines;
    for (int i = 0; i < 200; ++i)
        lines += "10:00       01:00\r\n";
    folder.write("txt/1412.txt", lines);
    TDMBanco banco;
    TDM_Breaks breaks(banco);
    TFBreaks window(&breaks);
    int rowsWhenTimerRan = -1;
    QTimer::singleShot(0, &window, [&] { rowsWhenTimerRan = breaks.TB_Break->fetchedRows(); });
    window.show();
    EXPECT_GT(rowsWhenTimerRan, 0);
    EXPECT_LT(rowsWhenTimerRan, 200);
}

} // namespace
