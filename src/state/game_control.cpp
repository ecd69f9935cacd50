/*
 * Creates the player-state singleton, brings it to its starting values and keeps its basic
 * counters. Start-up sets the defaults, then loads the saved state, and only after that raises
 * init_finished and refreshes the header. The server clock is worked out on demand from a stored
 * date and a running count of seconds. The counting methods change fields in memory; of these,
 * AddSuitChange alone also saves, so the other counts reach the file with a later Save.
 */
#include "state/game_control.h"

#include <system_error>

#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/core/singleton.h"
#include "state/main_references.h"
#include "windows/header_footer.h"

namespace tw {

GameControl* GameControl::control = nullptr;

void GameControl::Created() {
    // A second instance removes itself but still applies the display settings below.
    ClaimSingleton(control, this);
    scene().time().targetFrameRate = 60;
    // The window is portrait and takes a single pointer by construction, so there is no
    // rotation or multi-touch setting to make here.
}

void GameControl::Destroyed() {
    ReleaseSingleton(control, this);
}

void GameControl::Started() {
    // The defaults must come before Load, as setting them afterwards would wipe the loaded values.
    // Passing false keeps them from being written over a save file that has not been read yet.
    Reset(false);
    Load();
    init_finished = true;
    if (HeaderFooter* header = Header()) header->UpdateHeaderInfo();
}

HeaderFooter* GameControl::Header() const {
    return Main_References::control != nullptr ? Main_References::control->headerFooterScript
                                               : nullptr;
}

void GameControl::Reset(bool write) {
    ResetDefaults();
    std::error_code ec;
    // With an error_code, a failed lookup gives false instead of throwing, so it is handled like a
    // missing file.
    if (!dataFolder.empty() && std::filesystem::exists(SaveFilePath(), ec)) {
        if (write) Save(false);
        Log::Info("Reset");
    } else {
        Log::Info("ResetNoFile");
    }
}

void GameControl::ResetDefaults() {
    games_played = 0;
    games_played_current = 0;
    trophies_diamond = 0;
    trophies_gold = 0;
    trophies_silver = 0;
    trophies_bronze = 0;
    trophies_diamond_other = 0;
    trophies_gold_other = 0;
    trophies_silver_other = 0;
    trophies_bronze_other = 0;
    games_played_other = 0;
    trophies_diamond_rolling = 0;
    trophies_gold_rolling = 0;
    trophies_silver_rolling = 0;
    trophies_bronze_rolling = 0;
    trophyJson.clear();
    combo_count_for_suit_change = 10;
    combo_reward = 1;
    suit_change_count = 5;
    has_logged_in_before = false;
    global_score = 1;
    const UtcDateTime now = UtcDateTime::Now();
    last_checked_rank = now;
    last_asked_login = now;
    last_asked_friends = now;
    last_shared_friends = now - TimeSpan::FromDays(1);
    version_game_data = 5;
    version_game_data_build = 5;
}

UtcDateTime GameControl::NowServerTime() const {
    // A server date of 12:00:00 with server_timer at 90 gives 12:01:30.
    const UtcDateTime base = first_time_server_fetch ? gameData.dateTime : UtcDateTime::Now();
    return base.AddSeconds(static_cast<double>(server_timer));
}

void GameControl::AddSuitChange(int32_t n) {
    // Wraps like the rest of the counters instead of overflowing.
    suit_change_count = Counted(suit_change_count, n);
    if (HeaderFooter* header = Header()) header->UpdateSuitChangeCountText();
    Save(false);
}

void GameControl::CountTrophy(int32_t grade) {
    int32_t* const counts[][2] = {{&trophies_diamond, &trophies_diamond_other},
                                  {&trophies_gold, &trophies_gold_other},
                                  {&trophies_silver, &trophies_silver_other},
                                  {&trophies_bronze, &trophies_bronze_other}};
    // Must stay ahead of the table access: grade 0 would index row -1. Grade 2 picks row 1 and
    // raises both gold counters.
    if (grade < 1 || grade > 4) return;
    for (int32_t* c : counts[grade - 1]) *c = Counted(*c);
}

void GameControl::CountGamePlayed(bool loggedIn) {
    games_played = Counted(games_played);
    games_played_other = Counted(games_played_other);
    if (loggedIn) games_played_current = Counted(games_played_current);
}

void GameControl::CountAdvertGame() {
    advert_counter = Counted(advert_counter);
}

void GameControl::ResetLastAskedLogin() {
    last_asked_login = UtcDateTime::Now();
}

}  // namespace tw
