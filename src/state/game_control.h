#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/data/date_time.h"
#include "platform/render/sprite.h"
#include "state/friend_data.h"
#include "state/game_data.h"
#include "state/player_data.h"
#include "state/trophy_info.h"

namespace tw {

class HeaderFooter;

// The results not yet taken by the server that one save or user request carried.
struct ResultsSent {
    int32_t trophies_diamond = 0;
    int32_t trophies_gold = 0;
    int32_t trophies_silver = 0;
    int32_t trophies_bronze = 0;
    int32_t games_played = 0;
};

// The player-state singleton: every counter, flag, timer and list that describes the
// player and the online services. All parts of the game read and write its fields.
// Its operations live in several files by concern: game_control.cpp (creation, start-up,
// defaults, server clock, suit changes), game_control_timers.cpp (once a frame and across
// pauses), game_control_save.cpp (the save file), game_control_rating.cpp (rating, scores,
// ordinals and the friends board), game_control_replies.cpp (game-server replies, reminders).
//
// Every date-time here is UTC. Counters are plain 32-bit ints without an upper bound; the
// save file and the server may hand over any value, so they count with Counted (wrapping
// like the save counter) and never overflow.
class GameControl : public Component {
  public:
    static GameControl* control;
    static constexpr const char* kSaveFileName = "playerInfo.dat";

    // The folder of the save file; set by the scene builder. Empty keeps the player state
    // in memory only (scenes that test other parts).
    std::filesystem::path dataFolder;

    // --- Card faces: plain and colour-assist, indexed by spriteIndex; set in the scene ---
    std::array<SpriteRef, 52> card_sprites;
    std::array<SpriteRef, 52> card_sprites_color;

    // --- All-time trophies (saved) ---
    int32_t trophies_diamond = 0;
    int32_t trophies_gold = 0;
    int32_t trophies_silver = 0;
    int32_t trophies_bronze = 0;
    // --- Season trophies, from the server; the reset leaves them ---
    int32_t trophies_diamond_current = 0;
    int32_t trophies_gold_current = 0;
    int32_t trophies_silver_current = 0;
    int32_t trophies_bronze_current = 0;

    // --- Counters (saved) ---
    int32_t saves = 0;  // local saves; the reset leaves it
    int32_t games_played = 0;
    int32_t games_played_current = 0;
    int32_t suit_change_count = 5;

    std::string trophyJson;  // the trophy list as JSON text (saved)
    int32_t current_rating = 0;

    // --- Log-in (saved) ---
    bool has_logged_in_before = false;
    bool has_logged_friends_before = false;

    // --- Score (saved) ---
    int32_t global_score = 1;
    int32_t advert_counter = 0;  // games since the last video advert; the reset leaves it
    int32_t version_build = 0;

    // --- Rank ---
    int32_t player_rank = 0;  // 0: not ranked this season
    int32_t total_players_ranked = 0;

    // --- Dates (saved, except last_server_update) ---
    UtcDateTime last_checked_rank = UtcDateTime::Now();
    UtcDateTime last_asked_login = UtcDateTime::Now();
    UtcDateTime last_asked_friends = UtcDateTime::Now();
    UtcDateTime last_shared_friends = UtcDateTime::Now() - TimeSpan::FromDays(1);
    std::string last_server_update;

    // --- Results not yet taken by the server (saved) ---
    int32_t trophies_diamond_other = 0;
    int32_t trophies_gold_other = 0;
    int32_t trophies_silver_other = 0;
    int32_t trophies_bronze_other = 0;
    int32_t games_played_other = 0;

    // --- Trophies counted while the server rolls the season over ---
    int32_t trophies_diamond_rolling = 0;
    int32_t trophies_gold_rolling = 0;
    int32_t trophies_silver_rolling = 0;
    int32_t trophies_bronze_rolling = 0;

    // --- Combos ---
    int32_t combo_count_for_suit_change = 10;
    int32_t combo_reward = 1;

    // --- Idle timer: seconds since the last player action, counted while move_timer_on ---
    double move_timer = 0;
    bool move_timer_on = false;

    // --- Social state; the one-shot flags are cleared by the component that acts ---
    bool get_facebook_pics = false;
    std::string fb_token;  // the social id: "x" + user id + "x"; empty until logged in
    bool invoke_save_user = false;
    bool internet_loaded = false;
    std::string fbname;
    bool connecting = false;
    bool allow_fetch_friends = true;
    int32_t friend_count = 0;

    // --- Friends board ---
    int32_t player_board_index = 0;
    int32_t rank_type = 0;  // 1 all-time, 2 season

    // --- Timers, seconds; double, as they add up frame times (and pauses) for days ---
    double server_timer = 0;  // since the server time was last fetched (since start before)
    double pause_timer = 0;   // real time since start-up when the program was paused
    bool was_paused = false;

    FriendList friendsBox;   // the friends' records from the game server
    FriendList friendBoard;  // the friends board with the player's own record

    double timer_fetch_friends = 0;
    double timer_fetch_rank = 0;  // runs only while timer_fetch_rank_active
    bool timer_fetch_rank_active = false;

