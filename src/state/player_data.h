#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/data/date_time.h"
#include "platform/data/nrbf_object.h"
#include "platform/data/result.h"

namespace tw {

// The record of the local save file, one object of class "PlayerData" in a binary
// remoting stream. Made with every member zero, false or absent.
struct PlayerData {
    static constexpr std::string_view kClassName = "PlayerData";
    // The library record's name. Any name will do: readers of the format, ours too, take any.
    static constexpr std::string_view kLibraryName = "Tarnwick";

    int32_t trophies_diamond = 0;
    int32_t trophies_gold = 0;
    int32_t trophies_silver = 0;
    int32_t trophies_bronze = 0;
    int32_t saves = 0;
    int32_t games_played = 0;
    int32_t games_played_current = 0;
    int32_t suit_change_count = 0;
    std::optional<std::string> trophyJson;
    uint32_t version_game_data = 0;
    bool has_logged_in_before = false;
    bool has_logged_friends_before = false;
    int32_t global_score = 0;
    int32_t advert_counter = 0;
    int32_t version_build = 0;
    std::optional<std::string> last_server_update;
    int32_t trophies_diamond_other = 0;
    int32_t trophies_gold_other = 0;
    int32_t trophies_silver_other = 0;
    int32_t trophies_bronze_other = 0;
    int32_t games_played_other = 0;
    UtcDateTime last_checked_rank;
    UtcDateTime last_asked_login;
    UtcDateTime last_asked_friends;
    UtcDateTime last_shared_friends;

    // The stream's object: the members in their fixed order, dates of kind UTC.
    NrbfObject ToNrbf() const;
    // The record from a stream's object of this class. Members are found by name, so any
    // order and extra members are accepted, and so is any library name. Every member must
    // be there with its type; a date's kind is not looked at: its ticks are taken as UTC,
    // the game's dates, also when another writer marked them local or unspecified.
    static Result<PlayerData> FromNrbf(const NrbfObject& object);

    bool operator==(const PlayerData&) const = default;
};

}  // namespace tw
