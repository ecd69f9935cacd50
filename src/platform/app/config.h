#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

// The implementation's own settings: where the online services are and how to reach
// them. Read from the config file, then the environment, then the command line, each
// overriding the one before. Every address is empty by default, and the game then plays
// fully offline. Values are never logged: some of them are secrets.
class Config {
  public:
    struct Key {
        const char* name;
        const char* meaning;
    };
    static const std::vector<Key>& Keys();
    static constexpr const char* kFileName = "tarnwick.conf";
    static constexpr const char* kEnvironmentPrefix = "TARNWICK_";

    const std::string& Get(std::string_view key) const;

    // "key = value" lines; '#' starts a comment line. A missing file is no error; a line
    // that is not an assignment of a known key is skipped with a warning. Only a regular
    // file of at most 1 MiB is read (checked without opening anything else); any other is
    // ignored with a warning.
    void LoadFile(const std::filesystem::path& file);
    // The same lines from a text; `origin` names it in the warnings.
    void LoadText(std::string_view content, const std::string& origin);
    // TARNWICK_<KEY IN CAPITALS>, e.g. TARNWICK_SERVER_URL.
    void LoadEnvironment();
    // One "key=value" from the command line; false with the reason when it is not one.
    bool Assign(std::string_view assignment, std::string& error);

  private:
    static bool Known(std::string_view key);
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace tw
