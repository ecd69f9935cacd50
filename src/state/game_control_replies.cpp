/*
 * Merges the game server's replies into the player state and picks the reminder page that is due.
 * Finished results wait in the *_other counters until a reply settles them, and the save and user
 * handlers take off just what their own request carried. The user reply either starts the friends
 * fetch or sets internet_loaded itself; the friends and rank handlers set it when they end, on
 * failure too. Windows, web client and engine may each be absent, so they are checked before use,
 * and state is saved after it has been changed.
 */
#include <algorithm>
#include <array>

#include "game/engine.h"
#include "platform/core/log.h"
#include "platform/core/log_text.h"
#include "platform/data/json_record.h"
#include "platform/data/json_shape.h"
#include "state/asset_manager.h"
#include "state/facebook_s.h"
#include "state/game_control.h"
#include "state/main_references.h"
#include "state/rank_info.h"
#include "state/server_save_info.h"
#include "state/user_info.h"
#include "state/web_control.h"
#include "windows/header_footer.h"
#include "windows/main_window.h"
#include "windows/window_ranking.h"

namespace tw {

namespace {

// Searched for anywhere in the reply and case-sensitively, so a valid reply that happens to
// contain "error" in one of its values would count as failed too.
constexpr std::array<std::string_view, 4> kErrorTexts = {
    "ERROR", "error", "Failed to connect to MySQL", "Wrong hash"};

WindowRanking* Ranking() {
    return Main_References::control != nullptr ? Main_References::control->windowRankingScript
                                               : nullptr;
}
MainWindow* Window() {
    return Main_References::control != nullptr ? Main_References::control->mainWindowScript
                                               : nullptr;
}

// For a ranked player, player_rank and total_players_ranked must be stored before this call, so
// that SetLastRankInfo runs with the new figures in place.
void MarkRanked(bool ranked) {
    WindowRanking* ranking = Ranking();
    if (ranking == nullptr) return;
    ranking->not_ranked = !ranked;
    if (ranked) {
        ranking->was_updated = true;
        ranking->SetLastRankInfo();
    }
}

void StartDataUpdate(uint32_t version) {
    if (version == 0) return;  // a reply without the key names no version
    Log::Info("FetchNewServerInfo");
    if (AssetManager* assets = AssetManager::control) {
        assets->StartRoutine(assets->UpdateData(version));
    }
}

// A trophy list from the server replaces the local one only when it is a list: a broken
// text keeps what the player has.
bool ReadTrophyList(const std::string& text, TrophyList& list) {
    auto trophies = ReadJsonArrayIfArray<TrophyInfo>(text);
    if (!trophies) {
        Log::Warning(
            "The trophy list from the game server is not a JSON array; kept the old one: " +
            LogSafeText(text));
        return false;
    }
    // Cleared only once the text has parsed. The false returned above tells the callers to leave
    // trophyJson alone too, which keeps the text and the list in step.
    list.clear();
    for (TrophyInfo& t : *trophies) list.push_back(std::make_shared<TrophyInfo>(std::move(t)));
    return true;
}

// Takes settled results off a pending count. The difference is formed in 64 bits, so it cannot
// overflow, and it stops at 0: 5 less 3 leaves 2, 3 less 5 leaves 0.
int32_t Minus(int32_t have, int32_t taken) {
    const int64_t left = static_cast<int64_t>(have) - taken;
    return static_cast<int32_t>(std::clamp<int64_t>(left, 0, INT32_MAX));
}
// Adds results still pending to a server total. Unlike Counted it stops at the int limits instead
// of wrapping.
int32_t Plus(int32_t server, int32_t pending) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(static_cast<int64_t>(server) + pending, INT32_MIN, INT32_MAX));
}

}  // namespace

bool GameControl::ErrorCheck(const std::string& text) const {
    const bool error = std::any_of(kErrorTexts.begin(), kErrorTexts.end(),
                                   [&](auto e) { return text.find(e) != std::string::npos; });
    if (error) Log::Warning("Error text: " + LogSafeText(text));
    return error;
}

