/*
 * Checks web and mail addresses strictly and hands them to xdg-open. Open first collects ended
 * children, has Accepts check the text, starts the program if launch_ is set, and records the
 * address in opened_ only when no step failed. Ids of started processes stay in running_ until
 * Reap, which runs at each Open and on destruction, finds them ended.
 */
#include "platform/app/url_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/core/log.h"

extern char** environ;

namespace tw {
namespace {

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    }
    return true;
}

bool IsAlnum(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

// A host name or an IPv4 address, with an optional port: letters, digits, dots and
// hyphens, not beginning with a dot or a hyphen.
bool IsHost(std::string_view host) {
    const size_t colon = host.find(':');
    std::string_view name = host.substr(0, colon);
    if (name.empty() || name.front() == '.' || name.front() == '-') return false;
    for (char c : name) {
        if (!IsAlnum(c) && c != '.' && c != '-') return false;
    }
    if (colon == std::string_view::npos) return true;
    // Everything after the first colon counts as the port, so "h:" fails as empty and "h:80:1"
    // fails on its second colon.
    std::string_view port = host.substr(colon + 1);
    return !port.empty() && port.size() <= 5 && std::all_of(port.begin(), port.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
}

// Another scheme returns false with why untouched, a bad host returns false with a reason; Accepts
// relies on that difference to choose its message.
bool IsWebAddress(std::string_view address, std::string* why) {
    const size_t scheme = StartsWithNoCase(address, "https://")  ? 8
                          : StartsWithNoCase(address, "http://") ? 7
                                                                 : 0;
    if (scheme == 0) return false;
    std::string_view rest = address.substr(scheme);
    const size_t end = rest.find_first_of("/?#");
    if (!IsHost(rest.substr(0, end))) {
        if (why != nullptr) *why = "no valid host";
        return false;
    }
    return true;
}

// One plain address: no header fields ("?", "&"), no escapes ("%").
bool IsMailAddress(std::string_view address, std::string* why) {
    if (!StartsWithNoCase(address, "mailto:")) return false;
    std::string_view mail = address.substr(7);
    const size_t at = mail.find('@');
    auto fail = [&](const char* reason) {
        if (why != nullptr) *why = reason;
        return false;
    };
    if (mail.find_first_of("?&%") != std::string_view::npos) return fail("not a plain address");
    if (at == std::string_view::npos || mail.find('@', at + 1) != std::string_view::npos)
        return fail("not one address");
    std::string_view local = mail.substr(0, at);
    std::string_view domain = mail.substr(at + 1);
    if (local.empty() || local.front() == '-') return fail("not a plain address");
    for (char c : local) {
        // strchr would also match a zero byte, with the list's own terminator; Accepts has refused
        // control characters before this runs.
        if (!IsAlnum(c) && std::strchr(".!#$'*+/=^_`{|}~-", c) == nullptr)
            return fail("not a plain address");
    }
    // IsHost allows a port, which a mail domain cannot have, so a colon is refused first.
    if (domain.find(':') != std::string_view::npos || !IsHost(domain))
        return fail("no valid domain");
    return true;
}

}  // namespace

UrlOpener::~UrlOpener() {
    Reap();
}

bool UrlOpener::Accepts(std::string_view address, std::string* why) {
    if (address.size() > kMaxLength) {
        if (why != nullptr) *why = "longer than " + std::to_string(kMaxLength) + " characters";
        return false;
    }
    for (char c : address) {
        const auto u = static_cast<unsigned char>(c);
        // Compared as unsigned, since bytes from 0x80 up could be negative as char and would then
        // count as control characters.
        if (u <= 0x20 || u == 0x7f) {
            if (why != nullptr) *why = "spaces or control characters";
            return false;
        }
    }
    std::string reason;
    if (IsWebAddress(address, &reason) || IsMailAddress(address, &reason)) return true;
    if (why != nullptr) *why = reason.empty() ? "not a web or mail address" : reason;
    return false;
}

bool UrlOpener::Open(const std::string& address) {
    Reap();
    std::string why;
    if (!Accepts(address, &why)) {
        // Only the start of a refused address is logged: it may be long or odd.
        Log::Warning("Address not opened (" + why + "): " + address.substr(0, 80));
        return false;
    }
    // With launch_ off no process starts, yet the address is still recorded and logged.
    if (launch_ && !Launch(address)) return false;
    opened_.push_back(address);
    Log::Info("Opening " + address);
    return true;
}

bool UrlOpener::Launch(const std::string& address) {
    std::string program = "xdg-open";
    std::string arg = address;
    char* argv[] = {program.data(), arg.data(), nullptr};
    pid_t pid = 0;
    // The address travels as a single argument, with no shell to split this command line. The call
    // returns its error number directly, hence strerror(rc) and not errno.
    const int rc = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv, environ);
    if (rc != 0) {
        Log::Warning(std::string("Could not start xdg-open: ") + std::strerror(rc));
        return false;
    }
    running_.push_back(pid);
    return true;
}

void UrlOpener::Reap() {
    std::erase_if(running_, [](pid_t pid) {
        int status = 0;
        // WNOHANG gives 0 while the child still runs, which keeps it in the list, so neither Open
        // nor the destructor ever blocks on it. A negative result means there is no such child
        // left to wait for.
        const pid_t r = waitpid(pid, &status, WNOHANG);
        return r == pid || r < 0;
    });
}

}  // namespace tw
