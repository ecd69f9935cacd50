#pragma once

#include <array>
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "platform/core/vec.h"
#include "platform/data/time_span.h"
#include "platform/render/sprite.h"

namespace tw {

class Image;
class MainWindow;
class SceneObject;
class Slider;
class Text;

// The season ranking (the main window's sub-window 13): the player's season rank as a
// global score from 1 to 1000, its division, the ribbons, the change since the score was
// last shown and two countdowns. The change is played as an animation that counts the
// score one division at a time (window_ranking_anim.cpp); the rest of the window lives
// in window_ranking.cpp.
class WindowRanking : public Component {
  public:
    static constexpr int32_t kRibbonCount = 11;

    // --- Scene references, set in the scene ---
    std::array<SpriteRef, kRibbonCount> ribbonSprites;  // 0-9 per hundred, 10 from 950
    Text* textSeasonTimer = nullptr;
    Text* textNextUpdateTimer = nullptr;
    Text* textGlobalScore = nullptr;
    Text* textDivisionProgress = nullptr;
    Text* textScoreDifference = nullptr;
    Slider* sliderCurrent = nullptr;
    Image* iconDivisionProgress1 = nullptr;
    Image* iconDivisionProgress2 = nullptr;
    Image* iconDivisionProgress3 = nullptr;
    Image* iconDivisionProgress4 = nullptr;
    Image* iconCurrentRank = nullptr;
    Image* iconCurrentRankBackground = nullptr;
    Image* sliderFillImage = nullptr;
    Image* iconRibbonAnim = nullptr;
    SpriteRef sliderFillGreen, sliderFillRed, sliderFillYellow;
    // The object whose showing means the ranking is on screen (sub-window 13).
    SceneObject* windowObject = nullptr;

    // --- State ---
    SpriteRef next_ribbon_sprite;
    TimeSpan season_time_left;
    bool window_active = false;
    bool was_updated = false;
    bool not_ranked = false;
    float display_timer = 0;
    int32_t new_global_score = 0;
    int32_t last_global_score = 1;
    int32_t last_division = 1;
    int32_t new_division = 0;
    int32_t score_difference = 0;
    float division_min = 0;
    float division_max = 0;
    float refresh_seconds = 60;
    bool slider_flashing = false;
    float slider_seconds = 5;
    int32_t shown_global_score = 0;
    bool ribbon_animating = false;
    bool score_dropped = false;
    bool on_ribbon_step = false;
    Vec3 ribbon_anim_home;
    SceneObject* ribbonAnimRect = nullptr;
    const Color colorScoreDown{1, 0.38431373f, 0.3529412f, 1};
    const Color colorScoreUp{0, 1, 0.17254902f, 1};
    const Color colorScoreSame{0.7529412f, 0.77254903f, 0.7882353f, 1};

    // --- Operations (window_ranking.cpp) ---
    void SetLastRankInfo();
    void OpenRankingWindow();
    void RankingWindowMovedIn();
    SpriteRef FetchRibbonSprite(int32_t score) const;
    void UpdateIcons(int32_t division);

    // The division of a global score, 1 to 5.
    static int32_t Division(int32_t score);
    // A score brought into the range the ribbons and divisions cover.
    static int32_t ClampScore(int32_t score);

  protected:
    void Started() override;
    void Update() override;
    double UpdateDueIn() const override;

  private:
    void SetDivisionTexts(int32_t division);
    void UpdateSeasonTimer();
    void UpdateNextUpdateTimer();
    void PrepareRankUpdate();
    Routine UpdateRankings();
    // The ranking is no longer shown: stops the countdowns and the re-fetch, and puts a
    // running animation at its end.
    void LeaveWindow();
    // The rank timer, stopped while a re-fetch waits, counts again.
    void ResumeRankTimer();
    bool Shown() const;
    MainWindow* Window() const;

    // --- The score animation (window_ranking_anim.cpp) ---
    Routine AnimateSlider();
    int32_t NextRibbonStep(int32_t score);
    SceneObject* ProgressIconAtSlider() const;
    void FinishRankUpdate();
    Routine AnimateRibbon();
    Routine AnimateRibbonLoss();
    Routine StartSliderFlashing();
    Routine CurrentRankBackgroundSingleFlash(bool gainRank);
    // Whether a ribbon step n is reached by the shown score, in the direction of the change.
    bool StepReached(int32_t step) const;
    // Puts the ribbon and the fill at rest (the end state of every animation routine).
    void RestAnimationElements();
    void SetShownScore(int32_t score);

    bool animation_running_ = false;  // one run of the animation at a time
    bool update_waiting_ = false;     // one re-fetch at a time
    Vec2 ribbon_anim_size_;
};

}  // namespace tw
