/*
 * Turns a JSON file into a checked SocialProfile. Load gives up with a log line when the file, its
 * top-level object or the user id is unusable, but softer faults only cost the field or the friend
 * concerned. Text and PicturePath reduce missing or mistyped values to empty ones, so the later
 * steps have a single case to test.
 */
#include "platform/social/social_profile.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/data/json_record.h"
#include "platform/data/safe_file.h"
#include "platform/social/social_sdk.h"

namespace tw {
namespace {

// A value of another type counts as missing: "user_id": 123 without quotes yields an empty string,
// and IsSocialUserId then rejects it.
std::string Text(const nlohmann::json& o, const char* key) {
    auto it = o.find(key);
    return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// An empty name must stay an empty path, since joining it to the folder would name the folder
// itself and not "no picture".
std::filesystem::path PicturePath(const std::filesystem::path& folder, const std::string& name) {
    if (name.empty()) return {};
    std::filesystem::path p(name);
    return p.is_absolute() ? p : folder / p;
}

}  // namespace

bool IsSocialUserId(const std::string& id) {
    return !id.empty() && id.size() <= 32 &&
           std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<SocialProfile> SocialProfile::Load(const std::filesystem::path& file) {
    // As the configuration is read: a pipe or a device in its place never blocks the
    // game, and a huge file is not read at all.
    const FileReadResult read = ReadWholeFile(file, kMaxFileBytes);
    if (read.status != FileReadResult::Status::Ok) {
        Log::Warning(
            "social profile: cannot read " + file.string() + " (" +
            (read.status == FileReadResult::Status::Missing ? "no such file" : read.error) +
            "); nobody is logged in");
        return std::nullopt;
    }
    std::string why;
    const nlohmann::json root = ParseOutsideJson(read.bytes, why);
    if (!root.is_object()) {
        Log::Warning("social profile: " + file.string() + " " +
                     (why.empty() ? "is not a JSON object" : why));
        return std::nullopt;
    }
    const std::filesystem::path folder = file.parent_path();
    SocialProfile p;
    p.userId = Text(root, "user_id");
    if (!IsSocialUserId(p.userId)) {
        Log::Warning("social profile: " + file.string() + " has no user id of digits");
        return std::nullopt;
    }
    p.firstName = Text(root, "first_name");
    p.picture = PicturePath(folder, Text(root, "picture"));
    if (auto it = root.find("logged_in"); it != root.end() && it->is_boolean()) {
        p.loggedIn = it->get<bool>();
    }
    if (auto it = root.find("friends"); it != root.end() && it->is_array()) {
        for (const nlohmann::json& f : *it) {
            if (!f.is_object()) continue;
            Friend fr{Text(f, "id"), Text(f, "name"), PicturePath(folder, Text(f, "picture"))};
            if (!IsSocialUserId(fr.id)) {
                Log::Warning("social profile: a friend without a user id of digits is left out");
                continue;
            }
            p.friends.push_back(std::move(fr));
        }
    }
    // Counted after the filtering above, so friends that were left out don't raise the minimum for
    // friendTotal.
    const int players = static_cast<int>(p.friends.size());
    p.friendTotal = players;
    if (auto it = root.find("friend_total"); it != root.end() && it->is_number_integer()) {
        // Clamped while still 64 bits wide, so the cast to int can't overflow. With 3 friends
        // kept, a total of 1 becomes 3, and 5000000 becomes 1000000.
        const int64_t total = std::clamp(it->get<int64_t>(), int64_t{0}, int64_t{1000000});
        p.friendTotal = std::max(players, static_cast<int>(total));
    }
    return p;
}

// Returns the first match, or null when there is none. The pointer leads into the friends vector,
// so changing that vector or destroying the profile can invalidate it.
const SocialProfile::Friend* SocialProfile::FindFriend(const std::string& id) const {
    auto it =
        std::find_if(friends.begin(), friends.end(), [&](const Friend& f) { return f.id == id; });
    return it != friends.end() ? &*it : nullptr;
}

}  // namespace tw
