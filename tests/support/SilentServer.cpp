#include "support/SilentServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace testing_support {

SilentServer::SilentServer(std::chrono::seconds patience) : patience_(patience)
{
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0; // the system picks a free port
    socklen_t length = sizeof address;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || ::listen(listener_, 16) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0
        || ::pipe2(wake_, O_CLOEXEC) != 0) {
        if (listener_ >= 0)
            ::close(listener_);
        throw std::runtime_error("SilentServer: no listening socket");
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
}

SilentServer::~SilentServer()
{
    const char stop = 's';
    (void)!::write(wake_[1], &stop, 1);
    thread_.join();
    ::close(wake_[0]);
    ::close(wake_[1]);
    ::close(listener_);
}

int SilentServer::hungUp() const
{
    std::unique_lock lock(mutex_);
    settled_.wait(lock, [this] { return hungUp_ + givenUp_ >= accepted_; });
    return hungUp_;
}

QByteArray SilentServer::location(const QByteArray& path) const
{
    return "127.0.0.1/" + QByteArray::number(port_) + ":" + path;
}

void SilentServer::serve()
{
    using Clock = std::chrono::steady_clock;
    struct Client {
        int fd;
        Clock::time_point giveUp;
    };
    std::vector<Client> clients;
    for (;;) {
        // Clients that waited out the server's patience are closed by it.
        const Clock::time_point now = Clock::now();
        std::erase_if(clients, [&](const Client& client) {
            if (client.giveUp > now)
                return false;
            ::close(client.fd);
            const std::lock_guard lock(mutex_);
            ++givenUp_;
            settled_.notify_all();
            return true;
        });
        int wait = -1;
        std::vector<pollfd> watched{{wake_[0], POLLIN, 0}, {listener_, POLLIN, 0}};
        for (const Client& client : clients) {
            watched.push_back({client.fd, POLLIN, 0});
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(client.giveUp - now).count() + 1;
            wait = wait < 0 ? int(left) : std::min(wait, int(left));
        }
        if (::poll(watched.data(), watched.size(), wait) < 0 || watched[0].revents)
            break;
        if (watched[1].revents & POLLIN) {
            const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd >= 0) {
                clients.push_back({fd, Clock::now() + patience_});
                ++accepted_;
            }
        }
        // Whatever a client sends is read and dropped; an end of stream is its hang-up.
        for (size_t i = 2; i < watched.size(); ++i) {
            if (!watched[i].revents)
                continue;
            char buffer[4096];
            if (::read(watched[i].fd, buffer, sizeof buffer) <= 0) {
                {
                    const std::lock_guard lock(mutex_);
                    ++hungUp_;
                    settled_.notify_all();
                }
                ::close(watched[i].fd);
                std::erase_if(clients, [&](const Client& client) { return client.fd == watched[i].fd; });
            }
        }
    }
    const std::lock_guard lock(mutex_);
    for (const Client& client : clients) {
        ::close(client.fd);
        ++givenUp_;
    }
    settled_.notify_all();
}

} // namespace testing_support
