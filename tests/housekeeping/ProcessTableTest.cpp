#include "housekeeping/ProcessTable.h"
#include "housekeeping/RunningProcess.h"

#include "SleepingCopies.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

namespace {

struct Seen
{
    QByteArray executablePath;
    QByteArray firstArgument;
};

QMap<pid_t, Seen> listAll(const housekeeping::ProcessTable& table, bool* available = nullptr)
{
    QMap<pid_t, Seen> seen;
    const bool ok = table.forEach([&](const housekeeping::RunningProcess& process) {
        seen.insert(process.pid(), {process.executablePath(), process.firstArgument()});
    });
    if (available)
        *available = ok;
    return seen;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

TEST(ProcessTableTest, MissingListingVisitsNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    bool available = true;
    EXPECT_TRUE(listAll(housekeeping::ProcessTable(dir.filePath("proc")), &available).isEmpty());
    EXPECT_FALSE(available);
}

// A folder laid out like /proc. The ids lie above any id the system hands
// out, so that nothing real could be reached through them.
TEST(ProcessTableTest, ReadsExecutableAndFirstArgumentOfEachProcessFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir root(dir.path());
    for (const char* folder : {"900000012", "900000013", "900000016", "self0", "0", "+900000017", "abc"})
        ASSERT_TRUE(root.mkdir(folder));
    ASSERT_TRUE(QFile::link("/opt/sonavex/SonavexComercial.exe", root.filePath("900000012/exe")));
    ASSERT_TRUE(writeFile(root.filePath("900000012/cmdline"),
                          QByteArray("C:\\Program Files\\Sonavex\\SonavexComercial.exe\0-x\0", 50)));
    ASSERT_TRUE(writeFile(root.filePath("900000013/cmdline"), {})); // a kernel thread: no exe, no arguments
    // Not a file removed while running (nothing runs it): the text stays whole.
    ASSERT_TRUE(QFile::link("/opt/sonavex/Old (deleted)", root.filePath("900000016/exe")));
    ASSERT_TRUE(writeFile(root.filePath("900000016/cmdline"), "no-terminator"));
    ASSERT_TRUE(writeFile(root.filePath("900000018"), "a file, not a process folder"));

    bool available = false;
    const QMap<pid_t, Seen> seen = listAll(housekeeping::ProcessTable(dir.path()), &available);
    EXPECT_TRUE(available);
    ASSERT_EQ(seen.keys(), (QList<pid_t>{900000012, 900000013, 900000016}));
    EXPECT_EQ(seen[900000012].executablePath, "/opt/sonavex/SonavexComercial.exe");
    EXPECT_EQ(seen[900000012].firstArgument, "C:\\Program Files\\Sonavex\\SonavexComercial.exe");
    EXPECT_EQ(seen[900000013].executablePath, "");
    EXPECT_EQ(seen[900000013].firstArgument, "");
    EXPECT_EQ(seen[900000016].executablePath, "/opt/sonavex/Old (deleted)");
    EXPECT_EQ(seen[900000016].firstArgument, "no-terminator");

    // A folder that is no process refuses the signal.
    housekeeping::ProcessTable(dir.path()).forEach([](const housekeeping::RunningProcess& process) { EXPECT_FALSE(process.kill()); });
}

TEST(ProcessTableTest, ListsARunningChildWithItsFileAndFirstArgument)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("Sonavex Table.exe");
    ASSERT_TRUE(SleepingCopies::install(path));
    SleepingCopies children;
    const QByteArray argv0 = "C:\\Program Files\\Sonavex\\Sonavex Table.exe";
    const pid_t pid = children.start(path, argv0);
    ASSERT_GT(pid, 0);

    const QMap<pid_t, Seen> seen = listAll(housekeeping::ProcessTable());
    ASSERT_TRUE(seen.contains(pid));
    EXPECT_EQ(seen[pid].executablePath, QFile::encodeName(QFileInfo(path).canonicalFilePath()));
    EXPECT_EQ(seen[pid].firstArgument, argv0);
    EXPECT_TRUE(seen.contains(::getpid()));
}

TEST(ProcessTableTest, ExecutableRemovedWhileRunningKeepsItsPath)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("SonavexRemoved.exe");
    ASSERT_TRUE(SleepingCopies::install(path));
    const QByteArray canonical = QFile::encodeName(QFileInfo(path).canonicalFilePath());
    SleepingCopies children;
    const pid_t pid = children.start(path);
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(QFile::remove(path));

    const QMap<pid_t, Seen> seen = listAll(housekeeping::ProcessTable());
    ASSERT_TRUE(seen.contains(pid));
    EXPECT_EQ(seen[pid].executablePath, canonical);
}

TEST(ProcessTableTest, KillEndsTheProcessWithSigkill)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("SonavexKill.exe");
    ASSERT_TRUE(SleepingCopies::install(path));
    SleepingCopies children;
    const pid_t pid = children.start(path);
    const pid_t bystander = children.start(path);
    ASSERT_GT(pid, 0);
    ASSERT_GT(bystander, 0);

    bool killed = false;
    housekeeping::ProcessTable().forEach([&](const housekeeping::RunningProcess& process) {
        if (process.pid() == pid)
            killed = process.kill();
    });
    EXPECT_TRUE(killed);
    EXPECT_EQ(children.waitForEnd(pid), SIGKILL);
    EXPECT_EQ(children.terminate(bystander), SIGTERM);
}

} // namespace
