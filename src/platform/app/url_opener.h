#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace tw {

// Opens outside addresses (a web page, an e-mail draft) with the desktop's handler.
// Only web addresses with a host ("https:" or "http:") and "mailto:" with one plain
// address are taken; anything else, or anything over kMaxLength characters, is refused
// with a log line. The handler is started as "xdg-open ADDRESS" from an argument vector
// (no shell reads the address) and reaped without blocking the frame. Made with launch
// off (headless runs, tests), an accepted address is only recorded.
class UrlOpener {
  public:
    static constexpr size_t kMaxLength = 2000;

    explicit UrlOpener(bool launch) : launch_(launch) {}
    ~UrlOpener();
    UrlOpener(const UrlOpener&) = delete;
    UrlOpener& operator=(const UrlOpener&) = delete;

    // True when the address was accepted (and, when launching, its handler started).
    bool Open(const std::string& address);
    // Whether the address is one this opener takes; when not, *why says what is wrong.
    static bool Accepts(std::string_view address, std::string* why = nullptr);

    // Every accepted address, in order.
    const std::vector<std::string>& opened() const { return opened_; }

  private:
    bool Launch(const std::string& address);
    // Collects the handlers that have ended, without waiting.
    void Reap();

    bool launch_;
    std::vector<std::string> opened_;
    std::vector<pid_t> running_;
};

}  // namespace tw
