#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "platform/core/vec.h"
#include "platform/render/sprite.h"

namespace tw {

class Button;
class Image;
class PanelAnimator;
class SceneObject;
class Slider;
class Text;

// The bar above and below the board: trophy counts and rating of the chosen view (all
// time or the current season), the suit-change button with its badge and locks, the
// move-count slider, the next card on the deck, the play/replay icon, the battery and
// internet icons, and the suit-change mode's look. It holds no game rules: the engine,
// the player state and the windows call its refreshes when what it shows has changed.
//
// Its operations live in several files by concern: header_footer.cpp (start, the
// internet check, the medal view), header_footer_play.cpp (the slider, the suit-change
// look, the play icon, the deck picture, the arrow) and header_footer_routines.cpp (the
// timed animations).
class HeaderFooter : public Component {
  public:
    // --- Scene references, set in the scene ---
    std::vector<SceneObject*> objectsToDisableForSuitChange;
    PanelAnimator* iconLock1 = nullptr;  // moved in: locked
    PanelAnimator* iconLock2 = nullptr;
    bool locks_active = false;
    Text* textTrophiesDiamond = nullptr;
    Text* textTrophiesGold = nullptr;
    Text* textTrophiesSilver = nullptr;
    Text* textTrophiesBronze = nullptr;
    Text* handleText = nullptr;  // the move count on the slider's handle
    Text* ratingText = nullptr;  // the rating of the chosen view
    Text* suitChangeHeaderText = nullptr;
    Text* suitChangeCountText = nullptr;
    Text* textButtonCurrent = nullptr;
    Image* backgroundButtonAllTime = nullptr;
    Image* backgroundButtonCurrent = nullptr;
    Image* sliderFill = nullptr;
    Image* headerImage = nullptr;
    Image* footerImage = nullptr;
    Image* iconPlay = nullptr;
    Image* iconSuitChangeCount = nullptr;
    Image* suitChangeButtonBackground = nullptr;
    Image* drawCardImage = nullptr;
    Image* deckStack = nullptr;  // the cards under the next one, shown while there are some
    Image* iconSaveBattery = nullptr;
    SpriteRef buttonActive;  // background of the chosen view button
    SpriteRef buttonInactive;
    Slider* moveCountSlider = nullptr;
    Button* buttonSuitChange = nullptr;
    Button* buttonSuitChangeCancel = nullptr;
    Button* buttonMenu = nullptr;
    SceneObject* buttonSuitChangeCancelMainParent = nullptr;
    SceneObject* buttonSuitChangeCancelTemporaryParent = nullptr;
    std::vector<SceneObject*> medalStatsBackgrounds;  // turned by the header flip
    std::vector<SceneObject*> medalIcons;             // hidden in the middle of the flip
    SceneObject* suitChangeHeader = nullptr;
    PanelAnimator* suitChangeArrow = nullptr;
    SceneObject* suitChangeArrowRect = nullptr;
    Vec3 suitChangeArrowHomePos;

    // --- State ---
    int32_t medalStats = 0;  // the view: 0 all time, 1 current season
    // Run flags of the animations; others clear them to stop one.
    bool sliderFlashing = false;
    bool arrow_animation = false;
    bool replay_animation = false;
    bool suit_change_flashing = false;
    bool replay_icon_flashing = false;

    const Color colorInternetOffline{1, 0, 0, 1};
    const Color colorReplayIdle{0.7529412f, 0.77254903f, 0.7882353f, 1};
    const Color colorReplayFlash{0, 0.85882354f, 0.2901961f, 1};

    Image* iconInternet = nullptr;   // with a button on its object
    bool internet_timer_on = false;  // the 5 s internet check runs

    // --- Medal view and counts (header_footer.cpp) ---
    void UpdateHeaderInfo();
    void UpdateMedalStatsText();
    // The view from the settings, forced to all time when it is not allowed.
    void InitMedalStats();
    // The view buttons: 0 all time, 1 current season.
    void ButtonMedalStats(int32_t view);
    void UpdateSuitChangeCountText();

    // --- Slider, suit-change look, play icon, deck (header_footer_play.cpp) ---
    void InitComboCountSlider();
    void UpdateMoveCountSlider();
    // 1 yellow, 2 grey, 3 red; any other value changes nothing.
    void UpdateSliderColor(int32_t colour);
    void UpdateForSuitChange();
    // 1 locks the suit-change button, any other value unlocks it.
    void ToggleSuitChangeLocks(int32_t locked);
    void UpdateIconPlay();
    void UpdateDrawCardImage();
    // 1 shows the battery-save icon, anything else hides it.
    void UpdateBatterySaveIcon(int32_t on);
    void ActivateSuitChangeArrow();
    void StartSuitChangeArrowAnimation();

    // --- Timed animations (header_footer_routines.cpp) ---
    Routine StartSuitChangeButtonFlashing();
    Routine StartReplayIconFlashing();
    Routine ReplaySpinAnimation();
    Routine SuitChangeArrowAnimation();

    // Read-outs of the private state, for the scene's checks.
    bool internetIconFlashing() const { return internet_icon_flashing; }
    float internetTimer() const { return internet_timer; }
    bool headerAnimating() const { return header_animating; }
    // The flip angle (degrees about the horizontal axis) of a medal background.
    float MedalStatsAngle(size_t i) const { return i < flipAngles_.size() ? flipAngles_[i] : 0; }

  protected:
    void Started() override;
    void Update() override;
    double UpdateDueIn() const override;
    void Destroyed() override;

  private:
    void UpdateHeaderFrames();
    void CheckInternetIcon();
    // The deck shows what is left of it: no cards once it is out, no stack under the last.
    void ShowDeckLeft();
    Routine FlashSlider();
    // The two-phase flash shared by the slider, the suit-change button and the replay
    // icon: lit and unlit every 0.5 s while the flag is set, then the rest look. The
    // slider's starts at once and ends a frame after its rest look; the others wait for
    // the end of the frame first.
    enum class Lamp { Lit, Unlit, Rest };
    struct RunCounts;
    Routine Flash(bool& flag, int RunCounts::*kind, std::function<void(Lamp)> paint, bool slider);
    Routine AnimateHeaderChange();
    Routine InternetIconFlashing();

    // The flip's turn about the horizontal axis, shown by squashing the height.
    void SetFlipAngles(float degrees);
    // The offline look of the internet icon: shown, clickable, red.
    void ShowInternetOffline();

    bool internet_icon_flashing = false;
    float internet_timer = 0;
    bool header_animating = false;

    // How many routines of each kind run. A start while one of its kind runs only sets the
    // run flag, which the running one takes over, so two never run out of phase. Shared,
    // so that a routine hosted elsewhere may outlive the bar at scene teardown.
    struct RunCounts {
        int sliderFlash = 0;
        int suitChangeFlash = 0;
        int replayFlash = 0;
        int replaySpin = 0;
        int arrow = 0;
        int internet = 0;
    };
    std::shared_ptr<RunCounts> runs_ = std::make_shared<RunCounts>();
    std::vector<float> flipAngles_;
    std::vector<float> flipRestScaleY_;
};

}  // namespace tw
