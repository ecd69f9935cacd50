#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/data/date_time.h"
#include "platform/data/json_record.h"

namespace tw {

// The server-tunable parameters, made with the built-in defaults of the shipped game-data
// version. The JSON keys of the game-data bundle are the field names.
struct GameData {
    UtcDateTime dateTime;       // server time at the last server-time reply
    UtcDateTime dateSeasonEnd;  // end of the current season
    bool got_time = false;
    int32_t rating_version = 1;  // the current season number
    int32_t version_build = 1;
    int32_t rating_diamond = 5000;  // rating points per trophy grade
    int32_t rating_gold = 1500;
    int32_t rating_silver = 300;
    int32_t rating_bronze = 100;
    int32_t suit_change_friend_invite = 10;  // per new friend who plays
    int32_t suit_change_free = 5;            // for a finished rewarded video
    int32_t suit_change_1 = 25;
    int32_t suit_change_2 = 60;
    int32_t suit_change_3 = 200;
    int32_t combo_count = 10;  // run of moves that earns the combo reward
    int32_t combo_count2 = 15;
    int32_t share_count = 2;
    int32_t games_per_ad = 5;
    // Links and addresses are configuration of the deployment; empty until it gives them.
    std::string share_url;
    std::string contact_url;
    std::string email;
    std::string share_url_friends;
    std::string share_domain;
    std::string share_divider = "_";
    std::string share_extension = "html";
    int32_t minutes_until_fetch_rank = 10;
    int32_t minutes_until_fetch_friends = 10;
    bool seasonal_active = false;
    uint32_t version_game_data = 5;

    // The suit changes that `friends` new friends earn, in the defined 32-bit arithmetic of
    // the player's counters (GameControl::Counted): it wraps rather than overflows.
    int32_t FriendInviteBonus(int32_t friends) const {
        return static_cast<int32_t>(static_cast<uint32_t>(suit_change_friend_invite) *
                                    static_cast<uint32_t>(friends));
    }

    // The two dates come only from the server-time reply, never from the bundle's JSON.
    static constexpr std::string_view kJsonName = "GameData";
    static constexpr auto JsonFields() {
        return std::tuple{
            JsonField{"got_time", &GameData::got_time},
            JsonField{"rating_version", &GameData::rating_version},
            JsonField{"version_build", &GameData::version_build},
            JsonField{"rating_diamond", &GameData::rating_diamond},
            JsonField{"rating_gold", &GameData::rating_gold},
            JsonField{"rating_silver", &GameData::rating_silver},
            JsonField{"rating_bronze", &GameData::rating_bronze},
            JsonField{"suit_change_friend_invite", &GameData::suit_change_friend_invite},
            JsonField{"suit_change_free", &GameData::suit_change_free},
            JsonField{"suit_change_1", &GameData::suit_change_1},
            JsonField{"suit_change_2", &GameData::suit_change_2},
            JsonField{"suit_change_3", &GameData::suit_change_3},
            JsonField{"combo_count", &GameData::combo_count},
            JsonField{"combo_count2", &GameData::combo_count2},
            JsonField{"share_count", &GameData::share_count},
            JsonField{"games_per_ad", &GameData::games_per_ad},
            JsonField{"share_url", &GameData::share_url},
            JsonField{"contact_url", &GameData::contact_url},
            JsonField{"email", &GameData::email},
            JsonField{"share_url_friends", &GameData::share_url_friends},
            JsonField{"share_domain", &GameData::share_domain},
            JsonField{"share_divider", &GameData::share_divider},
            JsonField{"share_extension", &GameData::share_extension},
            JsonField{"minutes_until_fetch_rank", &GameData::minutes_until_fetch_rank},
            JsonField{"minutes_until_fetch_friends", &GameData::minutes_until_fetch_friends},
            JsonField{"seasonal_active", &GameData::seasonal_active},
            JsonField{"version_game_data", &GameData::version_game_data}};
    }
};

}  // namespace tw
