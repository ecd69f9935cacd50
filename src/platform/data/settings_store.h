#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace tw {

// The key-value settings store: int, float and string values by key, kept in one file.
// The file is read once, by the constructor; every change is written at once through the
// atomic file write, so a program that is killed keeps its settings.
//
// A key holds one value of one type; setting it with another type replaces it. Reading a
// key that is absent or holds another type gives the fallback.
//
// File: a JSON object, one entry per key, each an object with exactly one of "int",
// "float" or "string", e.g. {"MusicVolume":{"float":5},"IntroRules":{"int":1}}. A file
// that cannot be read as that (corrupt, too large, not a regular file, a failed read) is
// moved aside (never over an earlier one) and logged, and the store starts empty. A file
// that cannot be opened, or cannot be moved aside, is left in place and never written
// over: the store works on in memory for the rest of the run.
class SettingsStore {
  public:
    explicit SettingsStore(std::filesystem::path file);
    // A store kept in memory only (tests, and a scene that was given no file).
    SettingsStore() = default;

    bool HasKey(std::string_view key) const;
    // Returns false when the change could not be written (it is kept in memory and a
    // line is logged, once only for a file that is left in place; the next successful
    // write stores it too).
    bool DeleteKey(std::string_view key);

    bool SetInt(std::string_view key, int32_t value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string value);

    int32_t GetInt(std::string_view key, int32_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string fallback = {}) const;

    const std::filesystem::path& file() const { return file_; }

  private:
    using Value = std::variant<int32_t, float, std::string>;

    void Load();
    bool Set(std::string_view key, Value value);
    bool Save() const;

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    bool keepFile_ = false;  // the file found at start is not to be written over
};

}  // namespace tw
