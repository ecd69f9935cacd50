/*
 * Sends each log line to standard error, if echo is on, and to every live LogCapture. Captures
 * register by raw pointer on construction and unregister on destruction, so Write never reaches a
 * dead one. One mutex in the shared state guards the echo flag, the capture list and the appending
 * of lines.
 */
#include "platform/core/log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace tw {
namespace {

// Lines may come from start-up work on other threads.
struct LogState {
    std::mutex mutex;
    bool echo = true;
    std::vector<LogCapture*> captures;
};

// Built on first use, so a line logged during static initialisation already finds it ready.
LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.echo) {
        // A string_view need not end in a null, so its length is passed as the precision.
        std::fprintf(stderr, "tarnwick %s: %.*s\n", Prefix(level), static_cast<int>(text.size()),
                     text.data());
    }
    for (LogCapture* c : s.captures) c->lines_.push_back({level, std::string(text)});
}

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}
void Log::SetEchoToStderr(bool on) {
    std::lock_guard<std::mutex> lock(State().mutex);
    State().echo = on;
}

LogCapture::LogCapture() {
    std::lock_guard<std::mutex> lock(State().mutex);
    State().captures.push_back(this);
}

LogCapture::~LogCapture() {
    std::lock_guard<std::mutex> lock(State().mutex);
    // Removal is by value, so captures may end in any order.
    std::erase(State().captures, this);
}

bool LogCapture::Contains(std::string_view fragment) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& l) {
        return l.text.find(fragment) != std::string::npos;
    });
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& l) {
        return l.level == level && l.text.find(fragment) != std::string::npos;
    });
}

}  // namespace tw
