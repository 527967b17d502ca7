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

    // glibc's posix_spawn returns only once the child has replaced itself
    // with the program, so /proc already shows it when this returns.
    pid_t pid = -1;
    if (::posix_spawn(&pid, program.constData(), nullptr, nullptr, argv, environ) != 0)
        return -1;
    m_running.append(pid);
    return pid;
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