void GameControl::HandleSaveUser(const std::string& text, const ResultsSent& sent) {
    const ServerSaveInfo info = ReadJsonRecord<ServerSaveInfo>(text);
    current_rating = info.current_rating;
    // An empty list text leaves the local trophies as they are here, whereas in the user reply it
    // clears them.
    if (!info.trophyJson.empty() && ReadTrophyList(info.trophyJson, trophyList)) {
        trophyJson = info.trophyJson;
    }
    // Grades 1 diamond to 4 bronze.
    const std::array<int32_t*, 4> rolling = {&trophies_diamond_rolling, &trophies_gold_rolling,
                                             &trophies_silver_rolling, &trophies_bronze_rolling};
    const std::array<int32_t*, 4> season = {&trophies_diamond_current, &trophies_gold_current,
                                            &trophies_silver_current, &trophies_bronze_current};
    const bool graded = info.trophy_type_added >= 1 && info.trophy_type_added <= 4;
    // The 0 for an ungraded reply is only a filler that keeps the subtraction from underflowing;
    // each use of the index is guarded by graded.
    const size_t grade = graded ? static_cast<size_t>(info.trophy_type_added - 1) : 0;
    if (info.is_rolling == 1 && graded) *rolling[grade] = Counted(*rolling[grade]);
    // The rollover comes before the season count below, because the loop overwrites the season
    // counters and would lose a trophy added to them earlier.
    if (info.rolled_over) {
        if (MainWindow* window = Window()) window->WindowRolledOver(info.rating_version);
        gameData.rating_version = info.rating_version;
        // The trophies set aside become the new season's start: a season gold of 7 with a rolling
        // gold of 1 ends as 1 and 0.
        for (size_t i = 0; i < 4; ++i) {
            *season[i] = *rolling[i];
            *rolling[i] = 0;
        }
        games_played_current = 1;
    }
    if (!info.already_saved) {
        // Skipped for a save the server already had, so a repeated request does not add its trophy
        // to the season again.
        if (graded) *season[grade] = Counted(*season[grade]);
        // If a request carried 2 diamonds and a third was won before the reply, 3 - 2 leaves 1 to
        // be sent next time.
        trophies_diamond_other = Minus(trophies_diamond_other, sent.trophies_diamond);
        trophies_gold_other = Minus(trophies_gold_other, sent.trophies_gold);
        trophies_silver_other = Minus(trophies_silver_other, sent.trophies_silver);
        trophies_bronze_other = Minus(trophies_bronze_other, sent.trophies_bronze);
        games_played_other = Minus(games_played_other, sent.games_played);
    }
    if (const WindowRanking* ranking = Ranking(); ranking != nullptr && ranking->not_ranked) {
        // Makes the rank fetch due for the ranking openers.
        timer_fetch_rank = static_cast<float>(gameData.minutes_until_fetch_rank) * 60.0f;
    }
    if (version_game_data != info.version_game_data) StartDataUpdate(info.version_game_data);
    // Comes after the changes above because it writes the whole state. Passing false matters: an
    // upload from here would ask for another save, whose reply would lead back to this handler.
    Save(false);
    if (Engine::main != nullptr) Engine::main->server_save_success = true;
}

void GameControl::HandleFetchUserData(const std::string& text, const ResultsSent& sent) {
    WebControl* web = WebControl::control;
    if (text != "user does not exist") {
        const UserInfo info = ReadJsonRecord<UserInfo>(text);
        // What was finished while the request was on its way: the server's record does
        // not hold it yet.
        trophies_diamond_other = Minus(trophies_diamond_other, sent.trophies_diamond);
        trophies_gold_other = Minus(trophies_gold_other, sent.trophies_gold);
        trophies_silver_other = Minus(trophies_silver_other, sent.trophies_silver);
        trophies_bronze_other = Minus(trophies_bronze_other, sent.trophies_bronze);
        games_played_other = Minus(games_played_other, sent.games_played);
        // Relies on the pending counts having been reduced first. With 3 diamonds pending, 2 of
        // them sent and 10 in the server's record, 1 is left and the total becomes 11; adding
        // before the reduction would count the 2 sent ones twice.
        trophies_diamond = Plus(info.trophies_diamond, trophies_diamond_other);
        trophies_gold = Plus(info.trophies_gold, trophies_gold_other);
        trophies_silver = Plus(info.trophies_silver, trophies_silver_other);
        trophies_bronze = Plus(info.trophies_bronze, trophies_bronze_other);
        games_played = Plus(info.games_played, games_played_other);
        games_played_current = Plus(info.games_played_current, games_played_other);
        if (!info.friend_count_server.empty() &&
            info.friend_count_server.find('x') != std::string::npos && web != nullptr) {
            web->UpdateFriendCountServer();
        }
        // Empty means the server holds no trophies, so text and list are both cleared. A broken
        // text changes neither.
        if (info.trophyJson.empty()) {
            trophyJson.clear();
            trophyList.clear();
        } else if (ReadTrophyList(info.trophyJson, trophyList)) {
            trophyJson = info.trophyJson;
        }
        trophies_diamond_current = info.trophies_diamond_current;
        trophies_gold_current = info.trophies_gold_current;
        trophies_silver_current = info.trophies_silver_current;
        trophies_bronze_current = info.trophies_bronze_current;
        last_server_update = info.last_server_update;
        if (info.player_rank != 0) {
            player_rank = info.player_rank;
            total_players_ranked = info.total_players;
            first_time_rank_fetch = true;
            MarkRanked(true);
        } else {
            MarkRanked(false);
        }
        Save(false);
        timer_fetch_rank_active = true;
        if (web != nullptr) {
            web->first_fetch_success = true;
            web->fetching_user_data = false;
        }
        if (HeaderFooter* header = Header()) header->InitMedalStats();
    } else {
        // The server does not know the player yet: the result just won counts this season,
        // once however many such replies come for it.
        timer_fetch_rank_active = true;
        MarkRanked(false);
        if (web != nullptr) {
            web->first_fetch_success = true;
            web->fetching_user_data = false;
        }
        const Engine* engine = Engine::main;
        const int32_t grade = engine != nullptr ? engine->last_trophy_earned : 0;
        int32_t* season[] = {&trophies_diamond_current, &trophies_gold_current,
                             &trophies_silver_current, &trophies_bronze_current};
        // The grade test has to stay first: without an engine the grade is 0, and the short
        // circuit then keeps the null pointer from being read.
        if (grade >= 1 && grade <= 4 && engine->gamesFinishedCount != seasonCountedGame_) {
            *season[grade - 1] = Counted(*season[grade - 1]);
            // Remembers the game by its number: a second such reply while gamesFinishedCount is
            // still 4 adds nothing, and one after the count reaches 5 adds that game's trophy.
            seasonCountedGame_ = engine->gamesFinishedCount;
        }
    }
    // With friends to fetch, loading is not over yet, so internet_loaded is left to
    // HandleFetchFriends.
    if (friend_count > 0) {
        if (web != nullptr) web->FetchFriends();
    } else {
        internet_loaded = true;
    }
}

