#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/data/json_record.h"
#include "platform/render/sprite.h"

namespace tw {

// One friend's record from the game server's friends reply; also the player's own row of
// the friends board. The JSON keys are the field names; `picture` is the client's own.
struct FriendData {
    int32_t saves = 0;
    std::string fb_name;
    std::string fb_id;  // the social id: "x" + user id + "x"
    int32_t trophies_diamond = 0;
    int32_t trophies_gold = 0;
    int32_t trophies_silver = 0;
    int32_t trophies_bronze = 0;
    int32_t trophies_diamond_current = 0;
    int32_t trophies_gold_current = 0;
    int32_t trophies_silver_current = 0;
    int32_t trophies_bronze_current = 0;
    int32_t rating = 0;  // recomputed by the client from the all-time counts
    int32_t rating_current = 0;
    int32_t rating_version = 0;  // the season of the *_current figures
    int32_t games_played = 0;
    int32_t games_played_current = 0;
    std::string trophyJson;
    SpriteRef picture;  // never sent by the server

    static constexpr std::string_view kJsonName = "FriendData";
    static constexpr auto JsonFields() {
        return std::tuple{
            JsonField{"saves", &FriendData::saves},
            JsonField{"fb_name", &FriendData::fb_name},
            JsonField{"fb_id", &FriendData::fb_id},
            JsonField{"trophies_diamond", &FriendData::trophies_diamond},
            JsonField{"trophies_gold", &FriendData::trophies_gold},
            JsonField{"trophies_silver", &FriendData::trophies_silver},
            JsonField{"trophies_bronze", &FriendData::trophies_bronze},
            JsonField{"trophies_diamond_current", &FriendData::trophies_diamond_current},
            JsonField{"trophies_gold_current", &FriendData::trophies_gold_current},
            JsonField{"trophies_silver_current", &FriendData::trophies_silver_current},
            JsonField{"trophies_bronze_current", &FriendData::trophies_bronze_current},
            JsonField{"rating", &FriendData::rating},
            JsonField{"rating_current", &FriendData::rating_current},
            JsonField{"rating_version", &FriendData::rating_version},
            JsonField{"games_played", &FriendData::games_played},
            JsonField{"games_played_current", &FriendData::games_played_current},
            JsonField{"trophyJson", &FriendData::trophyJson}};
    }
};

using FriendRef = std::shared_ptr<FriendData>;
using FriendList = std::vector<FriendRef>;

}  // namespace tw
