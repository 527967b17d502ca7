#include "housekeeping/TFrmPrioridade.h"

#include "AdminNameLock.h"
#include "SleepingCopies.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

#include <unistd.h>

namespace {

// Other test programs may run beside this one and close processes by name.
// Where a process must survive a call while its file name matches a common
// name, the name is made unique to this run.
QString uniqueName(const char* stem)
{
    return QStringLiteral("%1-%2.exe").arg(QLatin1String(stem)).arg(::getpid());
}

class FinalizaProcessoTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString path(const QString& relative) const { return m_dir.filePath(relative); }

    // Installs a sleeping copy at the relative path and starts it.
    pid_t startCopy(const QString& relative, const QByteArray& argv0 = {})
    {
        const QString file = path(relative);
        if (!QFileInfo::exists(file) && !SleepingCopies::install(file))
            return -1;
        return m_children.start(file, argv0);
    }

    static void finaliza(const QString& name)
    {
        TFrmPrioridade holder;
        holder.FinalizaProcesso(name);
    }

    // Killed children must end by SIGKILL; the others must still be alive
    // and nothing may have been sent to them. The killed ones are reaped
    // first, so a wrong kill of the others has been sent by then too.
    void expectEnded(const QList<pid_t>& killed, const QList<pid_t>& alive)
    {
        for (pid_t pid : killed)
            EXPECT_EQ(m_children.waitForEnd(pid), SIGKILL) << "process " << pid << " was not killed";
        for (pid_t pid : alive)
            EXPECT_EQ(m_children.terminate(pid), SIGTERM) << "process " << pid << " was killed";
    }

    QTemporaryDir m_dir;
    SleepingCopies m_children; // kills and reaps leftovers when the test ends
};

TEST_F(FinalizaProcessoTest, EndsEveryCopyOfTheNameInAnyLetterCase)
{
    const struct
    {
        const char* fileName;
        bool killed;
    } copies[] = {
        {"SonavexComercial.exe", true},
        {"SONAVEXCOMERCIAL.EXE", true},
        {"other/sonavexcomercial.exe", true},
        {"SonavexComercialX.exe", false},
        {"XSonavexComercial.exe", false},
        {"SonavexComercial.ex", false},
    };
    const AdminNameLock lock;
    ASSERT_TRUE(lock.held());
    QList<pid_t> killed, alive;
    for (const auto& copy : copies) {
        const pid_t pid = startCopy(QString::fromUtf8(copy.fileName));
        ASSERT_GT(pid, 0) << copy.fileName;
        (copy.killed ? killed : alive).append(pid);
    }
    // Two instances from the same file both end.
    const pid_t second = startCopy(QStringLiteral("SonavexComercial.exe"));
    ASSERT_GT(second, 0);
    killed.append(second);

    finaliza(QStringLiteral("SonavexComercial.exe"));
    expectEnded(killed, alive);
}

// A Windows program run through a compatibility layer: the running file is
// the layer's loader, the Windows path is the first argument.
TEST_F(FinalizaProcessoTest, MatchesTheWindowsPathOfTheFirstArgument)
{
    const QString program = uniqueName("SonavexWin");
    const QString loader = uniqueName("preloader");
    const QByteArray argv0 = QFile::encodeName(QStringLiteral("C:\\Program Files\\Sonavex\\") + program);
    const struct
    {
        QString name;
        bool killed;
    } cases[] = {
        {program, true},
        {program.toUpper(), true},
        {QStringLiteral("C:\\Program Files\\Sonavex\\") + program, true},
        {QStringLiteral("c:\\PROGRAM FILES\\sonavex\\") + program.toUpper(), true},
        {loader, true},                                                     // the running file counts too
        {QStringLiteral("D:\\Program Files\\Sonavex\\") + program, false},  // another folder
        {QStringLiteral("Program Files\\Sonavex\\") + program, false},      // a folder, not the whole path
        {QStringLiteral("C:\\Program Files\\Sonavex"), false},              // the folder alone
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const pid_t pid = startCopy(loader, argv0);
        ASSERT_GT(pid, 0);
        finaliza(c.name);
        if (c.killed)
            expectEnded({pid}, {});
        else
            expectEnded({}, {pid});
    }
}

TEST_F(FinalizaProcessoTest, NameWithFolderEndsOnlyTheProcessOfThatPath)
{
    const QString name = uniqueName("SonavexFolder");
    const QString inA = QFileInfo(path(QStringLiteral("a/") + name)).absoluteFilePath();
    const QString inB = path(QStringLiteral("b/") + name);
    ASSERT_TRUE(SleepingCopies::install(inA));
    const QString canonicalA = QFileInfo(inA).canonicalFilePath();
    const struct
    {
        QString name;
        bool killedA;
    } cases[] = {
        {canonicalA, true},
        {canonicalA.toUpper(), true},
        {QFileInfo(canonicalA).path() + QStringLiteral("/../a/") + name, false}, // the path as written, not resolved
        {QFileInfo(canonicalA).path() + QLatin1Char('/'), false},
        {QStringLiteral("a/") + name, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const pid_t a = startCopy(QStringLiteral("a/") + name, "started-from-a");
        const pid_t b = startCopy(QStringLiteral("b/") + name, "started-from-b");
        ASSERT_GT(a, 0);
        ASSERT_GT(b, 0);
        finaliza(c.name);
        if (c.killedA)
            expectEnded({a}, {b});
        else
            expectEnded({}, {a, b});
    }
}

TEST_F(FinalizaProcessoTest, ProgramRemovedWhileRunningIsStillEnded)
{
    const QString name = uniqueName("SonavexRemoved");
    const QString file = path(name);
    ASSERT_TRUE(SleepingCopies::install(file));
    const QString canonical = QFileInfo(file).canonicalFilePath();
    for (const QString& closeName : {canonical, name}) {
        SCOPED_TRACE(closeName.toStdString());
        ASSERT_TRUE(QFileInfo::exists(file) || SleepingCopies::install(file));
        const pid_t pid = m_children.start(file, "no-name-here");
        ASSERT_GT(pid, 0);
        ASSERT_TRUE(QFile::remove(file));
        finaliza(closeName);
        expectEnded({pid}, {});
    }
}

TEST_F(FinalizaProcessoTest, NamesThatMatchNothingHaveNoEffect)
{
    const QString name = uniqueName("SonavexBystander");
    const pid_t bystander = startCopy(name, QFile::encodeName(QStringLiteral("C:\\Sonavex\\") + name));
    ASSERT_GT(bystander, 0);
    for (const QString& closeName : {QString(), uniqueName("SonavexAbsent"), QStringLiteral("\\"),
                                     QStringLiteral(":"), QStringLiteral("/"), QStringLiteral("C:\\Sonavex\\")}) {
        SCOPED_TRACE(closeName.toStdString());
        finaliza(closeName);
    }
    expectEnded({}, {bystander});
}

TEST_F(FinalizaProcessoTest, HolderStaysHiddenAndShowsNothing)
{
    TFrmPrioridade holder;
    EXPECT_EQ(holder.objectName(), QStringLiteral("TFrmPrioridade"));
    holder.FinalizaProcesso(uniqueName("SonavexAbsent"));
    EXPECT_FALSE(holder.isVisible());
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_FALSE(window->isVisible()) << window->objectName().toStdString();
}

} // namespace
