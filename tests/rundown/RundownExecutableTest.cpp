#include "RundownFixture.h"

#include <QDate>

namespace {

// The real program, with the real clock: days are chosen around today.
class RundownExecutable : public RundownFixture {
protected:
    testing_support::TempProgramFolder::RunResult run(const char* keyword)
    {
        auto result = folder.run({QString::fromLatin1(keyword)});
        EXPECT_TRUE(result.finished) << keyword << " ends by itself";
        return result;
    }
    static QString dayFileOf(const QDate& date) { return "txt/" + date.toString("ddMM") + ".txt"; }
};

TEST_F(RundownExecutable, BreaksImportsALaterDay)
{
    const QDate later = QDate::currentDate().addDays(3);
    addBreaks({row(later, "08:00", "00:01:00"), row(later.addDays(1), "08:00", "00:01:00")});
    folder.write("Txt/DataRoteiro.txt", dateText(later) + "\r\n");
    folder.write(dayFileOf(later), "06:00       02:00\r\n23:00       00:30");

    auto result = run("BREAKS");

    EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
    std::vector<std::string> expected = {row(later, "06:00", "00:02:00"), row(later, "23:00", "00:00:30"),
                                         row(later.addDays(1), "08:00", "00:01:00")};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(breaks(), expected);
    EXPECT_FALSE(folder.exists("Txt/DataRoteiro.txt"));
    EXPECT_FALSE(folder.exists(dayFileOf(later)));
}

TEST_F(RundownExecutable, BreaksWithABadDateFailsWithStatusOne)
{
    addBreaks({row(QDate::currentDate(), "08:00", "00:01:00")});
    folder.write("txt/DataRoteiro.txt", "amanhã");

    auto result = run("BREAKS");

    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.errors.contains("não é uma data válida")) << result.errors.toStdString();
    EXPECT_EQ(breaks().size(), 1u);
}

TEST_F(RundownExecutable, AutomaticImportsTodayAndLeavesTheDateFile)
{
    const QDate today = QDate::currentDate();
    addBreaks({row(today, "00:05", "00:01:00"), row(today.addDays(-1), "08:00", "00:01:00")});
    folder.write("txt/DataRoteiro.txt", dateText(today.addDays(1)));
    folder.write(dayFileOf(today), "00:01       02:00\r\n");

    auto result = run("BREAKROTEIROAUTOMATICO");

    EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
    std::vector<std::string> expected = {row(today, "00:01", "00:02:00"), row(today.addDays(-1), "08:00", "00:01:00")};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(breaks(), expected);
    EXPECT_TRUE(folder.exists("txt/DataRoteiro.txt"));
    EXPECT_FALSE(folder.exists(dayFileOf(today)));
}

TEST_F(RundownExecutable, AutomaticFailingHalfwayEndsWithStatusOne)
{
    const QDate today = QDate::currentDate();
    audio->execute("ALTER TABLE TB_BREAK ADD CONSTRAINT CK_NO_1300 CHECK (BREAK_BREAK IS NULL OR BREAK_BREAK <> '13:00')");
    folder.write(dayFileOf(today), "12:00       01:00\r\n13:00       01:00\r\n");

    auto result = run("BREAKROTEIROAUTOMATICO");

    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.errors.contains("CK_NO_1300")) << result.errors.toStdString();
    EXPECT_EQ(breaks(), std::vector<std::string>{row(today, "12:00", "00:01:00")});
    EXPECT_TRUE(folder.exists(dayFileOf(today)));
}

} // namespace
