#include "housekeeping/RunningProcess.h"

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace housekeeping {

namespace {

// No path or argument of a real process comes near these sizes; a longer
// text is treated as unreadable rather than compared cut short.
constexpr qsizetype maxLinkSize = 64 * 1024;
constexpr qsizetype maxArgumentSize = 256 * 1024;

const QByteArray deletedSuffix = QByteArrayLiteral(" (deleted)");

} // namespace

RunningProcess::RunningProcess(int directoryFd, pid_t pid)
    : m_directory(directoryFd)
    , m_pid(pid)
{
}

RunningProcess::~RunningProcess()
{
    ::close(m_directory);
}

QByteArray RunningProcess::executablePath() const
{
    QByteArray target;
    for (qsizetype size = 256; size <= maxLinkSize; size *= 2) {
        target.resize(size);
        const ssize_t n = ::readlinkat(m_directory, "exe", target.data(), size_t(size));
        if (n < 0)
            return {};
        if (n < size) {
            target.resize(n);
            break;
        }
        if (size * 2 > maxLinkSize)
            return {};
    }

    // The kernel marks the path of a file removed while it runs (as an
    // update does). The mark is dropped only when the running file really
    // has no links left, so a file whose own name ends that way keeps it.
    if (target.endsWith(deletedSuffix)) {
        struct stat running {};
        if (::fstatat(m_directory, "exe", &running, 0) == 0 && running.st_nlink == 0)
            target.chop(deletedSuffix.size());
    }
    return target;
}

QByteArray RunningProcess::firstArgument() const
{
    const int fd = ::openat(m_directory, "cmdline", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};

    QByteArray argument;
    char chunk[4096];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            argument.clear();
            break;
        }
        const qsizetype end = QByteArrayView(chunk, n).indexOf('\0');
        argument.append(chunk, end < 0 ? n : end);
        if (end >= 0 || n == 0)
            break;
        if (argument.size() > maxArgumentSize) {
            argument.clear();
            break;
        }
    }
    ::close(fd);
    return argument;
}

bool RunningProcess::kill() const
{
    // Called directly: the C library's declaration of pidfd_send_signal
    // lacks C linkage in C++ on this platform's release.
    if (::syscall(SYS_pidfd_send_signal, m_directory, SIGKILL, nullptr, 0u) == 0)
        return true;
    // Kernels before 5.1 have no signal by descriptor: fall back to the id.
    if (errno == ENOSYS)
        return ::kill(m_pid, SIGKILL) == 0;
    return false;
}

} // namespace housekeeping
