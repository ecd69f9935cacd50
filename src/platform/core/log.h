#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tw {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

// The program's log: info, warning and error lines. This is the one process-wide
// service of the platform layer (it stands for the engine's log that every part of
// the game writes to). Lines go to standard error unless muted, and to every
// attached sink. Never pass secrets to it.
class Log {
  public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Standard error output is on by default; tests and benchmarks turn it off.
    static void SetEchoToStderr(bool on);
};

// Collects log lines in memory while it lives; for tests. Sinks nest.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    bool Contains(LogLevel level, std::string_view fragment) const;
    void Clear() { lines_.clear(); }

  private:
    friend class Log;
    std::vector<LogLine> lines_;
};

}  // namespace tw
