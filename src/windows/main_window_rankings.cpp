// The season ranking's opener and its more-info page.
#include <cmath>
#include <cstdio>

#include "game/engine.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "state/facebook_s.h"
#include "state/game_control.h"
#include "state/main_references.h"
#include "state/web_control.h"
#include "windows/main_window.h"
#include "windows/window_ranking.h"

namespace tw {

void MainWindow::ButtonRankings() {
    const Engine* engine = TheEngine();
    if (engine == nullptr || !engine->can_click_buttons) return;
    // A second press while the opener waits for the server would open the page twice.
    if (rankings_opener_running_) return;
    StartRoutine(CheckForUpdateRankings());
}

Routine MainWindow::CheckForUpdateRankings() {
    GameControl* player = GameControl::control;
    WebControl* web = WebControl::control;
    FacebookS* social = FacebookS::controls;
    if (player == nullptr || web == nullptr || social == nullptr) co_return;
    rankings_opener_running_ = true;
    const float interval = static_cast<float>(player->gameData.minutes_until_fetch_rank) * 60.0f;
    const bool due = player->timer_fetch_rank > interval || !player->first_time_rank_fetch;
    if (due) {
        // Logged out: the log-in page, or why there is none; logged in without a game
        // server or a connection: why nothing can be asked.
        int32_t why = 0;
        if (!social->IsLoggedIn()) {
            why = social->HasInternet() ? LogInPage() : 30;
        } else if (!GameServerSetUp() || !social->HasInternet()) {
            why = ServerTroublePage();
        }
        if (why != 0) {
            pending_window = 9;
            help_window = why;
            OpenWindow();
            rankings_opener_running_ = false;
            co_return;
        }
        player->timer_fetch_rank = 0;
        web->fetching_rank_data = true;
        web->FetchRank();
        DisableInteractableButtons();
    }
    player->timer_fetch_rank_active = false;
    while (web->fetching_rank_data) {
        co_await Main_References::control->waitForSeconds02;
        if (web->fetch_rank_null) {
            pending_window_server = 7;
            pending_window = 9;
            help_window = 53;
            OpenWindow();
            web->fetch_rank_null = false;
            rankings_opener_running_ = false;
            // No ranking opens, so no animation starts the rank timer again.
            player->timer_fetch_rank_active = true;
            co_return;
        }
    }
    rankings_opener_running_ = false;
    const WindowRanking* ranking =
        Main_References::control ? Main_References::control->windowRankingScript : nullptr;
    if (ranking != nullptr && ranking->not_ranked) {
        if (player->timer_fetch_rank > interval) player->timer_fetch_rank = 0;
        player->timer_fetch_rank_active = true;
        pending_window = 9;
        help_window = 35;
        OpenWindow();
        co_return;
    }
    ButtonRankingsFinal();
}

void MainWindow::ButtonRankingsFinal() {
    EnableInteractableButtons();
    const FacebookS* social = FacebookS::controls;
    const WebControl* web = WebControl::control;
    const bool fetched = web != nullptr && web->first_fetch_success;
    if (social != nullptr && social->IsLoggedIn() && fetched) {
        pending_window = 13;
        if (Main_References::control && Main_References::control->windowRankingScript)
            Main_References::control->windowRankingScript->OpenRankingWindow();
        OpenWindow();
    } else {
        // Logged in without the player's record, the server (or the connection) is why;
        // the log-in page is only for a player who is not logged in.
        const bool loggedIn = social != nullptr && social->IsLoggedIn();
        pending_window = 9;
        help_window = loggedIn ? ServerTroublePage() : LogInPage();
        OpenWindow();
    }
}

void MainWindow::ButtonMoreInfoRanked() {
    skip_ranking_return = true;
    const int32_t score = GameControl::control ? GameControl::control->global_score : 0;
    if (textGlobalScoreHelp40 != nullptr) textGlobalScoreHelp40->text = std::to_string(score);
    const float p = static_cast<float>(score) / 10.0f;
    char digits[32];
    if (score % 10 != 0) {
        std::snprintf(digits, sizeof digits, "%.1f", static_cast<double>(p));
    } else {
        std::snprintf(digits, sizeof digits, "%d", score / 10);
    }
    if (sliderRankMoreInfo != nullptr) sliderRankMoreInfo->SetValueWithoutNotify(p);
    if (textGlobalScoreHelp402 != nullptr) {
        textGlobalScoreHelp402->text =
            "Your global score of " + std::to_string(score) +
            " indicates that your position is around the " + digits +
            "% mark within the ranked population. Your global score will increase or decrease "
            "as your position changes.";
    }
    pending_window = 9;
    help_window = 40;
    StartRoutine(DelayedHide());
}

void MainWindow::WindowRanked(int32_t n) {
    SetSubWindows(3);
    SetRankSubWindows(n);
    SetRankedBannerText(n);
    ActivateWindow();
}

void MainWindow::SetRankedBannerText(int32_t n) {
    SetBannerTitle(n == 1 ? "Friends" : "Ranked");
}

void MainWindow::SetProfileBannerText(const std::string& text) {
    // A long name shrinks to fit the banner like every title.
    SetBannerTitle(text);
}

}  // namespace tw
