#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/data/json_record.h"

namespace tw {

// The game server's time and season (reply of "tarn_gettime.php"); the game-data manager
// handles it.
struct ServerPingInfo {
    std::string dateTime;  // the server's date and time
    uint32_t version_game_data = 0;
    bool seasonal_active = false;
    int32_t rating_version = 0;  // the current season
    std::string dateSeasonEnd;
    int32_t version_build = 0;  // the latest build of the program

    static constexpr std::string_view kJsonName = "ServerPingInfo";
    static constexpr auto JsonFields() {
        return std::tuple{JsonField{"dateTime", &ServerPingInfo::dateTime},
                          JsonField{"version_game_data", &ServerPingInfo::version_game_data},
                          JsonField{"seasonal_active", &ServerPingInfo::seasonal_active},
                          JsonField{"rating_version", &ServerPingInfo::rating_version},
                          JsonField{"dateSeasonEnd", &ServerPingInfo::dateSeasonEnd},
                          JsonField{"version_build", &ServerPingInfo::version_build}};
    }
};

}  // namespace tw
