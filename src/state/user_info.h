#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/data/json_record.h"

namespace tw {

// The game server's record of the player (reply of "tarn_getuser2.php"). The JSON keys
// are the field names. `saves`, `rating`, `rating_current` and `new_season` are sent but
// not used by the client.
struct UserInfo {
    int32_t saves = 0;
    int32_t trophies_diamond = 0;
    int32_t trophies_gold = 0;
    int32_t trophies_silver = 0;
    int32_t trophies_bronze = 0;
    int32_t trophies_diamond_current = 0;
    int32_t trophies_gold_current = 0;
    int32_t trophies_silver_current = 0;
    int32_t trophies_bronze_current = 0;
    int32_t rating = 0;
    int32_t rating_current = 0;
    int32_t games_played = 0;
    int32_t games_played_current = 0;
    std::string friend_count_server;  // holds a social id when the friend count is stale
    std::string trophyJson;           // the trophy list as a JSON array, or ""
    std::string last_server_update;
    int32_t player_rank = 0;  // 0: not ranked this season
    int32_t total_players = 0;
    bool new_season = false;

    static constexpr std::string_view kJsonName = "UserInfo";
    static constexpr auto JsonFields() {
        return std::tuple{
            JsonField{"saves", &UserInfo::saves},
            JsonField{"trophies_diamond", &UserInfo::trophies_diamond},
            JsonField{"trophies_gold", &UserInfo::trophies_gold},
            JsonField{"trophies_silver", &UserInfo::trophies_silver},
            JsonField{"trophies_bronze", &UserInfo::trophies_bronze},
            JsonField{"trophies_diamond_current", &UserInfo::trophies_diamond_current},
            JsonField{"trophies_gold_current", &UserInfo::trophies_gold_current},
            JsonField{"trophies_silver_current", &UserInfo::trophies_silver_current},
            JsonField{"trophies_bronze_current", &UserInfo::trophies_bronze_current},
            JsonField{"rating", &UserInfo::rating},
            JsonField{"rating_current", &UserInfo::rating_current},
            JsonField{"games_played", &UserInfo::games_played},
            JsonField{"games_played_current", &UserInfo::games_played_current},
            JsonField{"friend_count_server", &UserInfo::friend_count_server},
            JsonField{"trophyJson", &UserInfo::trophyJson},
            JsonField{"last_server_update", &UserInfo::last_server_update},
            JsonField{"player_rank", &UserInfo::player_rank},
            JsonField{"total_players", &UserInfo::total_players},
            JsonField{"new_season", &UserInfo::new_season}};
    }
};

}  // namespace tw