void GameControl::HandleFetchFriends(const std::string& text) {
    WebControl* web = WebControl::control;
    if (text.empty()) {
        // An empty reply keeps the friends already held and still ends below as a successful
        // fetch.
        Log::Info("FriendStringEmpty");
    } else if (auto friends = ReadJsonArrayIfArray<FriendData>(text); !friends) {
        // A broken list is no list of friends: the board keeps the friends it has.
        Log::Warning("Malformed reply to fetch_friends: " + LogSafeText(text));
        // This path returns early and skips the shared ending, so it has to clear the fetching
        // flag itself. It marks the failure and leaves the success flag untouched.
        if (web != nullptr) {
            web->fetching_friend_data = false;
            web->fetch_friends_null = true;
        }
        internet_loaded = true;
        return;
    } else {
        // Reached only with a parsed array, so the old friends are dropped only when there is a
        // list to replace them. An empty array is valid and leaves no friends.
        friendsBox.clear();
        for (FriendData& f : *friends) {
            auto friendRef = std::make_shared<FriendData>(std::move(f));
            // Overrides the all-time rating the server sent, using the weights now in gameData.
            CalculateFriendRating(*friendRef);
            friendsBox.push_back(std::move(friendRef));
        }
        if (!friendsBox.empty() && FacebookS::controls != nullptr) {
            std::vector<std::string>& pics = FacebookS::controls->picFetchList;
            // Rebuilt from nothing so that ids of former friends do not linger. The "x" is
            // stripped to get the bare user id, "x42x" becoming "42".
            pics.clear();
            for (const FriendRef& f : friendsBox) {
                std::string id = f->fb_id;
                std::erase(id, 'x');
                pics.push_back(std::move(id));
            }
            get_facebook_pics = true;
        }
    }
    if (web != nullptr) {
        web->fetching_friend_data = false;
        web->first_fetch_friends_facebook_success = true;
    }
    internet_loaded = true;
}

void GameControl::HandleFetchRank(const std::string& text) {
    if (!ErrorCheck(text)) {
        const RankInfo info = ReadJsonRecord<RankInfo>(text);
        if (info.player_rank != 0) {
            player_rank = info.player_rank;
            total_players_ranked = info.total_players;
            MarkRanked(true);
        } else {
            MarkRanked(false);
            Log::Info("PlayerNotRankedThisSeason");
            gameData.rating_version = info.rating_version;
        }
        if (version_game_data != info.version_game_data) StartDataUpdate(info.version_game_data);
    }
    // From here on the steps run for an error text too: the old rank is kept, but the fetch still
    // counts as finished and the days until the rank reminder start again.
    last_checked_rank = UtcDateTime::Now();
    first_time_rank_fetch = true;
    if (WebControl* web = WebControl::control) web->fetching_rank_data = false;
    internet_loaded = true;
    Save(false);
}

void GameControl::CheckForLastChecks() {
    const UtcDateTime now = UtcDateTime::Now();
    MainWindow* window = Window();
    // The order sets the priority: rank, then log-in, then friends. Only the chosen kind's date
    // moves, so with rank and log-in both overdue this call handles the rank and the next one, on
    // the same day, the log-in.
    if (WholeDaysBetween(last_checked_rank, now) >= 2) {
        if (window != nullptr) window->InvokeReminderWindowLoggedIn(38);
        last_checked_rank = now;
    } else if (WholeDaysBetween(last_asked_login, now) >= 2) {
        if (window != nullptr) window->InvokeReminderWindowNotLoggedIn(17);
        last_asked_login = now;
    } else if (WholeDaysBetween(last_asked_friends, now) >= 3) {
        if (window != nullptr) window->InvokeReminderWindowLoggedIn(42);
        last_asked_friends = now;
    } else {
        // Nothing was due and no date changed, so the save file is not written.
        return;
    }
    Save(false);
}

}  // namespace tw
