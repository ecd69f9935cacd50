#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/core/component.h"
#include "platform/data/date_time.h"
#include "platform/render/sprite.h"
#include "state/game_data.h"

namespace tw {

// The player-state singleton. Only what the card game needs so far is here: the two face
// sets and the idle timer. The rest of the player state, its start-up, its once-a-frame
// timers and its save file come with the player-state work.
class GameControl : public Component {
  public:
    static GameControl* control;

    // The plain and the colour-assist faces, indexed by a card's spriteIndex; set in the
    // scene.
    std::array<SpriteRef, 52> card_sprites;
    std::array<SpriteRef, 52> card_sprites_color;

    // Idle timer: seconds since the last player action, counted while move_timer_on.
    float move_timer = 0;
    bool move_timer_on = false;

    // The daily reminder check. Stand-in until the reminders are built: it only counts
    // its calls (lastChecksRuns) so the engine's call can be checked.
    void CheckForLastChecks();
    int32_t lastChecksRuns = 0;

    // One-shot signals of a request started and finished (the loading panel clears them).
    bool connecting = false;
    bool internet_loaded = false;

    // --- Read by the main window's pages ---
    std::string fb_token;  // the social id: "x" + user id + "x"; empty until logged in
    int32_t suit_change_count = 5;
    GameData gameData;
    int32_t trophies_diamond = 0;
    int32_t trophies_gold = 0;
    int32_t trophies_silver = 0;
    int32_t trophies_bronze = 0;
    int32_t trophies_diamond_current = 0;
    int32_t trophies_gold_current = 0;
    int32_t trophies_silver_current = 0;
    int32_t trophies_bronze_current = 0;
    UtcDateTime last_asked_login = UtcDateTime::Now();
    void ResetLastAskedLogin();
    // The weighted sum of the season (current) or all-time trophy counts.
    int32_t CalculateRating(bool current) const;
    int32_t GetTotalTrophiesCurrent() const;
    // "Season " and the game data's season number.
    std::string CurrentSeasonString() const;

  protected:
    void Created() override;
    void Destroyed() override;
};

}  // namespace tw
