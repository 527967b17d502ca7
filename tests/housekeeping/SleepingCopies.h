#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <sys/types.h>

// Child processes for the process-closer tests: copies of the system's
// sleep program, installed under chosen names and left sleeping until a test
// ends them. Whatever is still running when the object goes is killed and
// reaped.
class SleepingCopies
{
public:
    SleepingCopies() = default;
    ~SleepingCopies();

    SleepingCopies(const SleepingCopies&) = delete;
    SleepingCopies& operator=(const SleepingCopies&) = delete;

    // Copies the sleep program to path, creating its folder. False on failure.
    static bool install(const QString& path);

    // Starts the program at path with argv[0] set to argv0 (the path itself
    // when empty) and waits until it runs that program. Returns -1 on failure.
    pid_t start(const QString& path, const QByteArray& argv0 = {});

    // Waits for the child to end and reaps it; after twenty seconds it gives
    // up, so that a child that was never killed fails the test instead of
    // hanging it. Returns the signal that ended the child, 0 for a normal
    // exit, -1 when it is still running.
    int waitForEnd(pid_t pid);

    // Ends a child that is expected to be alive by sending it SIGTERM and
    // returns the signal that ended it: SIGTERM when nothing had been sent to
    // it before, SIGKILL when it had already been killed (the later signal is
    // then ignored by the system).
    int terminate(pid_t pid);

private:
    QList<pid_t> m_running;
};
