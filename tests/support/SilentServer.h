#pragma once

#include <QByteArray>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <chrono>
#include <thread>

namespace testing_support {

// A TCP server on 127.0.0.1 (a free port) that accepts every connection and
// never answers, as a database server that hangs would. It notes each client
// that hangs up on it. A connection held for `patience` is closed by the
// server itself, so that a client without a timeout of its own fails in the
// end instead of waiting for ever; such a client does not count as hung up.
class SilentServer {
public:
    explicit SilentServer(std::chrono::seconds patience = std::chrono::seconds(30));
    ~SilentServer();
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    int port() const { return port_; }
    // A Firebird connection string to a database "on" this server.
    QByteArray location(const QByteArray& path = "/nowhere/db.fdb") const;

    int accepted() const { return accepted_; }
    // Clients that closed their end while the server still held it open.
    // Waits until each accepted client has either hung up or been closed by
    // the server after its patience, so the count is final.
    int hungUp() const;

private:
    void serve();

    int listener_ = -1;
    int wake_[2] = {-1, -1}; // a pipe that ends serve()
    int port_ = 0;
    std::chrono::seconds patience_;
    std::atomic<int> accepted_{0};
    mutable std::mutex mutex_;
    mutable std::condition_variable settled_;
    int hungUp_ = 0;  // guarded by mutex_
    int givenUp_ = 0; // guarded by mutex_
    std::thread thread_;
};

} // namespace testing_support
