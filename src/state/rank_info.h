#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/data/json_record.h"

namespace tw {

// The player's place in the season ranking (reply of "tarn_getrank.php").
struct RankInfo {
    int32_t player_rank = 0;  // 0: not ranked this season
    int32_t total_players = 0;
    int32_t rating_version = 0;  // the current season
    uint32_t version_game_data = 0;

    static constexpr std::string_view kJsonName = "RankInfo";
    static constexpr auto JsonFields() {
        return std::tuple{JsonField{"player_rank", &RankInfo::player_rank},
                          JsonField{"total_players", &RankInfo::total_players},
                          JsonField{"rating_version", &RankInfo::rating_version},
                          JsonField{"version_game_data", &RankInfo::version_game_data}};
    }
};

}  // namespace tw
