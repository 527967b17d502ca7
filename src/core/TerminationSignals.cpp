#include "core/TerminationSignals.h"

#include "core/UnfinishedFiles.h"

#include <QMetaObject>
#include <QObject>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <pthread.h>
#include <thread>
#include <unistd.h>

namespace core {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
// How long the main thread has to come to its event loop before the signal
// thread ends the run itself, and how long the release may take at most.
constexpr auto kGrace = std::chrono::milliseconds(1500);
constexpr auto kReleaseLimit = std::chrono::seconds(3);

// Plain data only: the signal thread may still read them while the process
// runs its exit handlers after a normal end.
std::atomic<TerminationSignals::Release> releaseConnections{nullptr};
// Set by the thread that ends the run; the other one then only waits.
std::atomic<bool> ending{false};
QObject* mainThreadReceiver = nullptr;

sigset_t terminationSet()
{
    sigset_t set;
    sigemptyset(&set);
    for (int signalNumber : kSignals)
        sigaddset(&set, signalNumber);
    return set;
}

[[noreturn]] void endRun(int signalNumber)
{
    if (TerminationSignals::Release release = releaseConnections.load())
        release();
    UnfinishedFiles::removeAll();
    std::fflush(nullptr);
    ::_exit(128 + signalNumber);
}

std::atomic<bool> released{false};

// From the signal thread while the main thread is held in a call: the
// client library's release waits for that call to leave it, which a call
// waiting on a silent server never does. The release runs on a thread of its
// own and is waited for a bounded time; the process ends either way (a
// transaction of an ended process is rolled back by the engine or server).
[[noreturn]] void endRunBounded(int signalNumber)
{
    if (TerminationSignals::Release release = releaseConnections.load()) {
        std::thread([release] {
            release();
            released.store(true);
        }).detach();
        const auto start = std::chrono::steady_clock::now();
        while (!released.load() && std::chrono::steady_clock::now() - start < kReleaseLimit)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    UnfinishedFiles::removeAll();
    std::fflush(nullptr);
    ::_exit(128 + signalNumber);
}

// On the main thread, from its event loop.
void endOnMainThread(int signalNumber)
{
    if (ending.exchange(true)) {
        // The signal thread is ending the run already.
        for (;;)
            ::pause();
    }
    endRun(signalNumber);
}

// A forked child starts with the signals as a program expects them.
void unblockInChild()
{
    const sigset_t set = terminationSet();
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

void takeSignals()
{
    const sigset_t set = terminationSet();
    int signalNumber = 0;
    while (sigwait(&set, &signalNumber) != 0) {
    }
    QMetaObject::invokeMethod(mainThreadReceiver, [signalNumber] { endOnMainThread(signalNumber); },
                              Qt::QueuedConnection);

    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < kGrace) {
        if (ending.load())
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!ending.exchange(true))
        endRunBounded(signalNumber);
    // The main thread is ending the run; a release that hangs, or a second
    // signal, ends it without waiting any longer.
    sigset_t again = set;
    const timespec limit{std::chrono::duration_cast<std::chrono::seconds>(kReleaseLimit).count(), 0};
    const int second = sigtimedwait(&again, nullptr, &limit);
    ::_exit(128 + (second > 0 ? second : signalNumber));
}

} // namespace

void TerminationSignals::install(Release release)
{
    releaseConnections.store(release);
    const sigset_t set = terminationSet();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    pthread_atfork(nullptr, nullptr, unblockInChild);
    // Lives as long as the main thread: queued calls to it run there.
    mainThreadReceiver = new QObject;
    std::thread(takeSignals).detach();
}

} // namespace core
