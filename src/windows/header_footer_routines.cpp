/*
 * Runs the timed effects of the header and footer as coroutines: blinking lamps, the replay spin,
 * the medal flip, the bouncing arrow and the connection icon. Apart from the flip, which plays
 * once through fixed phases, each has a bool that says whether it is wanted and a counter in runs_
 * that says whether a routine is alive. A second start therefore leaves the work to the first, and
 * clearing the bool lets the loop wind down at its next check. The waits and sprites come from
 * Main_References when it exists.
 */
#include <cmath>
#include <numbers>

#include "game/tween.h"
#include "platform/anim/panel_animator.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "state/facebook_s.h"
#include "state/game_control.h"
#include "state/main_references.h"
#include "state/web_control.h"
#include "windows/header_footer.h"
#include "windows/header_footer_show.h"

namespace tw {

namespace {

using header_footer::Show;

// The shared waits of the hub, or equal ones for a scene without it.
const WaitSeconds kHalfSecond{0.5f};
const WaitSeconds kOneSecond{1.0f};
const WaitSeconds kFiveSeconds{5.0f};

// Returns a reference, so the fallback has to be a namespace-scope object and not a temporary.
const WaitSeconds& Half() {
    return Main_References::control ? Main_References::control->waitForSeconds05 : kHalfSecond;
}
const WaitSeconds& OneSecond() {
    return Main_References::control ? Main_References::control->waitForSeconds1 : kOneSecond;
}
const WaitSeconds& FiveSeconds() {
    return Main_References::control ? Main_References::control->waitForSeconds5 : kFiveSeconds;
}

// Taking a pointer to member lets callers name a sprite before knowing whether the hub exists;
// without it they get an empty sprite.
SpriteRef HubSprite(SpriteRef Main_References::*field) {
    return Main_References::control ? Main_References::control->*field : SpriteRef{};
}

// Counts a running routine of one kind for as long as the routine's frame lives, however
// it ends (returned, or stopped with its host).
template <class Counts>
class RunGuard {
  public:
    RunGuard(std::shared_ptr<Counts> counts, int Counts::*field)
        : counts_(std::move(counts)), field_(field) {
        ++((*counts_).*field_);
    }
    // A copy would count down a second time for a single count up.
    RunGuard(const RunGuard&) = delete;
    RunGuard& operator=(const RunGuard&) = delete;
    ~RunGuard() { --((*counts_).*field_); }

