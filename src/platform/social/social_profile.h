#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tw {

// The account the local social-network stand-in answers for, read from a JSON file:
//
//   {"user_id": "123", "first_name": "Ann", "picture": "ann.png", "logged_in": false,
//    "friend_total": 12,
//    "friends": [{"id": "11", "name": "Bo", "picture": "bo.png"}]}
//
// "friends" are the friends who play; "friend_total" counts every friend (at least the
// players). Picture paths are relative to the file's folder; a missing picture is drawn
// as the person's initial. "logged_in" says that the player was logged in before the
// game started.
struct SocialProfile {
    struct Friend {
        std::string id;
        std::string name;
        std::filesystem::path picture;
    };
    std::string userId;
    std::string firstName;
    std::filesystem::path picture;
    bool loggedIn = false;
    int friendTotal = 0;
    std::vector<Friend> friends;

    // The largest profile file read: thousands of friends fit.
    static constexpr size_t kMaxFileBytes = size_t{4} << 20;

    // Reads the file, only when it is a regular file of at most kMaxFileBytes (opened
    // without waiting); another, a missing or malformed file, or a user id that is not
    // all digits, gives none and a log line. Friends whose id is not all digits are dropped with a
    // log line each.
    static std::optional<SocialProfile> Load(const std::filesystem::path& file);

    const Friend* FindFriend(const std::string& id) const;
};

}  // namespace tw
