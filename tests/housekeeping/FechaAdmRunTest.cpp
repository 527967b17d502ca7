#include "AdminNameLock.h"
#include "SleepingCopies.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

namespace {

// The FECHAADM run of the real program: the administration program's
// processes end, others live, and the run itself ends normally with status 0
// even when the program's own file carries the administration program's name.
TEST(FechaAdmRunTest, RunEndsTheAdministrationProgramAndExitsWithZero)
{
    const AdminNameLock lock;
    ASSERT_TRUE(lock.held());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString renamedCopy = dir.filePath(QStringLiteral("self/SonavexComercial.exe"));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("self"))));
    ASSERT_TRUE(QFile::copy(QStringLiteral(SONAVEX_EXE), renamedCopy));

    for (const QString& program : {QStringLiteral(SONAVEX_EXE), renamedCopy}) {
        SCOPED_TRACE(program.toStdString());
        SleepingCopies children;
        const QString admin = dir.filePath(QStringLiteral("SonavexComercial.exe"));
        const QString other = dir.filePath(QStringLiteral("SonavexComercialX.exe"));
        ASSERT_TRUE(SleepingCopies::install(admin));
        ASSERT_TRUE(SleepingCopies::install(other));
        const pid_t adminPid = children.start(admin);
        const pid_t windowsPid = children.start(other, "C:\\Sonavex\\SonavexComercial.exe");
        const pid_t otherPid = children.start(other);
        ASSERT_GT(adminPid, 0);
        ASSERT_GT(windowsPid, 0);
        ASSERT_GT(otherPid, 0);

        QProcess run;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        run.setProcessEnvironment(environment);
        run.start(program, {QStringLiteral("FECHAADM")});
        ASSERT_TRUE(run.waitForStarted()) << run.errorString().toStdString();
        ASSERT_TRUE(run.waitForFinished(60 * 1000)) << run.errorString().toStdString();
        EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(run.exitCode(), 0);

        EXPECT_EQ(children.waitForEnd(adminPid), SIGKILL);
        EXPECT_EQ(children.waitForEnd(windowsPid), SIGKILL);
        EXPECT_EQ(children.terminate(otherPid), SIGTERM);
    }
}

} // namespace
