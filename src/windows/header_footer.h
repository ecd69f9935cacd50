#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/routine.h"

namespace tw {

class Button;
class Image;
class SceneObject;
class Text;

// The header and footer bar. So far only the two refreshes the player state calls; the
// bar's texts, medals, slider and buttons come with the bar's own work. Until then each
// refresh only counts its calls, so callers can be checked.
class HeaderFooter : public Component {
  public:
    // Refreshes every text of the bar (season buttons, medal texts, suit-change count).
    void UpdateHeaderInfo();
    // Refreshes the suit-change count texts and badges.
    void UpdateSuitChangeCountText();

    // The all-time view button's background and the menu button: their positions bound
    // the board (set in the scene).
    Image* backgroundButtonAllTime = nullptr;
    Button* buttonMenu = nullptr;

    int32_t headerInfoUpdates = 0;       // stand-in record
    int32_t suitChangeCountUpdates = 0;  // stand-in record

    // Scene references the card game uses.
    Button* buttonSuitChange = nullptr;
    Image* suitChangeButtonBackground = nullptr;
    Image* iconPlay = nullptr;
    Text* ratingText = nullptr;                // the rating of the chosen view
    Image* backgroundButtonCurrent = nullptr;  // the current-season view button
    int32_t medalStats = 0;                    // the view: 0 all time, 1 current season

    bool locks_active = false;  // the suit-change button's lock icons are in
    // Run flags of the bar's animations; others clear them to stop the animation.
    bool sliderFlashing = false;
    bool suit_change_flashing = false;
    bool replay_icon_flashing = false;

    // The card game's refreshes. Stand-ins completed with the bar: each counts its calls.
    void UpdateMoveCountSlider();
    void UpdateDrawCardImage();
    void UpdateIconPlay();
    void InitComboCountSlider();
    // 1 locks the suit-change button, any other value unlocks it.
    void ToggleSuitChangeLocks(int32_t locked);
    // Stand-ins of the flashing animations: they set their run flag, count and end.
    Routine StartSuitChangeButtonFlashing();
    Routine StartReplayIconFlashing();

    int32_t moveCountSliderUpdates = 0;  // stand-in record
    int32_t drawCardImageUpdates = 0;    // stand-in record
    int32_t iconPlayUpdates = 0;         // stand-in record
    int32_t comboSliderInits = 0;        // stand-in record
    std::vector<int32_t> lockToggles;    // stand-in record: the arguments
    int32_t suitChangeFlashStarts = 0;   // stand-in record
    int32_t replayFlashStarts = 0;       // stand-in record

    // Sets up the medal statistics once the player's record came from the game server.
    // Completed with the bar; counts its calls until then.
    void InitMedalStats() { ++medalStatsInits; }
    int32_t medalStatsInits = 0;  // stand-in record

    // What the suit-change window and the settings page use. Stand-ins completed with the
    // bar: the refreshes count their calls.
    Button* buttonSuitChangeCancel = nullptr;                      // shown throughout the mode
    SceneObject* buttonSuitChangeCancelMainParent = nullptr;       // its normal parent
    SceneObject* buttonSuitChangeCancelTemporaryParent = nullptr;  // above the suit window
    Text* suitChangeHeaderText = nullptr;                          // the mode's caption
    bool arrow_animation = false;  // run flag of the bar's own pointer arrow
    void UpdateForSuitChange();
    // 1 shows the battery-save icon, any other value hides it.
    void UpdateBatterySaveIcon(int32_t on);
    int32_t suitChangeLookUpdates = 0;  // stand-in record
    int32_t batteryIconState = 0;       // stand-in record: the last argument

  protected:
    // Registers in the scene hub before the first frame.
    void Started() override;
    void Destroyed() override;
};

}  // namespace tw
