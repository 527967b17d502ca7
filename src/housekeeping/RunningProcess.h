#pragma once

#include <QByteArray>

#include <sys/types.h>

namespace housekeeping {

// One process of the system, held by an open descriptor of its /proc
// directory. Everything read and the signal sent go through that descriptor,
// so once the process is gone they fail instead of reaching a newer process
// that was given the same id.
class RunningProcess
{
public:
    // Takes ownership of directoryFd.
    RunningProcess(int directoryFd, pid_t pid);
    ~RunningProcess();

    RunningProcess(const RunningProcess&) = delete;
    RunningProcess& operator=(const RunningProcess&) = delete;

    pid_t pid() const { return m_pid; }

    // Target of the "exe" link; empty when it cannot be read (kernel
    // threads, processes of other users, processes that have ended).
    // An executable deleted while running keeps the path it was started from.
    QByteArray executablePath() const;

    // The command line up to its first NUL: a program running under a
    // compatibility layer carries its own (Windows) path there. Empty when
    // unreadable.
    QByteArray firstArgument() const;

    // Sends SIGKILL and returns at once; false when refused or already gone.
    bool kill() const;

private:
    int m_directory;
    pid_t m_pid;
};

} // namespace housekeeping
