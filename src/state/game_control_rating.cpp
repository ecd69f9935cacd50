/*
 * Derives ratings, scores and the friends board from the counters and from the weights held in
 * gameData. The player's all-time rating and a friend's go through the same weighted sum, which
 * keeps them comparable on the board. Ratings on records are stored results, so new weights show
 * only once they are computed again. Building the board copies the friends list, appends a fresh
 * record for the player, sorts, and then looks up where that record landed.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/log.h"
#include "state/facebook_s.h"
#include "state/game_control.h"

namespace tw {

namespace {

// The weighted sum of four trophy counts, wrapping like 32-bit integer arithmetic.
int32_t WeightedSum(const GameData& g, int32_t diamond, int32_t gold, int32_t silver,
                    int32_t bronze) {
    auto u = [](int32_t v) { return static_cast<uint32_t>(v); };
    // Unsigned arithmetic wraps by definition, whereas signed overflow is undefined. With made-up
    // weights of 4, 3, 2 and 1, the counts 1, 2, 0 and 5 give 4 + 6 + 0 + 5 = 15.
    return static_cast<int32_t>(u(diamond) * u(g.rating_diamond) + u(gold) * u(g.rating_gold) +
                                u(silver) * u(g.rating_silver) + u(bronze) * u(g.rating_bronze));
}

int32_t WrappingSum(int32_t a, int32_t b, int32_t c, int32_t d) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b) +
                                static_cast<uint32_t>(c) + static_cast<uint32_t>(d));
}

// ceil(((T - R) + 1) / T * 1000), every step in single precision on purpose: the first
// place of 1000 scores 1000 and an unranked player (R = 0) of 1000 scores 1002. Without a
// ranked population (T = 0) there is no score: 0.
int32_t GlobalScore(int32_t rank, int32_t total) {
    if (total == 0) return 0;
    const float t = static_cast<float>(total);
    const float r = static_cast<float>(rank);
    const float difference = t - r;
    const float places = difference + 1.0f;
    const float share = places / t;
    // Rounds up, so second place of 3 scores (3 - 2 + 1) / 3 * 1000 = 666.67, which becomes 667.
    const float score = std::ceil(share * 1000.0f);
    // Only absurd inputs leave the int range; they saturate rather than overflow.
    if (score >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    // Both limits are powers of two, which a float holds exactly; the largest int is not, hence
    // the comparison with 2147483648 above. Converting a float outside the int range would be
    // undefined.
    if (score <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(score);
}

}  // namespace

int32_t GameControl::CalculateRating(bool current) const {
    if (current) {
        return WeightedSum(gameData, trophies_diamond_current, trophies_gold_current,
                           trophies_silver_current, trophies_bronze_current);
    }
    return WeightedSum(gameData, trophies_diamond, trophies_gold, trophies_silver, trophies_bronze);
}

void GameControl::CalculateFriendRating(FriendData& f) const {
    // Replaces only the all-time rating; rating_current stays as the record brought it.
    f.rating = WeightedSum(gameData, f.trophies_diamond, f.trophies_gold, f.trophies_silver,
                           f.trophies_bronze);
}

int32_t GameControl::GetTrophyValue(int32_t kind) const {
    switch (kind) {
        case 0:
            return gameData.rating_diamond;
        case 1:
            return gameData.rating_gold;
        case 2:
            return gameData.rating_silver;
        case 3:
            return gameData.rating_bronze;
        default:
            return 0;
    }
}

int32_t GameControl::CalculateGlobalScore() const {
    return GlobalScore(player_rank, total_players_ranked);
}

int32_t GameControl::CalculateGlobalScoreTrophy(const TrophyInfo& t) const {
    // The floor of 1 covers a trophy without a ranked population, which scores 0, and a rank
    // beyond the total: rank 12 of 10 comes to about -100 and is raised to 1.
    return std::max(1, GlobalScore(t.rank, t.total_players));
}

int32_t GameControl::GetTotalTrophies() const {
    return WrappingSum(trophies_diamond, trophies_gold, trophies_silver, trophies_bronze);
}

int32_t GameControl::GetTotalTrophiesCurrent() const {
    return WrappingSum(trophies_diamond_current, trophies_gold_current, trophies_silver_current,
                       trophies_bronze_current);
}

std::string GameControl::CurrentSeasonString() const {
    return "Season " + std::to_string(gameData.rating_version);
}

std::string GameControl::AddOrdinal(int32_t n) {
    std::string text = std::to_string(n);
    if (n < 1) return text;
    const int32_t lastTwo = n % 100;
    // These take "th" in spite of their last digit: 111 leaves 11 and gives "111th", while 121
    // leaves 21, goes on to the last digit and gives "121st".
    if (lastTwo >= 11 && lastTwo <= 13) return text + "th";
    switch (n % 10) {
        case 1:
            return text + "st";
        case 2:
            return text + "nd";
        case 3:
            return text + "rd";
        default:
            return text + "th";
    }
}

int32_t GameControl::CalculateLastShareFriends() const {
    return WholeDaysBetween(last_shared_friends, UtcDateTime::Now());
}

FriendRef GameControl::BuildPlayerData() const {
    auto own = std::make_shared<FriendData>();
    own->fb_name = fbname;
    own->fb_id = fb_token;
    own->games_played = games_played;
    own->games_played_current = games_played_current;
    own->trophyJson = trophyJson;
    own->trophies_diamond = trophies_diamond;
    own->trophies_gold = trophies_gold;
    own->trophies_silver = trophies_silver;
    own->trophies_bronze = trophies_bronze;
    own->trophies_diamond_current = trophies_diamond_current;
    own->trophies_gold_current = trophies_gold_current;
    own->trophies_silver_current = trophies_silver_current;
    own->trophies_bronze_current = trophies_bronze_current;
    own->rating = CalculateRating(false);
    own->rating_current = CalculateRating(true);
    own->rating_version = gameData.rating_version;
    if (const FacebookS* social = FacebookS::controls) {
        own->picture = social->profile_pic ? social->profile_pic : social->profile_pic_missing;
    }
    return own;
}

void GameControl::BuildFriendsBoard(int32_t type) {
    rank_type = type;
    friendBoard.clear();
    // Copies the pointers, not the records: friendsBox keeps its own order, and a picture set
    // later on a friend shows on the board as well.
    friendBoard.insert(friendBoard.end(), friendsBox.begin(), friendsBox.end());
    const FriendRef own = BuildPlayerData();
    friendBoard.push_back(own);
    if (type == 2) {
        // The own record was appended last and the sort is stable, so on a tie the player stands
        // below the friends: ratings of 50 and 30 with the player at 50 put the player at index 1.
        std::stable_sort(friendBoard.begin(), friendBoard.end(), [](const auto& a, const auto& b) {
            return a->rating_current > b->rating_current;
        });
    } else if (type == 1) {
        std::stable_sort(friendBoard.begin(), friendBoard.end(),
                         [](const auto& a, const auto& b) { return a->rating > b->rating; });
    }
    // By identity: a friend may hold exactly the player's figures.
    auto it = std::find(friendBoard.begin(), friendBoard.end(), own);
    player_board_index = static_cast<int32_t>(it - friendBoard.begin());
}

void GameControl::PopulateFriendPics() {
    for (const FriendRef& f : friendsBox) {
        std::string key = f->fb_id;
        // pic_dict is keyed by the bare user id, so "x123x" is looked up as "123".
        std::erase(key, 'x');
        auto it = pic_dict.find(key);
        // A friend without an entry loses any earlier picture.
        f->picture = it != pic_dict.end() ? it->second : nullptr;
    }
    Log::Info("PicsAssigned");
}

}  // namespace tw
