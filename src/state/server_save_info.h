#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/data/json_record.h"

namespace tw {

// The game server's answer to a result save (reply of "tarn_saveuser2.php").
struct ServerSaveInfo {
    std::string result;  // not used by the client
    int32_t current_rating = 0;
    int32_t rating_version = 0;     // the season; taken when rolled_over
    int32_t trophy_type_added = 0;  // grade: 0 none, 1 diamond ... 4 bronze
    bool already_saved = false;     // the server had stored this save id before
    std::string trophyJson;         // replaces the local list when not empty
    uint32_t version_game_data = 0;
    int32_t is_rolling = 0;  // 1: the result counts for the next season
    bool rolled_over = false;

    static constexpr std::string_view kJsonName = "ServerSaveInfo";
    static constexpr auto JsonFields() {
        return std::tuple{JsonField{"result", &ServerSaveInfo::result},
                          JsonField{"current_rating", &ServerSaveInfo::current_rating},
                          JsonField{"rating_version", &ServerSaveInfo::rating_version},
                          JsonField{"trophy_type_added", &ServerSaveInfo::trophy_type_added},
                          JsonField{"already_saved", &ServerSaveInfo::already_saved},
                          JsonField{"trophyJson", &ServerSaveInfo::trophyJson},
                          JsonField{"version_game_data", &ServerSaveInfo::version_game_data},
                          JsonField{"is_rolling", &ServerSaveInfo::is_rolling},
                          JsonField{"rolled_over", &ServerSaveInfo::rolled_over}};
    }
};

}  // namespace tw
