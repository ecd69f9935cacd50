/*
 * Shows the player's global score moving from the value last shown to a newly calculated one,
 * beside a season countdown and a rank countdown. OpenRankingWindow calculates and saves the new
 * score but displays the old state; RankingWindowMovedIn then makes the page live and starts the
 * animation. From there Update rewrites the countdowns about once a second and starts
 * UpdateRankings, which fetches the rank and opens the page afresh. When the page is no longer
 * shown, LeaveWindow stops the routines and settles the new score. last_division has to be within
 * 1 to 5 before opening, as it indexes the division table.
 */
#include "windows/window_ranking.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "state/facebook_s.h"
#include "state/game_control.h"
#include "state/main_references.h"
#include "state/web_control.h"
#include "windows/main_window.h"

namespace tw {
namespace {

// min and max are the ends of the progress slider, and neighbouring rows share a boundary. They
// have to agree with the limits in Division, or the slider's fraction would leave 0 to 1.
struct DivisionRow {
    float min, max;
    const char* caption;
    int32_t icons[4];  // ribbon entries of the milestone icons; -1 hidden
};

// Divisions 1 to 5; the top division has a caption of its own, in its ribbon's colour.
constexpr DivisionRow kDivisions[5] = {
    {0, 300, "Green Division Progress", {0, 1, 2, 3}},
    {300, 600, "Blue Division Progress", {3, 4, 5, 6}},
    {600, 900, "Red Division Progress", {6, 7, 8, 9}},
    {900, 950, "Gold Division Progress", {9, -1, -1, 10}},
    {950, 1000, "Top Division Progress", {9, -1, -1, 10}},
};

// The colour of the top division's ribbon.
constexpr Color kTopDivisionColour{0.70f, 0.45f, 1.0f, 1};

Color DivisionColour(int32_t division) {
    const Main_References* refs = Main_References::control;
    if (refs == nullptr) return Color{1, 1, 1, 1};
    switch (division) {
        case 1:
            return refs->colorGreenDivision;
        case 2:
            return refs->colorBlueDivision;
        case 3:
            return refs->colorRedDivision;
        case 5:
            return kTopDivisionColour;
        default:
            return refs->colorGoldDivision;
    }
}

}  // namespace

// A limit belongs to the upper division: 299 gives 1, 300 gives 2, 949 gives 4 and 950 gives 5.
// The result counts from 1, so table lookups subtract 1.
int32_t WindowRanking::Division(int32_t score) {
    if (score < 300) return 1;
    if (score < 600) return 2;
    if (score < 900) return 3;
    if (score < 950) return 4;
    return 5;
}

int32_t WindowRanking::ClampScore(int32_t score) {
    return std::clamp(score, 1, 1000);
}

void WindowRanking::Started() {
    if (Main_References::control != nullptr &&
        Main_References::control->windowRankingScript == nullptr)
        Main_References::control->windowRankingScript = this;
    if (iconRibbonAnim != nullptr) {
        ribbon_anim_home = iconRibbonAnim->object().WorldPosition();
        ribbonAnimRect = &iconRibbonAnim->object();
        ribbon_anim_size_ = ribbonAnimRect->size;
    }
}

MainWindow* WindowRanking::Window() const {
    return Main_References::control != nullptr ? Main_References::control->mainWindowScript
                                               : nullptr;
}

// An absent main window or window object does not count as hidden; just an inactive one does.
bool WindowRanking::Shown() const {
    const MainWindow* window = Window();
    if (window != nullptr && !window->window_is_active) return false;
    return windowObject == nullptr || windowObject->activeInHierarchy();
}

// Makes the saved score the starting point of the next comparison. PrepareRankUpdate overwrites
// that saved score, so a call after it moves the start to the new score.
void WindowRanking::SetLastRankInfo() {
    const GameControl* player = GameControl::control;
    last_global_score = player != nullptr ? player->global_score : 1;
    if (last_global_score == 0) {
        last_global_score = 1;
        last_division = 1;
    } else {
        // A tampered save may hold any number; the ribbons and divisions cover 1 to 1000.
        last_global_score = ClampScore(last_global_score);
        last_division = Division(last_global_score);
    }
}

void WindowRanking::OpenRankingWindow() {
    refresh_seconds = 60;
    UpdateSeasonTimer();
    UpdateNextUpdateTimer();
    // Has to run before SetDivisionTexts, which reads score_difference. The last division is
    // passed on below, not the new one, so the page opens on the old state, matching the slider
    // and the score text.
    PrepareRankUpdate();
    SetDivisionTexts(last_division);
    UpdateIcons(last_division);
}

void WindowRanking::RankingWindowMovedIn() {
    window_active = true;
    display_timer = 0;
    if (!animation_running_) StartRoutine(AnimateSlider());
}

// One ribbon per hundred points, with the last one from 950: 99 gives entry 0, 100 gives 1, 949
// gives 9. The clamp keeps negative scores on entry 0.
SpriteRef WindowRanking::FetchRibbonSprite(int32_t score) const {
    if (score >= 950) return ribbonSprites[kRibbonCount - 1];
    return ribbonSprites[static_cast<size_t>(std::clamp(score / 100, 0, 9))];
}

void WindowRanking::UpdateIcons(int32_t division) {
    Image* icons[4] = {iconDivisionProgress1, iconDivisionProgress2, iconDivisionProgress3,
                       iconDivisionProgress4};
    // Shows the icons and resets the scale first, because they keep what an earlier division set:
    // divisions 4 and 5 hide the middle two and enlarge the fourth.
    for (Image* icon : icons) {
        if (icon != nullptr) icon->object().SetActive(true);
    }
    if (iconDivisionProgress4 != nullptr) iconDivisionProgress4->object().localScale = {1, 1, 1};
    if (division < 1 || division > 5) return;
    const DivisionRow& row = kDivisions[division - 1];
    for (int i = 0; i < 4; ++i) {
        if (icons[i] == nullptr) continue;
        if (row.icons[i] < 0) {
            icons[i]->object().SetActive(false);
        } else {
            icons[i]->sprite = ribbonSprites[static_cast<size_t>(row.icons[i])];
        }
    }
    if (division >= 4 && iconDivisionProgress4 != nullptr)
        iconDivisionProgress4->object().localScale = {1.2f, 1.2f, 1};
}

void WindowRanking::SetDivisionTexts(int32_t division) {
    // Hidden, yet filled in below, so that the text is ready when it is switched on.
    if (textScoreDifference != nullptr) textScoreDifference->object().SetActive(false);
    if (division >= 1 && division <= 5 && textDivisionProgress != nullptr) {
        textDivisionProgress->text = kDivisions[division - 1].caption;
        textDivisionProgress->color = DivisionColour(division);
    }
    if (textScoreDifference == nullptr) return;
    if (score_difference > 0) {
        textScoreDifference->text = "(+" + std::to_string(score_difference) + ")";
        textScoreDifference->color = colorScoreUp;
    } else if (score_difference < 0) {
        // to_string brings the minus sign itself, unlike the plus above: -12 gives (-12).
        textScoreDifference->text = "(" + std::to_string(score_difference) + ")";
        textScoreDifference->color = colorScoreDown;
    } else {
        textScoreDifference->text = "(+0)";
        textScoreDifference->color = colorScoreSame;
    }
}

void WindowRanking::UpdateSeasonTimer() {
    const GameControl* player = GameControl::control;
    if (player == nullptr) return;
    // Before the server time is known the season's end means nothing yet, and past it
    // the season is over: both read as nothing left, never as a negative time.
    season_time_left = TimeSpan(0);
    if (player->first_time_server_fetch) {
        const TimeSpan left = player->gameData.dateSeasonEnd - player->NowServerTime();
        if (left.ticks() > 0) season_time_left = left;
    }
    if (textSeasonTimer == nullptr) return;
    const TimeSpan& s = season_time_left;
    textSeasonTimer->text = "Season " + std::to_string(player->gameData.rating_version) +
                            " Ends In " + std::to_string(s.Days()) +
                            "d:" + std::to_string(s.Hours()) + "h:" + std::to_string(s.Minutes()) +
                            "m:" + std::to_string(s.Seconds()) + "s";
}

void WindowRanking::UpdateNextUpdateTimer() {
    const GameControl* player = GameControl::control;
    if (player == nullptr || textNextUpdateTimer == nullptr) return;
    // With 5 minutes set and 52.4 s gone, 247.6 is left; it is cut to 247 and shown as 4:07.
    const float total = static_cast<float>(player->gameData.minutes_until_fetch_rank) * 60.0f -
                        static_cast<float>(player->timer_fetch_rank);
    // A rank timer past the interval means the update is due now, not negative time.
    const int32_t seconds = std::max(0, static_cast<int32_t>(std::trunc(total)));
    const int32_t rest = seconds % 60;
    textNextUpdateTimer->text = "Next Update In " + std::to_string(seconds / 60) + ":" +
                                (rest < 10 ? "0" : "") + std::to_string(rest);
}

void WindowRanking::PrepareRankUpdate() {
    GameControl* player = GameControl::control;
    if (player == nullptr) return;
    new_global_score = player->CalculateGlobalScore();
    if (new_global_score == 0) new_global_score = 1;
    // A rank above the total (or any odd reply) must not leave the score's range.
    new_global_score = ClampScore(new_global_score);
    score_difference = new_global_score - last_global_score;
    score_dropped = new_global_score < last_global_score;
    player->global_score = new_global_score;
    // Saved before the animation starts, so closing the page early does not lose the new score.
    player->Save(false);
    new_division = Division(new_global_score);
    // The slider starts in the last division's range, as it still shows the last score: 450 in 300
    // to 600 gives 0.5. Its listeners are not notified of the change.
    division_min = kDivisions[last_division - 1].min;
    division_max = kDivisions[last_division - 1].max;
    if (sliderCurrent != nullptr) {
        sliderCurrent->SetValueWithoutNotify(
            (static_cast<float>(last_global_score) - division_min) / (division_max - division_min));
    }
    SetShownScore(last_global_score);
    if (iconCurrentRank != nullptr) {
        iconCurrentRank->sprite = FetchRibbonSprite(shown_global_score);
        const float s = shown_global_score >= 950 ? 1.2f : 1.0f;
        iconCurrentRank->object().localScale = {s, s, 1};
    }
    // True at the hundreds and at 950, the scores where FetchRibbonSprite changes its result, and
    // also at 1000, where it does not.
    on_ribbon_step = shown_global_score == 950 || shown_global_score % 100 == 0;
}

void WindowRanking::SetShownScore(int32_t score) {
    shown_global_score = score;
    if (textGlobalScore != nullptr)
        textGlobalScore->text = "Global Score: " + std::to_string(score);
}

// Tells how long Update has nothing to do, so its conditions have to follow Update's. A hidden
// page that is still live or animating is due at once; otherwise the nearer of the next second
// tick and the rank re-fetch counts. With display_timer at 0.4 the tick is 0.6 game seconds away.
double WindowRanking::UpdateDueIn() const {
    if (!window_active && !animation_running_) return kNotDue;
    if (!Shown() || !window_active) return 0;
    double due = GameSecondsDue(1 - display_timer);
    const GameControl* player = GameControl::control;
    if (player != nullptr && player->timer_fetch_rank_active && !update_waiting_)
        due = std::min(due, GameSecondsDue(refresh_seconds - player->timer_fetch_rank));
    return due;
}

void WindowRanking::Update() {
    if (!window_active && !animation_running_) return;
    if (!Shown()) {
        LeaveWindow();
        return;
    }
    if (!window_active) return;
    display_timer += scene().time().deltaTime;
    if (display_timer > 1) {
        display_timer = 0;
        UpdateSeasonTimer();
        UpdateNextUpdateTimer();
    }
    GameControl* player = GameControl::control;
    // The timer is reset even if UpdateRankings gives up at once, so the next try waits a full
    // refresh_seconds again. update_waiting_ keeps a second fetch from starting while a reply is
    // pending.
    if (player != nullptr && player->timer_fetch_rank > refresh_seconds && !update_waiting_) {
        player->timer_fetch_rank = 0;
        StartRoutine(UpdateRankings());
    }
}

void WindowRanking::LeaveWindow() {
    window_active = false;
    // The routines of the window (the animation, its ribbons and flashing, a re-fetch
    // waiting for its reply) all end with it.
    StopAllRoutines();
    update_waiting_ = false;
    // A re-fetch stopped half-way stopped the rank timer too; it runs again.
    ResumeRankTimer();
    // The animation was cut off part-way, so the end state is set here: the new score is shown,
    // and SetLastRankInfo makes it the next start. The routines were stopped first, so none can
    // write over this.
    if (animation_running_) {
        animation_running_ = false;
        ribbon_animating = false;
        RestAnimationElements();
        SetShownScore(new_global_score);
        FinishRankUpdate();
        SetLastRankInfo();
    }
}

void WindowRanking::ResumeRankTimer() {
    if (GameControl::control != nullptr) GameControl::control->timer_fetch_rank_active = true;
}

Routine WindowRanking::UpdateRankings() {
    FacebookS* social = FacebookS::controls;
    WebControl* web = WebControl::control;
    MainWindow* window = Window();
    if (social == nullptr || web == nullptr || window == nullptr) co_return;
    // The window codes are set before HideOrMoveOut, so they are in place when it runs. The
    // waiting flag and the rank timer are still untouched, so nothing has to be undone.
    if (!social->HasInternet()) {
        Log::Info("ErrorNoInternetUpdateRank2");
        window->pending_window = 9;
        window->help_window = 30;
        window->HideOrMoveOut();
        co_return;
    }
    update_waiting_ = true;
    // Set before FetchRank: set afterwards, it could overwrite the end of a fetch that finished at
    // once, and the loop below would wait on.
    web->fetching_rank_data = true;
    web->FetchRank();
    window->DisableInteractableButtons();
    // Stopped so that the wait does not count toward the next fetch; each way out from here has to
    // get it running again.
    if (GameControl::control != nullptr) GameControl::control->timer_fetch_rank_active = false;
    while (web->fetching_rank_data) {
        co_await Main_References::control->waitForSeconds05;
        // Checked after the wait and inside the loop, so a null reply that also ended the fetch is
        // still caught.
        if (web->fetch_rank_null) {
            window->pending_window_server = 7;
            window->pending_window = 9;
            window->help_window = 53;
            window->OpenWindow();
            web->fetch_rank_null = false;
            update_waiting_ = false;
            ResumeRankTimer();
            co_return;
        }
    }
    update_waiting_ = false;
    // The player may have closed the ranking while the reply was on its way; the
    // animation, which would start the timer again at its end, does not run then.
    if (!Shown()) {
        ResumeRankTimer();
        co_return;
    }
    OpenRankingWindow();
    if (!animation_running_) StartRoutine(AnimateSlider());
}

}  // namespace tw