    // --- Flags ---
    bool first_time_rank_fetch = false;
    bool internet_was_reached = false;
    bool first_time_server_fetch = false;
    bool profile_picture_fetched = false;

    double timer_check_new_friends = 0;

    // --- Friends of the social network ---
    std::vector<std::string> friend_list;       // social ids of the friends who play
    std::vector<std::string> id_list;           // user ids whose pictures are wanted
    std::vector<std::string> newFriendsList;    // user ids new since the last count
    std::map<std::string, SpriteRef> pic_dict;  // pictures by user id (no "x" wrapping)
    std::string temp_id;
    TrophyList trophyList;

    // --- Versions ---
    uint32_t version_game_data = 5;       // of the game data last applied (saved)
    int32_t version_game_data_build = 5;  // of the game data shipped with the program

    // --- Start-up ---
    bool init_finished = false;  // the save file has been applied
    GameData gameData;
    std::string new_friend_id;

    // --- Defaults, start-up, server clock, suit changes (game_control.cpp) ---
    // Sets the defaults; with `write` also saves them when a save file exists.
    void Reset(bool write);
    void ResetDefaults();
    // The server's clock: the server's date plus the seconds since it was taken, or the
    // device's UTC clock plus the seconds since start-up before the server answered.
    UtcDateTime NowServerTime() const;
    // Adds suit changes to the stock, refreshes the header's count and saves.
    void AddSuitChange(int32_t n);
    // value + n in defined 32-bit arithmetic: past the largest int it wraps to the lowest.
    static int32_t Counted(int32_t value, int32_t n = 1) {
        return static_cast<int32_t>(static_cast<uint32_t>(value) + static_cast<uint32_t>(n));
    }
    // A finished game's counts: the trophy of its grade (1 diamond ... 4 bronze; 0 none)
    // in the all-time and not-yet-sent counters, the games played (the season's too when
    // logged in) and the advert counter.
    void CountTrophy(int32_t grade);
    void CountGamePlayed(bool loggedIn);
    void CountAdvertGame();
    void ResetLastAskedLogin();

    // --- Game-server replies and reminders (game_control_replies.cpp) ---
    // Whether a reply holds one of the server's error texts; logs it when it does.
    bool ErrorCheck(const std::string& text) const;
    // The save reply. `sent` are the results not yet taken that its request carried:
    // only those are taken off, so a game finished meanwhile keeps its count.
    void HandleSaveUser(const std::string& text, const ResultsSent& sent);
    // The user reply. Like the save reply it takes off only the results its own request
    // carried: those finished while it was on its way stay to be sent, and stay counted
    // in the totals and games the server's record replaces.
    void HandleFetchUserData(const std::string& text, const ResultsSent& sent);
    void HandleFetchFriends(const std::string& text);
    void HandleFetchRank(const std::string& text);
    // At most one reminder page per call, by whole days since the last of each kind.
    void CheckForLastChecks();

    // --- Timers (game_control_timers.cpp) ---
    // Adds the wall time spent paused to every timer but the idle timer.
    void AddPausedTime();

    // --- Save file (game_control_save.cpp) ---
    std::filesystem::path SaveFilePath() const { return dataFolder / kSaveFileName; }
    // Writes the whole save file (saves + 1 first). With `upload` and a social id, also
    // asks the game-server client for a save of the user.
    void Save(bool upload);
    // Sets trophyJson from trophyList: a JSON array, or "" for an empty list.
    void BuildTrophyJson();

    // --- Rating, scores and the friends board (game_control_rating.cpp) ---
    int32_t CalculateRating(bool current) const;
    void CalculateFriendRating(FriendData& f) const;
    // Points of one trophy: 0 diamond, 1 gold, 2 silver, 3 bronze; anything else 0.
    int32_t GetTrophyValue(int32_t kind) const;
    int32_t CalculateGlobalScore() const;
    int32_t CalculateGlobalScoreTrophy(const TrophyInfo& t) const;
    int32_t GetTotalTrophies() const;
    int32_t GetTotalTrophiesCurrent() const;
    std::string CurrentSeasonString() const;
    static std::string AddOrdinal(int32_t n);
    // Whole days since the invite link was last shared.
    int32_t CalculateLastShareFriends() const;
    FriendRef BuildPlayerData() const;
    // The friends plus the player's own record, sorted by type (1 all-time rating, 2
    // season rating, else unsorted); finds the player's own row.
    void BuildFriendsBoard(int32_t type);
    void PopulateFriendPics();

  protected:
    void Created() override;
    void Started() override;
    void Update() override;
    double UpdateDueIn() const override;
    void Paused() override;
    void Resumed() override;
    void Destroyed() override;

  private:
    void Load();
    // The record the save file holds for the current state.
    PlayerData BuildSaveRecord() const;
    // Set when the save file found at start could neither be read nor moved aside: it is
    // not written over in this run.
    bool keepSaveFile_ = false;
    // The finished game (the engine's count of finished games) whose trophy a reply of
    // "user does not exist" has already added to the season counts.
    int32_t seasonCountedGame_ = -1;
    HeaderFooter* Header() const;
};

}  // namespace tw
