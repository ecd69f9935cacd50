/*
 * Keeps settings as strings in one map that three sources write into: text lines, environment
 * variables and single KEY=VALUE arguments. Each source checks its names against the same key
 * table or takes them from it, so the map holds no key outside that table. A later write replaces
 * an earlier one, so precedence is simply the order in which the caller runs the loaders.
 */
#include "platform/app/config.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "platform/core/log.h"
#include "platform/data/safe_file.h"

namespace tw {
namespace {

// Far above any real configuration; a larger file (or a link to an endless one) is not
// read at all.
constexpr std::size_t kMaxFileBytes = 1u << 20;

// Narrows the view without copying, so the result points into the caller's text and is valid no
// longer than it. The casts are needed because isspace is undefined for negative char values.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

}  // namespace

const std::vector<Config::Key>& Config::Keys() {
    static const std::vector<Key> keys = {
        {"server_url", "base address of the game server"},
        {"request_salt", "the text appended to signed requests before hashing (secret)"},
        {"bundle_url", "address of the game-data bundle"},
        {"advert_id", "the game's identifier at the advertising service"},
        {"social_profile", "the social network stand-in's profile file"},
        {"reachability_url", "address probed to verify the internet connection"},
    };
    return keys;
}

bool Config::Known(std::string_view key) {
    const auto& keys = Keys();
    return std::any_of(keys.begin(), keys.end(), [&](const Key& k) { return key == k.name; });
}

// An unknown key and a known key that was never set both give the empty string, which is static so
// that a reference to it can be returned.
const std::string& Config::Get(std::string_view key) const {
    static const std::string empty;
    auto it = values_.find(key);
    return it == values_.end() ? empty : it->second;
}

void Config::LoadFile(const std::filesystem::path& file) {
    FileReadResult read = ReadWholeFile(file, kMaxFileBytes);
    if (read.status == FileReadResult::Status::Missing) return;
    if (read.status != FileReadResult::Status::Ok) {
        Log::Warning(file.string() + " could not be read (" + read.error + "); ignored");
        return;
    }
    LoadText(read.bytes, file.string());
}

void Config::LoadText(std::string_view content, const std::string& origin) {
    int number = 0;
    while (!content.empty()) {
        const size_t end = content.find('\n');
        const std::string_view line = content.substr(0, end);
        // Without a final newline end is npos, and end + 1 would wrap to 0 and remove nothing, so
        // the loop would never finish.
        content.remove_prefix(end == std::string_view::npos ? content.size() : end + 1);
        ++number;
        std::string_view text = Trim(line);
        if (text.empty() || text.front() == '#') continue;
        size_t eq = text.find('=');
        std::string_view key = eq == std::string_view::npos ? text : Trim(text.substr(0, eq));
        // A known key without '=' is refused too. The warning gives only the place, since the line
        // may hold a secret.
        if (eq == std::string_view::npos || !Known(key)) {
            Log::Warning(origin + " line " + std::to_string(number) +
                         ": not a setting of a known key; skipped");
            continue;
        }
        values_[std::string(key)] = std::string(Trim(text.substr(eq + 1)));
    }
}

void Config::LoadEnvironment() {
    for (const Key& k : Keys()) {
        std::string variable = kEnvironmentPrefix;
        for (const char* c = k.name; *c != '\0'; ++c) {
            variable += static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
        }
        // A variable that is set but empty still overrides, with an empty value.
        if (const char* value = std::getenv(variable.c_str())) values_[k.name] = value;
    }
}

bool Config::Assign(std::string_view assignment, std::string& error) {
    size_t eq = assignment.find('=');
    if (eq == std::string_view::npos) {
        error = "expected KEY=VALUE";
        return false;
    }
    std::string_view key = Trim(assignment.substr(0, eq));
    if (!Known(key)) {
        error = "unknown setting '" + std::string(key) + "'";
        return false;
    }
    // Unlike in LoadText, the value keeps its surrounding spaces.
    values_[std::string(key)] = std::string(assignment.substr(eq + 1));
    return true;
}

}  // namespace tw
