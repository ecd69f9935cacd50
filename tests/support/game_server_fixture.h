#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/net/http_client.h"

namespace tw::test {

// The project's own game server for tests: HTTP/1.1 on 127.0.0.1 at a port the system
// picks, started by the constructor and stopped by the destructor (or Stop). It serves
// the seven files of the protocol and checks every form post it gets: the fields in the
// protocol's order, the kind header and the hash made with `salt`; what does not fit is
// listed in Problems(). Each file answers with its standing reply, or with the next one
// queued for it; a reply may come late, never, as a closed connection, or as a page.
// With `tls` every connection is TLS with a self-signed certificate for 127.0.0.1.
class GameServerFixture {
  public:
    enum class Mode {
        Body,      // status and body as given
        Stall,     // reads the request and never answers (until stopped)
        Close,     // reads the request and closes the connection
        NotFound,  // a 404 page that says "resource you are looking for"
        Html500,   // a 500 HTML page
        Oversize,  // a 200 answer of 2 MiB
    };
    struct Reply {
        Reply(Mode m = Mode::Body, std::string text = {}, int code = 200, int delay = 0,
              std::vector<std::string> extra = {})
            : mode(m),
              body(std::move(text)),
              status(code),
              delayMs(delay),
              extraHeaders(std::move(extra)) {}
        Mode mode;
        std::string body;
        int status;
        int delayMs;                            // waits this long before answering
        std::vector<std::string> extraHeaders;  // "Name: value" lines
    };
    struct Received {
        std::string method;
        std::string path;  // the file, without the leading "/"
        std::vector<HttpField> headers;
        std::vector<HttpField> form;
        std::string Field(const std::string& name) const;
        bool HasHeader(const std::string& name, const std::string& value) const;
    };

    explicit GameServerFixture(std::string salt, bool tls = false);
    ~GameServerFixture();
    GameServerFixture(const GameServerFixture&) = delete;
    GameServerFixture& operator=(const GameServerFixture&) = delete;

    uint16_t port() const { return port_; }
    // The base address the game uses: "http://127.0.0.1:PORT/" (https with tls).
    std::string url() const;
    // The certificate in PEM, for a client that is told to trust it.
    const std::string& certificatePem() const { return certPem_; }

    void Answer(const std::string& file, Reply reply);      // the standing reply
    void AnswerOnce(const std::string& file, Reply reply);  // the next reply only
    std::vector<Received> received() const;
    size_t CountOf(const std::string& file) const;
    std::vector<std::string> Problems() const;
    void Stop();

  private:
    void Serve();
    void Handle(int fd);
    Reply ReplyFor(const std::string& file);
    void Check(const Received& r);

    std::string salt_;
    bool tls_;
    int listenFd_ = -1;
    uint16_t port_ = 0;
    std::string certPem_;
    void* sslCtx_ = nullptr;  // SSL_CTX when tls_
    std::atomic<bool> stop_{false};
    std::thread acceptThread_;
    mutable std::mutex mutex_;
    std::condition_variable stopped_;
    std::vector<std::thread> connections_;
    std::map<std::string, Reply> standing_;
    std::map<std::string, std::deque<Reply>> queued_;
    std::vector<Received> received_;
    std::vector<std::string> problems_;
};

}  // namespace tw::test
