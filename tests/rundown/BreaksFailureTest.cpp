#include "RundownFixture.h"

#include "fb/Client.h"
#include "ui/Application.h"
#include "core/Clock.h"

#include <QDateTime>
#include <QFile>

namespace {

const QDateTime beforeTheDay(QDate(2026, 12, 10), QTime(9, 0));

// A database error halfway through the lines: the deletions and the rows
// posted before it stay, the day file stays for the next run, status 1.
TEST_F(RundownFixture, DatabaseErrorHalfwayKeepsRowsBeforeItAndTheDayFile)
{
    addBreaks({"2026-12-14|08:00|00:01:00", "2026-12-13|08:00|00:01:00"});
    audio->execute("ALTER TABLE TB_BREAK ADD CONSTRAINT CK_NO_1300 CHECK (BREAK_BREAK IS NULL OR BREAK_BREAK <> '13:00')");
    core::Clock::set(beforeTheDay);
    folder.write("txt/DataRoteiro.txt", "14/12/2026\r\n");
    const QByteArray lines = "10:00       01:00\r\n11:00       01:00\r\n12:00       01:00\r\n"
                             "13:00       01:00\r\n14:00       01:00\r\n";
    folder.write("txt/1412.txt", lines);

    runBreaks();

    EXPECT_EQ(breaks(), (std::vector<std::string>{"2026-12-13|08:00|00:01:00", "2026-12-14|10:00|00:01:00",
                                                  "2026-12-14|11:00|00:01:00", "2026-12-14|12:00|00:01:00"}));
    EXPECT_EQ(folder.read("txt/1412.txt"), lines);
    EXPECT_FALSE(folder.exists("txt/DataRoteiro.txt"));
    EXPECT_EQ(ui::Application::exitStatus(), 1);
    ASSERT_EQ(answers->boxes().size(), 1);
    EXPECT_TRUE(answers->boxes()[0].text.contains("CK_NO_1300")) << answers->boxes()[0].text.toStdString();
}

// A date file of several megabytes: a short error box, nothing touched.
TEST_F(RundownFixture, HugeDateFileIsNamedShortly)
{
    addBreaks({"2026-12-14|08:00|00:01:00"});
    core::Clock::set(beforeTheDay);
    folder.write("txt/DataRoteiro.txt", "14/12/2026" + QByteArray(4 << 20, '7'));
    folder.write("txt/1412.txt", "10:00       01:00\r\n");

    runBreaks();

    EXPECT_EQ(breaks(), std::vector<std::string>{"2026-12-14|08:00|00:01:00"});
    EXPECT_TRUE(folder.exists("txt/1412.txt"));
    EXPECT_EQ(ui::Application::exitStatus(), 1);
    ASSERT_EQ(answers->boxes().size(), 1);
    EXPECT_TRUE(answers->texts()[0].startsWith("'14/12/20267777")) << answers->texts()[0].toStdString();
    EXPECT_LT(answers->texts()[0].size(), 100);
}

// Blanks and line ends around the date do no harm, however many.
TEST_F(RundownFixture, HugeDateFileOfBlanksAroundTheDateIsTheDate)
{
    core::Clock::set(beforeTheDay);
    folder.write("txt/DataRoteiro.txt", QByteArray(1 << 20, ' ') + "14/12/2026" + QByteArray(3 << 20, '\n'));
    folder.write("txt/1412.txt", "10:00       01:00\r\n");

    runBreaks();

    EXPECT_EQ(breaks(), std::vector<std::string>{"2026-12-14|10:00|00:01:00"});
    EXPECT_EQ(ui::Application::exitStatus(), 0);
    EXPECT_TRUE(answers->texts().isEmpty());
}

// TB_BREAK without a column the module declares: opening fails at creation
// and again at the first use, before anything is deleted.
TEST_F(RundownFixture, TableThatCannotOpenStopsBeforeAnyDeletion)
{
    audio->execute("ALTER TABLE TB_BREAK DROP BREAK_SEGUNDOS");
    addBreaks({"2026-12-14|08:00|00:01:00", "2026-12-13|08:00|00:01:00"});
    core::Clock::set(QDateTime(QDate(2026, 12, 14), QTime(7, 0)));
    folder.write("txt/DataRoteiro.txt", "14/12/2026");
    folder.write("txt/1412.txt", "10:00       01:00\r\n");

    runBreaks();

    EXPECT_EQ(audio->rows("SELECT BREAK_DATA, BREAK_BREAK FROM TB_BREAK").size(), 2);
    EXPECT_TRUE(folder.exists("txt/1412.txt"));
    EXPECT_EQ(ui::Application::exitStatus(), 1);
    ASSERT_EQ(answers->boxes().size(), 2);
    for (const QString& text : answers->texts())
        EXPECT_TRUE(text.contains("BREAK_SEGUNDOS")) << text.toStdString();
}

// The day file is read as a whole before the day's breaks are deleted: one
// that cannot be read leaves every break where it was.
TEST_F(RundownFixture, UnreadableDayFileIsAnErrorAndDeletesNothing)
{
    addBreaks({"2026-12-14|08:00|00:01:00", "2026-12-14|10:00|00:02:00", "2026-12-13|08:00|00:01:00"});
    core::Clock::set(beforeTheDay);
    folder.write("txt/DataRoteiro.txt", "14/12/2026");
    folder.write("txt/1412.txt", "10:00       01:00\r\n");
    QFile::setPermissions(folder.file("txt/1412.txt"), QFileDevice::WriteOwner);
    if (QFile file(folder.file("txt/1412.txt")); file.open(QIODevice::ReadOnly)) {
        // A user who reads everything still cannot read this process's memory at offset 0.
        QFile::remove(folder.file("txt/1412.txt"));
        ASSERT_TRUE(QFile::link("/proc/self/mem", folder.file("txt/1412.txt")));
    }

    runBreaks();

    EXPECT_EQ(breaks(), (std::vector<std::string>{"2026-12-13|08:00|00:01:00", "2026-12-14|08:00|00:01:00",
                                                  "2026-12-14|10:00|00:02:00"}));
    EXPECT_TRUE(folder.exists("txt/1412.txt"));
    EXPECT_EQ(ui::Application::exitStatus(), 1);
    ASSERT_EQ(answers->boxes().size(), 1);
    EXPECT_TRUE(answers->texts()[0].contains("Não foi possível ler o arquivo")) << answers->texts()[0].toStdString();
    EXPECT_TRUE(answers->texts()[0].contains("1412.txt"));
}

// Another program holds a lock on a break of an earlier day: the purge of
// the earlier days fails, and the deletion of today's breaks before it goes
// back with it. The evening stays, nothing is imported, the files wait for
// the next run.
TEST_F(RundownFixture, LockedEarlierBreakUndoesTodaysDeletionToo)
{
    addBreaks({"2026-12-14|08:00|00:01:00", "2026-12-14|18:00|00:01:00", "2026-12-14|21:00|00:02:00",
               "2026-12-13|08:00|00:01:00"});
    core::Clock::set(QDateTime(QDate(2026, 12, 14), QTime(14, 37, 59)));
    folder.write("txt/DataRoteiro.txt", "14/12/2026");
    const QByteArray lines = "16:00       01:00\r\n19:00       01:00\r\n";
    folder.write("txt/1412.txt", lines);

    // A second attachment to the same file, as another program of the suite
    // would hold it: its update of yesterday's break stays uncommitted.
    fb::Status status;
    fb::Ref<Firebird::IAttachment> other(fb::attachDatabase(audio->location(), fb::ConnectParams()));
    fb::Ref<Firebird::ITransaction> holding(other->startTransaction(&status, 0, nullptr));
    const QByteArray update = "UPDATE TB_BREAK SET BREAK_DURACAO = '00:09:00' WHERE BREAK_DATA < '2026-12-14'";
    other->execute(&status, holding.get(), 0, update.constData(), 1, nullptr, nullptr, nullptr, nullptr);

    runBreaks();

    holding.finish([&status](Firebird::ITransaction* transaction) { transaction->rollback(&status); });
    other.finish([&status](Firebird::IAttachment* attachment) { attachment->detach(&status); });
    EXPECT_EQ(breaks(), (std::vector<std::string>{"2026-12-13|08:00|00:01:00", "2026-12-14|08:00|00:01:00",
                                                  "2026-12-14|18:00|00:01:00", "2026-12-14|21:00|00:02:00"}));
    EXPECT_EQ(folder.read("txt/1412.txt"), lines);
    EXPECT_FALSE(folder.exists("txt/DataRoteiro.txt"));
    EXPECT_EQ(ui::Application::exitStatus(), 1);
    ASSERT_EQ(answers->boxes().size(), 1);
    EXPECT_EQ(answers->boxes()[0].icon, ui::MessageBox::Icon::Error);
    EXPECT_TRUE(answers->texts()[0].contains("update conflicts with concurrent update")) << answers->texts()[0].toStdString();
}

} // namespace
