#include "SleepingCopies.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>

#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr int endBoundMs = 20 * 1000;

// The child's arguments as the system lists them, or empty while the
// system has none to show for it.
QByteArray commandLine(pid_t pid)
{
    QFile file(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {};
    return file.readAll();
}

// posix_spawn returns once the child has left the parent's memory, but the
// system fills in the new program's arguments a moment later: a process
// closer reading /proc in between sees an empty command line. Waits until
// the arguments are there, as they are for any program already running.
bool waitForArguments(pid_t pid, const QByteArray& expected)
{
    for (int waitedMs = 0; waitedMs < endBoundMs; ++waitedMs) {
        if (commandLine(pid) == expected)
            return true;
        ::usleep(1000);
    }
    return false;
}

int reap(pid_t pid)
{
    int status = 0;
    pid_t r;
    do {
        r = ::waitpid(pid, &status, 0);
    } while (r < 0 && errno == EINTR);
    if (r != pid)
        return -1;
    return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

} // namespace

SleepingCopies::~SleepingCopies()
{
    for (pid_t pid : std::as_const(m_running)) {
        ::kill(pid, SIGKILL);
        reap(pid);
    }
}

bool SleepingCopies::install(const QString& path)
{
    const QFileInfo target(path);
    if (!QDir().mkpath(target.absolutePath()))
        return false;
    QFile::remove(path);
    if (!QFile::copy(QStringLiteral("/bin/sleep"), path))
        return false;
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                           | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                                           | QFile::ExeOther);
}

pid_t SleepingCopies::start(const QString& path, const QByteArray& argv0)
{
    const QByteArray program = QFile::encodeName(path);
    QByteArray first = argv0.isEmpty() ? program : argv0;
    QByteArray duration("3600");
    char* argv[] = {first.data(), duration.data(), nullptr};

    pid_t pid = -1;
    if (::posix_spawn(&pid, program.constData(), nullptr, nullptr, argv, environ) != 0)
        return -1;
    m_running.append(pid);
    QByteArray expected = first;
    expected.append('\0').append(duration).append('\0');
    return waitForArguments(pid, expected) ? pid : -1;
}

int SleepingCopies::waitForEnd(pid_t pid)
{
    if (!m_running.contains(pid))
        return -1;
    const int handle = int(::syscall(SYS_pidfd_open, pid, 0u));
    if (handle >= 0) {
        pollfd ended{handle, POLLIN, 0};
        int ready;
        do {
            ready = ::poll(&ended, 1, endBoundMs);
        } while (ready < 0 && errno == EINTR);
        ::close(handle);
        if (ready == 0)
            return -1;
    }
    m_running.removeOne(pid);
    return reap(pid);
}

int SleepingCopies::terminate(pid_t pid)
{
    if (!m_running.contains(pid))
        return -1;
    ::kill(pid, SIGTERM);
    return waitForEnd(pid);
}