  private:
    // Shared ownership keeps the counter valid for the destructor even if the routine's frame
    // outlives the HeaderFooter.
    std::shared_ptr<Counts> counts_;
    int Counts::*field_;
};

float DeltaTime(const Component& c) {
    return c.scene().time().deltaTime;
}

}  // namespace

// paint is taken by value because the frame outlives the caller's temporary lambda. flag stays a
// reference so the loop sees later changes, and so it must refer to something that lives as long
// as the routine, as the members passed here do.
Routine HeaderFooter::Flash(bool& flag, int RunCounts::*kind, std::function<void(Lamp)> paint,
                            bool slider) {
    if ((*runs_).*kind > 0) co_return;  // the running flash goes on with the flag
    RunGuard guard(runs_, kind);
    if (!slider) co_await EndOfFrame{};
    while (true) {
        // The flag is tested before each half-second step. Cleared 0.2 s into the lit step, it is
        // noticed at 0.5 s, and the lamp goes straight to rest without the unlit step.
        if (!flag) break;
        paint(Lamp::Lit);
        co_await Half();
        if (!flag) break;
        paint(Lamp::Unlit);
        co_await Half();
    }
    paint(Lamp::Rest);
    if (slider) co_await NextFrame{};
}

// Unlike the two starters below, this one does not raise its flag: UpdateMoveCountSlider has done
// so already, and with the flag down the loop would end at once.
Routine HeaderFooter::FlashSlider() {
    // Red and yellow, grey at rest.
    return Flash(
        sliderFlashing, &RunCounts::sliderFlash,
        [this](Lamp lamp) {
            UpdateSliderColor(lamp == Lamp::Lit ? 3 : lamp == Lamp::Unlit ? 1 : 2);
        },
        true);
}

Routine HeaderFooter::StartSuitChangeButtonFlashing() {
    // This is a plain function that returns Flash's routine, so the flag is up as soon as it is
    // called.
    suit_change_flashing = true;
    return Flash(
        suit_change_flashing, &RunCounts::suitChangeFlash,
        [this](Lamp lamp) {
            if (suitChangeButtonBackground == nullptr) return;
            suitChangeButtonBackground->sprite =
                HubSprite(lamp == Lamp::Lit ? &Main_References::sliderBackgroundGreen
                                            : &Main_References::sliderBackgroundWhite);
        },
        false);
}

Routine HeaderFooter::StartReplayIconFlashing() {
    replay_icon_flashing = true;
    return Flash(
        replay_icon_flashing, &RunCounts::replayFlash,
        [this](Lamp lamp) {
            if (iconPlay != nullptr)
                iconPlay->color = lamp == Lamp::Lit ? colorReplayFlash : colorReplayIdle;
        },
        false);
}

Routine HeaderFooter::ReplaySpinAnimation() {
    // Raised before the count is checked, so a run that was told to stop but has not yet looked at
    // the flag carries on.
    replay_animation = true;
    if (runs_->replaySpin > 0) co_return;
    RunGuard guard(runs_, &RunCounts::replaySpin);
    SceneObject* rect = iconPlay != nullptr ? &iconPlay->object() : nullptr;
    co_await EndOfFrame{};
    while (replay_animation) {
        // Kept within one turn: a float angle that only grows loses its fraction and
        // stalls after a day or two of spinning.
        if (rect != nullptr) {
            // 100 degrees per second whatever the frame rate: 359.5 plus a 0.02 s frame gives
            // 361.5, kept as 1.5.
            rect->localRotation = std::fmod(rect->localRotation + 100 * DeltaTime(*this), 360.0f);
        }
        co_await NextFrame{};
    }
    if (rect != nullptr) rect->localRotation = 0;
}

void HeaderFooter::SetFlipAngles(float degrees) {
    // Imitates a turn by squashing the height: 0 degrees gives 1, 60 gives 0.5, 90 about 0 and 180
    // gives 1 again. The absolute value keeps the back from being drawn upside down.
    const float squash = std::fabs(std::cos(degrees * std::numbers::pi_v<float> / 180));
    // resize keeps existing entries, so each background holds on to its own rest scale; only new
    // ones start at 1.
    flipAngles_.resize(medalStatsBackgrounds.size(), 0.0f);
    flipRestScaleY_.resize(medalStatsBackgrounds.size(), 1.0f);
    for (size_t i = 0; i < medalStatsBackgrounds.size(); ++i) {
        flipAngles_[i] = degrees;
        if (SceneObject* o = medalStatsBackgrounds[i])
            o->localScale.y = flipRestScaleY_[i] * squash;
    }
}

Routine HeaderFooter::AnimateHeaderChange() {
    header_animating = true;
    co_await EndOfFrame{};
    // Edge on, the back, edge on again, the front: the new view appears on the back.
    const float phases[4][2] = {{0, 90}, {90, 180}, {180, 90}, {90, 0}};
    for (int p = 0; p < 4; ++p) {
        // The icons go and come back at 90 degrees, when the backgrounds have almost no height and
        // the swap hardly shows.
        if (p == 1) {
            for (SceneObject* o : medalIcons) Show(o, false);
        } else if (p == 2) {
            UpdateMedalStatsText();
        } else if (p == 3) {
            for (SceneObject* o : medalIcons) Show(o, true);
        }
        const float from = phases[p][0];
        const float to = phases[p][1];
        float t = 0;
        SetFlipAngles(from + (to - from) * t);
        co_await NextFrame{};
        t += DeltaTime(*this) / 0.15f;
        // The end angle is left to the next phase, which starts on it. With 0.06 s frames t runs
        // 0, 0.4, 0.8, 1.2, so the first phase draws 0, 36 and 72 degrees and the second opens at
        // 90.
        while (t < 1) {
            SetFlipAngles(from + (to - from) * t);
            co_await NextFrame{};
            t += DeltaTime(*this) / 0.15f;
        }
    }
    SetFlipAngles(0);
    header_animating = false;
}

Routine HeaderFooter::SuitChangeArrowAnimation() {
    arrow_animation = true;
    if (runs_->arrow > 0) co_return;
    RunGuard guard(runs_, &RunCounts::arrow);
    co_await EndOfFrame{};
    // Read after the wait and then fixed for the whole run; a home position changed later is used
    // only by the final placement.
    const Vec3 top = suitChangeArrowHomePos;
    const Vec3 bottom = top - Vec3{0, 50, 0};
    bool down = true;
    auto place = [this](Vec3 p) {
        if (suitChangeArrowRect != nullptr) suitChangeArrowRect->SetWorldPosition(p);
    };
    while (arrow_animation) {
        // Down in 0.2 s, up in 0.5 s; the flag is seen only between the two.
        const Vec3 from = down ? top : bottom;
        const Vec3 to = down ? bottom : top;
        const float rate = down ? 1 / 0.2f : 2.0f;
        float t = 0;
        place(LerpTo(from, to, t));
        co_await NextFrame{};
        t += DeltaTime(*this) * rate;
        while (t < 1) {
            place(LerpTo(from, to, t));
            co_await NextFrame{};
            t += DeltaTime(*this) * rate;
        }
        // t usually oversteps 1, so the end point is set exactly before the direction turns.
        place(to);
        down = !down;
        co_await NextFrame{};
    }
    place(suitChangeArrowHomePos);
    if (suitChangeArrow != nullptr) suitChangeArrow->MoveOut();
}

void HeaderFooter::ShowInternetOffline() {
    if (iconInternet == nullptr) return;
    Show(iconInternet, true);
    if (Button* button = iconInternet->object().GetComponent<Button>()) button->interactable = true;
    iconInternet->color = colorInternetOffline;
}

Routine HeaderFooter::InternetIconFlashing() {
    Log::Info("StartedInternetIconFlashing");
    internet_icon_flashing = true;
    if (runs_->internet > 0) {
        // Lost again while the running routine shows the return: it turns red again and
        // waits for the next return instead of hiding the icon.
        ShowInternetOffline();
        co_return;
    }
    RunGuard guard(runs_, &RunCounts::internet);
    co_await EndOfFrame{};
    while (true) {
        ShowInternetOffline();
        while (internet_icon_flashing) co_await OneSecond();
        // Turns green on the return, unless something has hidden the icon meanwhile.
        if (iconInternet != nullptr && iconInternet->object().activeSelf()) {
            iconInternet->color = Color{0, 1, 0, 1};
        }
        // Fetched after the wait and used before the next one, so no pointer is held while other
        // code runs.
        FacebookS* social = FacebookS::controls;
        WebControl* web = WebControl::control;
        const GameControl* gc = GameControl::control;
        // A pending friends check takes the place of the server fetches for this return.
        if (social != nullptr && social->check_for_new_friends_pending) {
            social->CheckForNewFriends();
            social->check_for_new_friends_pending = false;
        } else {
            if (web != nullptr && gc != nullptr && !gc->first_time_server_fetch)
                web->GetServerInfo();
            if (web != nullptr && social != nullptr && social->IsLoggedIn() &&
                !web->first_fetch_success) {
                web->FetchUserData();
            }
        }
        co_await FiveSeconds();
        // If the connection drops during these five seconds, the flag is up again and the loop
        // goes back to red; the count stays above zero throughout, which keeps UpdateForSuitChange
        // from hiding the icon.
        if (!internet_icon_flashing) break;  // still online
    }
    if (iconInternet != nullptr) {
        if (Button* button = iconInternet->object().GetComponent<Button>()) {
            button->interactable = false;
        }
    }
    Show(iconInternet, false);
    internet_timer_on = true;
    co_await NextFrame{};
}

}  // namespace tw
