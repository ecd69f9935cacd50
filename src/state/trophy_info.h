#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/data/json_record.h"

namespace tw {

// One earned trophy, as the game server sends it. The fields are also the JSON keys.
struct TrophyInfo {
    int32_t type = 0;           // 1 a diamond trophy, 2 the division trophy of a finished season
    std::string dateTime;       // when it was earned, in the server's text form
    int32_t rank = 0;           // place at the season's end (type 2)
    int32_t total_players = 0;  // players ranked then (type 2)
    int32_t season = 0;
    int32_t edition = 0;  // the diamond trophy's edition
    std::string season_string;

    static constexpr std::string_view kJsonName = "TrophyInfo";
    static constexpr auto JsonFields() {
        return std::tuple{JsonField{"type", &TrophyInfo::type},
                          JsonField{"dateTime", &TrophyInfo::dateTime},
                          JsonField{"rank", &TrophyInfo::rank},
                          JsonField{"total_players", &TrophyInfo::total_players},
                          JsonField{"season", &TrophyInfo::season},
                          JsonField{"edition", &TrophyInfo::edition},
                          JsonField{"season_string", &TrophyInfo::season_string}};
    }
};

using TrophyRef = std::shared_ptr<TrophyInfo>;
using TrophyList = std::vector<TrophyRef>;

}  // namespace tw
