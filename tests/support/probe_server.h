#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

namespace tw::test {

// The reachability probe's server for tests: HTTP on 127.0.0.1 that answers every
// request with "tarnwick-online". It can stop (the port refuses connections, as when
// the connection is gone) and come back on the same port.
class ProbeServer {
  public:
    ProbeServer() { Start(); }
    ~ProbeServer() { Stop(); }
    ProbeServer(const ProbeServer&) = delete;
    ProbeServer& operator=(const ProbeServer&) = delete;

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/probe"; }
    // Probes answered since the start of the test.
    int answered() const { return answered_; }

    // Listens again (on the port of the first start).
    void Start() {
        if (running_) return;
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        const int on = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(port_);
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            ::listen(fd_, 16) != 0) {
            ::close(fd_);
            fd_ = -1;
            return;
        }
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        stop_ = false;
        running_ = true;
        thread_ = std::thread([this] { Serve(); });
    }
    // Closes the port: later probes are refused.
    void Stop() {
        if (!running_) return;
        stop_ = true;
        thread_.join();
        ::close(fd_);
        fd_ = -1;
        running_ = false;
    }

  private:
    void Serve() {
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 10) <= 0) continue;
            const int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) continue;
            std::string request;
            char buf[1024];
            while (request.find("\r\n\r\n") == std::string::npos) {
                pollfd q{c, POLLIN, 0};
                if (::poll(&q, 1, 1000) <= 0) break;
                const ssize_t n = ::read(c, buf, sizeof buf);
                if (n <= 0) break;
                request.append(buf, static_cast<size_t>(n));
            }
            static const std::string kAnswer =
                "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 15\r\n"
                "Connection: close\r\n\r\ntarnwick-online";
            if (::write(c, kAnswer.data(), kAnswer.size()) > 0) ++answered_;
            ::close(c);
        }
    }

    int fd_ = -1;
    uint16_t port_ = 0;
    bool running_ = false;
    std::atomic<bool> stop_{false};
    std::atomic<int> answered_{0};
    std::thread thread_;
};

}  // namespace tw::test
