#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tw {

// The session a log-in on the social stand-in's screen started, kept in the data folder
// as a real SDK keeps its own, so a later start is logged in without asking again:
//
//   {"user_id": "123", "permissions": ["public_profile", "user_friends"]}
//
// It belongs to the user it names: a profile file of another user does not take it over.
struct KeptSession {
    static constexpr const char* kFileName = "social_session.json";
    static constexpr size_t kMaxFileBytes = size_t{64} << 10;

    std::string userId;
    std::vector<std::string> permissions;

    // The kept session; none when there is no file (silently), or when it is no regular
    // file of at most kMaxFileBytes or is not such a record (with a log line: it is then
    // ignored, and the next log-in writes it anew).
    static std::optional<KeptSession> Load(const std::filesystem::path& file);
    // Writes the file atomically; false (with a log line) when it could not.
    bool Save(const std::filesystem::path& file) const;
    // Removes the file, as a log-out ends the session.
    static void Forget(const std::filesystem::path& file);
};

}  // namespace tw
