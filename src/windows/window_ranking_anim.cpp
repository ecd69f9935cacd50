// The score animation of the season ranking: the shown score counts from the last shown
// one to the new one, a division at a time, with a ribbon change at every ribbon step.
#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "state/game_control.h"
#include "state/main_references.h"
#include "state/sound_controller.h"
#include "windows/main_window.h"
#include "windows/window_ranking.h"

namespace tw {
namespace {

// Score range of each division, indexed by division - 1. The maximum of one division is the
// minimum of the next, so a fill that ends full at 300 can go on empty from 300.
constexpr float kDivisionMin[5] = {0, 300, 600, 900, 950};
constexpr float kDivisionMax[5] = {300, 600, 900, 950, 1000};
const NextFrame kNextFrame{};

SoundController* Sound(const Scene& scene) {
    return SoundController::Instance(scene);
}

void SetAlpha(Image* image, float a) {
    if (image != nullptr) image->color.a = a;
}

// Places `moving` over `rect`: its world position and size.
void PlaceAt(SceneObject& moving, const SceneObject& rect) {
    moving.SetWorldPosition(rect.WorldPosition());
    moving.size = rect.size;
}

// Blends world position and size linearly: `from` at t = 0, `to` at t = 1. localScale is left
// alone, which is why the ribbon routines set it back to 1 before a flight.
void PlaceBetween(SceneObject& moving, const SceneObject& from, const SceneObject& to, float t) {
    const Vec3 a = from.WorldPosition();
    const Vec3 b = to.WorldPosition();
    moving.SetWorldPosition({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t});
    moving.size = {from.size.x + (to.size.x - from.size.x) * t,
                   from.size.y + (to.size.y - from.size.y) * t};
}

}  // namespace

// Returns the score at which the next ribbon change is due and, as a side effect, stores the
// sprite for that change in next_ribbon_sprite. The ribbon routines read that field, so a change
// has to be played before this is called again. The direction comes from score_dropped.
int32_t WindowRanking::NextRibbonStep(int32_t s) {
    const int32_t k = s / 100;
    auto entry = [this](int32_t i) {
        return ribbonSprites[static_cast<size_t>(std::clamp(i, 0, 10))];
    };
    // Rising, 250 gives step 300 with ribbon 3, and 920 gives step 950 with ribbon 10. From 950 on
    // the result is 1001, which StepReached never accepts while rising, so no further ribbon is
    // played.
    if (!score_dropped) {
        if (s < 900) {
            next_ribbon_sprite = entry(k + 1);
            return (k + 1) * 100;
        }
        if (s < 950) {
            next_ribbon_sprite = entry(10);
            return 950;
        }
        next_ribbon_sprite = entry(s == 950 ? 10 : 9);
        return 1001;
    }
    if (s <= 900) {
        // Falling inside a hundred, 250 gives step 200 with ribbon 1, the one that belongs to 199.
        if (s % 100 != 0) {
            next_ribbon_sprite = entry(k <= 1 ? 0 : k - 1);
            return k * 100;
        }
        // An exact hundred counts as already passed: 300 gives step 200 with ribbon 1, the same
        // answer as 299. The chain of steps therefore stays right whether a frame lands on the
        // step or jumps just past it.
        next_ribbon_sprite = entry(k <= 1 ? 0 : k - 2);
        return s - 100;
    }
    if (s <= 950) {
        next_ribbon_sprite = entry(8);
        return 900;
    }
    next_ribbon_sprite = entry(9);
    return 950;
}

// Rising, a step is reached as soon as the shown score meets it. Falling, the final score must
// also lie below the step: a drop from 350 to 300 plays no loss, a drop from 350 to 299 does.
bool WindowRanking::StepReached(int32_t step) const {
    if (!score_dropped) return step < 951 && shown_global_score >= step;
    return shown_global_score <= step && new_global_score < step;
}

// Picks the progress icon by the slider's present value; a won ribbon takes off from it and a lost
// one flies to it. Null when that icon is not set, which makes the ribbon routines end at once.
SceneObject* WindowRanking::ProgressIconAtSlider() const {
    const float v = sliderCurrent != nullptr ? sliderCurrent->value() : 0;
    Image* icon = v < 0.2f    ? iconDivisionProgress1
                  : v < 0.45f ? iconDivisionProgress2
                  : v < 0.85f ? iconDivisionProgress3
                              : iconDivisionProgress4;
    return icon != nullptr ? &icon->object() : nullptr;
}

// Clearing slider_flashing does not stop the flashing on the spot: StartSliderFlashing sees it at
// the start of its next cycle and ends on the yellow fill.
void WindowRanking::FinishRankUpdate() {
    if (textScoreDifference != nullptr) textScoreDifference->object().SetActive(true);
    slider_flashing = false;
    if (GameControl::control != nullptr) GameControl::control->timer_fetch_rank_active = true;
    if (MainWindow* window = Window()) window->EnableInteractableButtons();
}

// Takes the end state from new_global_score alone, not from how far a routine got, so it gives the
// same result at whatever point the animation stands.
void WindowRanking::RestAnimationElements() {
    if (ribbonAnimRect != nullptr) {
        ribbonAnimRect->SetWorldPosition(ribbon_anim_home);
        ribbonAnimRect->size = ribbon_anim_size_;
        ribbonAnimRect->localScale = {1, 1, 1};
    }
    if (iconCurrentRank != nullptr) {
        iconCurrentRank->sprite = FetchRibbonSprite(new_global_score);
        iconCurrentRank->color.a = 1;
        const float s = new_global_score >= 950 ? 1.2f : 1.0f;
        iconCurrentRank->object().localScale = {s, s, 1};
    }
    if (sliderFillImage != nullptr) sliderFillImage->sprite = sliderFillYellow;
    if (iconCurrentRankBackground != nullptr && Main_References::control != nullptr)
        iconCurrentRankBackground->sprite = Main_References::control->gaugeBackgroundWhite;
    const int32_t d = Division(ClampScore(new_global_score));
    UpdateIcons(d);
    SetDivisionTexts(d);
    if (sliderCurrent != nullptr) {
        // Division 5 shows a full bar whatever the score. In division 3, a score of 750 gives (750
        // - 600) / 300 = 0.5.
        sliderCurrent->SetValueWithoutNotify(
            d == 5 ? 1.0f
                   : (static_cast<float>(new_global_score) - kDivisionMin[d - 1]) /
                         (kDivisionMax[d - 1] - kDivisionMin[d - 1]));
    }
}

// Plays the whole change, one loop pass per division, and waits for each ribbon change before
// counting on. It reads the last and new division, the score difference and score_dropped, so
// these must be set before it starts, as must Main_References::control. Both exits clear
// animation_running_.
Routine WindowRanking::AnimateSlider() {
    animation_running_ = true;
    Main_References& refs = *Main_References::control;
    if (score_difference == 0) {
        Log::Info("no difference in update");
        // Even without a change the finish must run, since it turns the rank timer back on and
        // enables the buttons.
        FinishRankUpdate();
        animation_running_ = false;
        co_return;
    }
    // Has to be set before StartSliderFlashing runs, because that routine leaves as soon as it
    // finds the flag off.
    slider_flashing = true;
    if (MainWindow* window = Window()) window->DisableInteractableButtons();
    StartRoutine(StartSliderFlashing());
    co_await refs.endOfFrame;

    // Compares divisions, not scores: a drop within one division also counts as rising here, which
    // is harmless because the single pass then goes straight to the new score.
    const bool rising = new_division >= last_division;
    bool crossed = false;
    // The counter always runs upward and is mirrored for a fall. From division 4 to 2, last is 4 +
    // 2 = 6, and the counters 4, 5, 6 become divisions 4, 3, 2.
    const int32_t last = rising ? new_division : last_division + (last_division - new_division);
    for (int32_t counter = last_division; counter <= last; ++counter) {
        const int32_t division = rising ? counter : 2 * last_division - counter;
        UpdateIcons(division);
        SetDivisionTexts(division);
        division_min = kDivisionMin[division - 1];
        division_max = kDivisionMax[division - 1];
        const bool lastDivision = division == new_division;

        float from = sliderCurrent != nullptr ? sliderCurrent->value() : 0;
        float to = 1;
        if (lastDivision) {
            // Only the first division starts at the slider's current value. After a crossing the
            // fill enters at the edge: empty when rising, full when falling.
            if (crossed) from = rising ? 0.0f : 1.0f;
            to = (static_cast<float>(new_global_score) - division_min) /
                 (division_max - division_min);
        } else {
            if (crossed) from = rising ? 0.0f : 1.0f;
            to = rising ? 1.0f : 0.0f;
            crossed = true;
        }
        // The bar stays full throughout division 5 while the score text still counts.
        if (division == 5) from = to = 1;
        if (sliderCurrent != nullptr) sliderCurrent->SetValueWithoutNotify(from);

        const float scoreFrom = static_cast<float>(shown_global_score);
        // Standing exactly on a step before a fall, one point is added so that the step itself is
        // found: 300 is looked up as 301 and gives step 300 with ribbon 2, where 300 would give
        // step 200.
        int32_t next = NextRibbonStep(on_ribbon_step && score_dropped ? shown_global_score + 1
                                                                      : shown_global_score);
        const float scoreTo = lastDivision ? static_cast<float>(new_global_score)
                                           : (rising ? division_max : division_min);

        // The ribbon of that step is lost with the first point, so the loss plays before the
        // counting starts.
        if (on_ribbon_step && score_dropped && new_global_score < shown_global_score) {
            on_ribbon_step = false;
            StartRoutine(AnimateRibbonLoss());
            while (ribbon_animating) co_await kNextFrame;
            next = NextRibbonStep(shown_global_score);
            // At the bottom of a division nothing is left to count in it, so the next lower one
            // follows. 950 needs its own test because division 5 has forced `from` to 1.
            if (from == 0 || shown_global_score == 950) continue;
        }

        float t = 0;
        for (;;) {
            if (sliderCurrent != nullptr)
                sliderCurrent->SetValueWithoutNotify(from + (to - from) * t);
            const float s = scoreFrom + (scoreTo - scoreFrom) * t;
            // Rounds in the direction of travel. Rising from 298 to 305, t = 0.25 gives 299.75,
            // shown as 300, so the step is met there.
            SetShownScore(static_cast<int32_t>(score_dropped ? std::floor(s) : std::ceil(s)));
            if (StepReached(next)) {
                // A frame can jump past the step, so the text is set to the exact step while the
                // ribbon plays.
                if (textGlobalScore != nullptr)
                    textGlobalScore->text = "Global Score: " + std::to_string(next);
                // The wait below works only because both ribbon routines raise ribbon_animating
                // before their first co_await.
                StartRoutine(score_dropped ? AnimateRibbonLoss() : AnimateRibbon());
                while (ribbon_animating) co_await kNextFrame;
                next = NextRibbonStep(shown_global_score);
            }
            co_await kNextFrame;
            // t grows only here, so the time a ribbon takes does not use up the count. Each
            // division lasts slider_seconds, however many points it covers.
            t += scene().time().deltaTime / slider_seconds;
            if (t >= 1) break;
        }
        // The loop leaves before drawing t = 1, so the exact end values are set here, and a step
        // met only by them is played afterwards.
        SetShownScore(static_cast<int32_t>(scoreTo));
        if (sliderCurrent != nullptr) sliderCurrent->SetValueWithoutNotify(to);
        if (StepReached(next)) {
            StartRoutine(score_dropped ? AnimateRibbonLoss() : AnimateRibbon());
            while (ribbon_animating) co_await kNextFrame;
        }
    }
    SetShownScore(new_global_score);
    FinishRankUpdate();
    SetLastRankInfo();
    animation_running_ = false;
}

// Alternates the fill between yellow and a colour chosen once from the sign of the difference. The
// flag is tested once per cycle, just after a yellow phase.
Routine WindowRanking::StartSliderFlashing() {
    Main_References& refs = *Main_References::control;
    co_await refs.endOfFrame;
    if (score_difference == 0 || sliderFillImage == nullptr) co_return;
    const SpriteRef flash = score_difference > 0 ? sliderFillGreen : sliderFillRed;
    for (;;) {
        if (!slider_flashing) {
            sliderFillImage->sprite = sliderFillYellow;
            co_return;
        }
        sliderFillImage->sprite = flash;
        co_await refs.waitForSeconds05;
        sliderFillImage->sprite = sliderFillYellow;
        co_await refs.waitForSeconds05;
    }
}

// Runs beside the count: ribbon_animating does not cover it, so the score may move on while the
// background is still coloured.
Routine WindowRanking::CurrentRankBackgroundSingleFlash(bool gainRank) {
    Main_References& refs = *Main_References::control;
    co_await refs.endOfFrame;
    if (SoundController* sound = Sound(scene())) {
        if (gainRank) {
            sound->Play_Play();
        } else {
            sound->Play_Error();
        }
    }
    if (iconCurrentRankBackground != nullptr)
        iconCurrentRankBackground->sprite =
            gainRank ? refs.gaugeBackgroundYellow : refs.sliderBackgroundRed;
    co_await refs.waitForSeconds1;
    if (iconCurrentRankBackground != nullptr)
        iconCurrentRankBackground->sprite = refs.gaugeBackgroundWhite;
}

Routine WindowRanking::AnimateRibbon() {
    ribbon_animating = true;
    Main_References& refs = *Main_References::control;
    co_await refs.endOfFrame;
    SceneObject* source = ProgressIconAtSlider();
    // The flag must be cleared on this exit too, or AnimateSlider would wait for ever.
    if (source == nullptr || ribbonAnimRect == nullptr || iconCurrentRank == nullptr ||
        iconRibbonAnim == nullptr) {
        ribbon_animating = false;
        co_return;
    }
    SceneObject& target = iconCurrentRank->object();
    PlaceAt(*ribbonAnimRect, *source);
    iconRibbonAnim->sprite = next_ribbon_sprite;
    if (SoundController* sound = Sound(scene())) sound->Play_AwardGold();
    for (int phase = 0; phase < 2; ++phase) {  // swell, then shrink
        for (float t = 0; t < 1; t += scene().time().deltaTime) {
            // The scale goes from 1 to 1.5 and back, one second each way; halfway through the
            // second phase it is 1.25.
            const float s = phase == 0 ? 1 + 0.5f * t : 1.5f - 0.5f * t;
            ribbonAnimRect->localScale = {s, s, 1};
            co_await kNextFrame;
        }
    }
    ribbonAnimRect->localScale = {1, 1, 1};
    if (SoundController* sound = Sound(scene())) sound->Play_TrophyFade();
    const Color rest = iconCurrentRank->color;
    for (float t = 0; t < 1; t += scene().time().deltaTime) {
        PlaceBetween(*ribbonAnimRect, *source, target, t);
        SetAlpha(iconCurrentRank, 1 - t);
        co_await kNextFrame;
    }
    iconCurrentRank->color = rest;
    iconCurrentRank->color.a = 1;
    // The icon changes only once the flying ribbon covers it at the same place and size, so
    // sending the flying one home afterwards shows no jump.
    iconCurrentRank->sprite = iconRibbonAnim->sprite;
    ribbonAnimRect->SetWorldPosition(ribbon_anim_home);
    ribbonAnimRect->size = ribbon_anim_size_;
    StartRoutine(CurrentRankBackgroundSingleFlash(true));
    ribbon_animating = false;
}

Routine WindowRanking::AnimateRibbonLoss() {
    ribbon_animating = true;
    Main_References& refs = *Main_References::control;
    co_await refs.endOfFrame;
    SceneObject* target = ProgressIconAtSlider();
    if (target == nullptr || ribbonAnimRect == nullptr || iconCurrentRank == nullptr ||
        iconRibbonAnim == nullptr) {
        ribbon_animating = false;
        co_return;
    }
    SceneObject& source = iconCurrentRank->object();
    PlaceAt(*ribbonAnimRect, source);
    // The flying ribbon must copy the old sprite before the icon takes the new one. The icon then
    // waits almost transparent and fades in as the old ribbon leaves.
    iconRibbonAnim->sprite = iconCurrentRank->sprite;
    iconCurrentRank->sprite = next_ribbon_sprite;
    SetAlpha(iconCurrentRank, 0.003921569f);
    StartRoutine(CurrentRankBackgroundSingleFlash(false));
    co_await refs.waitForSeconds1;
    ribbonAnimRect->localScale = {1, 1, 1};
    if (SoundController* sound = Sound(scene())) sound->Play_ScaleIn();
    for (float t = 0; t < 1; t += scene().time().deltaTime) {
        PlaceBetween(*ribbonAnimRect, source, *target, t);
        SetAlpha(iconCurrentRank, t);
        co_await kNextFrame;
    }
    ribbonAnimRect->SetWorldPosition(ribbon_anim_home);
    ribbonAnimRect->size = ribbon_anim_size_;
    SetAlpha(iconCurrentRank, 1);
    ribbon_animating = false;
}

}  // namespace tw
