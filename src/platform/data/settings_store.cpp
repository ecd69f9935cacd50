/*
 * Keeps typed settings in a map that mirrors one JSON file. The constructor runs Load, which
 * either fills values_, leaves it empty, or also sets keepFile_ so that nothing is written over
 * the file found. Setters and DeleteKey change the map first and then call Save, which rewrites
 * the whole file from the map. Getters look in memory alone, so the disk is not read again after
 * construction.
 */
#include "platform/data/settings_store.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/data/json_record.h"
#include "platform/data/safe_file.h"

namespace tw {
namespace {

using Json = nlohmann::json;

// Far above any real settings file; a larger one is not ours.
constexpr std::size_t kMaxFileBytes = 4u << 20;

// One stored entry, or nothing when it is not exactly one typed value that fits.
std::optional<std::variant<int32_t, float, std::string>> ReadEntry(const Json& entry) {
    // The size test also makes begin() valid to dereference. An entry such as {"int":1,"float":2}
    // is refused, because nothing would say which value counts.
    if (!entry.is_object() || entry.size() != 1) return std::nullopt;
    const auto it = entry.begin();
    const std::string& type = it.key();
    const Json& value = it.value();
    std::string why;
    if (type == "int") {
        int32_t v = 0;
        if (json_detail::ReadValue(value, v, why)) return v;
    } else if (type == "float") {
        float v = 0;
        if (json_detail::ReadValue(value, v, why)) return v;
    } else if (type == "string") {
        std::string v;
        if (json_detail::ReadValue(value, v, why)) return v;
    }
    // Reached for an unknown type name as well as for a value that does not convert. The reason in
    // `why` is dropped, since Load reports the whole file as corrupt.
    return std::nullopt;
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path file) : file_(std::move(file)) {
    Load();
}

void SettingsStore::Load() {
    FileReadResult read = ReadWholeFile(file_, kMaxFileBytes);
    // keepFile_ stays false here, so the first Save creates the file.
    if (read.status == FileReadResult::Status::Missing) return;
    if (read.status == FileReadResult::Status::Unopenable) {
        // It may be the player's settings behind a permission: kept as it is, and nothing
        // is written over it in this run.
        keepFile_ = true;
        Log::Error("Settings file " + file_.string() + " cannot be opened (" + read.error +
                   "); it is left in place and this run's settings are not saved");
        return;
    }
    // `why` doubles as the verdict: if it is still empty after the checks, the entries are
    // accepted. This relies on `error` being empty for an Ok read.
    std::string why = read.error;
    // Entries gather here and reach values_ only once the whole file has passed. With nine good
    // entries and a bad tenth, none is used, so the store never starts with part of a file.
    std::map<std::string, Value, std::less<>> loaded;
    if (read.status == FileReadResult::Status::Ok) {
        std::string unread;
        Json parsed = ParseOutsideJson(read.bytes, unread);
        bool good = parsed.is_object();
        if (good) {
            for (const auto& [key, entry] : parsed.items()) {
                auto value = ReadEntry(entry);
                if (!value) {
                    good = false;
                    break;
                }
                loaded.emplace(key, std::move(*value));
            }
        }
        if (!good) why = "is corrupt";
    } else {
        why = "could not be read (" + why + ")";
    }
    if (why.empty()) {
        values_ = std::move(loaded);
        return;
    }
    // Once the move succeeds the original path is free and keepFile_ is still false, so the next
    // Save writes a new file there.
    auto kept = MoveFileAside(file_);
    if (!kept) {
        keepFile_ = true;
        Log::Error("Settings file " + file_.string() + " " + why +
                   " and could not be moved aside; it is left in place and this run's "
                   "settings are not saved");
        return;
    }
    Log::Error("Settings file " + file_.string() + " " + why +
               "; starting with no settings (kept as " + kept->string() + ")");
}

bool SettingsStore::Save() const {
    // A store without a file counts as saved, so its setters report success.
    if (file_.empty()) return true;
    if (keepFile_) return false;  // said once, when the file was found
    json_detail::OrderedJson out = json_detail::OrderedJson::object();
    for (const auto& [key, value] : values_) {
        json_detail::OrderedJson entry = json_detail::OrderedJson::object();
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // These names must match the ones ReadEntry accepts, or the next start would
                // reject the whole file. Any type other than int32_t and float is tagged "string",
                // so a new alternative in Value needs its own branch here and in ReadEntry.
                const char* type = std::is_same_v<T, int32_t> ? "int"
                                   : std::is_same_v<T, float> ? "float"
                                                              : "string";
                entry[type] = json_detail::WriteValue(v);
            },
            value);
        out[key] = std::move(entry);
    }
    if (!WriteFileAtomically(file_, json_detail::Dump(out))) {
        Log::Error("Settings were not saved");
        return false;
    }
    return true;
}

bool SettingsStore::Set(std::string_view key, Value value) {
    auto it = values_.find(key);
    // Variants compare the held type before the value: setting int 1 over int 1 skips the disk
    // write, while float 1 over int 1 replaces the entry and saves.
    if (it != values_.end() && it->second == value) return true;
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
    return Save();
}

bool SettingsStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

bool SettingsStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    // Deleting an absent key succeeds without writing the file.
    if (it == values_.end()) return true;
    values_.erase(it);
    return Save();
}

bool SettingsStore::SetInt(std::string_view key, int32_t value) {
    return Set(key, value);
}
bool SettingsStore::SetFloat(std::string_view key, float value) {
    // The file holds numbers only; an infinity or NaN would make it unreadable.
    if (!std::isfinite(value)) {
        Log::Warning("Setting " + std::string(key) + " not stored: the value is not a number");
        // Refused before the map is touched, so the key keeps its earlier value.
        return false;
    }
    return Set(key, value);
}
bool SettingsStore::SetString(std::string_view key, std::string value) {
    return Set(key, std::move(value));
}

int32_t SettingsStore::GetInt(std::string_view key, int32_t fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    // No conversion between number types: after SetFloat("MusicVolume", 5), GetInt("MusicVolume",
    // 3) gives 3.
    const int32_t* v = std::get_if<int32_t>(&it->second);
    return v ? *v : fallback;
}

float SettingsStore::GetFloat(std::string_view key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : fallback;
}

std::string SettingsStore::GetString(std::string_view key, std::string fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const std::string* v = std::get_if<std::string>(&it->second);
    // Returns a copy, which stays valid when the key is later changed or deleted.
    return v ? *v : fallback;
}

}  // namespace tw
