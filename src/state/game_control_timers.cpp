#include "platform/core/scene.h"
#include "state/ad_control.h"
#include "state/facebook_s.h"
#include "state/game_control.h"

namespace tw {

namespace {
constexpr double kNewFriendsCheckSeconds = 300;
}

void GameControl::Update() {
    const double dt = scene().time().deltaTime;
    server_timer += dt;
    timer_fetch_friends += dt;
    timer_check_new_friends += dt;
    if (timer_fetch_rank_active) timer_fetch_rank += dt;
    if (move_timer_on) move_timer += dt;
    if (timer_check_new_friends > kNewFriendsCheckSeconds) {
        timer_check_new_friends = 0;
        if (FacebookS::controls != nullptr) FacebookS::controls->CheckForNewFriends();
    }
}

double GameControl::UpdateDueIn() const {
    return GameSecondsDue(kNewFriendsCheckSeconds - timer_check_new_friends);
}

// The clock is read at the moment of the pause and of the resume; the frame's copy of the
// real time is not advanced between frames.
void GameControl::Paused() {
    pause_timer = scene().clock().Now();
    was_paused = true;
}

void GameControl::Resumed() {
    if (was_paused) AddPausedTime();
}

void GameControl::AddPausedTime() {
    const double elapsed = scene().clock().Now() - pause_timer;
    if (elapsed > 0) {
        server_timer += elapsed;
        timer_fetch_friends += elapsed;
        timer_check_new_friends += elapsed;
        if (timer_fetch_rank_active) timer_fetch_rank += elapsed;
        if (AdControl::control != nullptr)
            AdControl::control->AddPauseTime(static_cast<float>(elapsed));
    }
    pause_timer = 0;
    was_paused = false;
}

}  // namespace tw
