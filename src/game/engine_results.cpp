#include "game/engine_links.h"
#include "platform/core/log.h"
#include "platform/ui/image.h"

namespace tw {

using namespace links;

void Engine::HandleResults() {
    // Graded once: a later restart or any other path must not count it again.
    if (already_changed_and_finished) return;
    GameControl& gc = Player();
    HeaderFooter& header = Header();
    const size_t piles = cardsList.size();

    int32_t grade = 0;
    if (piles == 1 && !already_changed) {
        grade = 1;
        gc.CountTrophy(grade);
        popup_diamond = true;
    } else if (piles >= 1 && piles <= 3) {
        grade = static_cast<int32_t>(piles) + 1;
        gc.CountTrophy(grade);
        AssignMinorTrophyPopup(grade - 1);
    } else if (already_changed) {
        // A failed game: the help page says why.
        Sound(scene()).Play_Fail();
        if (!TopRowChangedSinceSuitChange()) {
            Window().WindowHelp(11);
        } else if (piles == 4 && CountSuitsInRow() == 4) {
            Window().WindowHelp(9);
        } else {
            Window().WindowHelp(6);
        }
        SceneObject* play = header.iconPlay != nullptr ? &header.iconPlay->object() : nullptr;
        Arrow().ActivateArrow(play, 1, 10);
        header.StartRoutine(header.StartReplayIconFlashing());
    }

    if (deckList.empty()) gc.CountGamePlayed(Social().IsLoggedIn());
    if (grade != 0) {
        if (gc.GetTotalTrophies() == 1) scene().settings().SetInt("FirstMedal", grade);
        Web().BuildSaveId();
        SaveResultToServer(grade);
    }
    gc.CountAdvertGame();
    gc.Save(false);

    game_started = false;
    already_changed_and_finished = true;
    gamesFinishedCount += 1;
    gc.move_timer = 0;
    gc.move_timer_on = false;

    if (piles <= 3) {
        Board().DisableVisArrows();
        StartRoutine(AnimateGameFinish(grade));
    }
    last_trophy_earned = grade;
}

void Engine::AssignMinorTrophyPopup(int32_t code) {
    const GameControl& gc = Player();
    if (code == 1 && gc.trophies_gold % 5 == 0) {
        popup_minor_trophy = 1;
        share_type = 2;
    } else if (code == 2 && gc.trophies_silver % 10 == 0) {
        popup_minor_trophy = 2;
        share_type = 3;
    } else if (code == 3 && gc.trophies_bronze % 20 == 0) {
        popup_minor_trophy = 3;
        share_type = 4;
    }
}

void Engine::SaveResultToServer(int32_t grade) {
    if (Social().HasInternet() && Social().IsLoggedIn()) Web().SaveUser(grade);
}

Routine Engine::WaitingForInternet(int32_t grade) {
    Main_References& refs = Refs();
    FacebookS& social = Social();
    WebControl& web = Web();
    // Settings that send nothing: no save will ever be on its way, so nothing to wait for.
    if (!web.ServerSettingsUsable()) co_return;
    MainWindow& window = Window();
    waiting_internet_window = true;
    window.PopupNoInternet();
    co_await refs.endOfFrame;

    // Every way out of the connection window (Play On, OK, a close) ends the wait: the
    // finish then goes on as after a save.
    const auto left = [this] { return skip_server_save || !waiting_internet_window; };
    while (!(social.HasInternet() && social.first_login_success) && !left()) {
        co_await refs.waitForSeconds02;
    }
    if (skip_server_save) {
        skip_server_save = false;
        Log::Info("SkipSaveBreak");
        co_return;
    }

    // One save per finish: the one the end of the game sent (or its retry) is waited for.
    if (!left() && !web.SaveOnItsWay()) SaveResultToServer(grade);
    while (web.SaveOnItsWay() && !server_save_success && !server_save_error && !left()) {
        co_await refs.waitForSeconds02;
    }
    if (server_save_success) {
        Retry().SaveSuccess();
        server_save_error = false;
        if (!left()) co_await refs.waitForSeconds1;
    } else if (server_save_error) {
        Log::Info("ServerSaveError");
        server_save_error = false;
    }
    skip_server_save = false;

    // Closed only while it still shows the connection window: the page after it stays.
    if (window.current_window == 11 && window.window_is_active) window.HideWindow();
    // The connection window clears the flag when it closes after having moved in; a popup
    // hidden while still moving in, or never shown in place of another page, does not, so
    // the main window's full close ends the wait as well.
    while (waiting_internet_window && !window.window_closed) co_await NextFrame{};
    waiting_internet_window = false;
}

void Engine::ButtonEndGameTest() {
    deckList.clear();
    deck_count = 0;
    HandleResults();
}

void Engine::AddTrophyTest(int32_t grade) {
    Web().BuildSaveId();
    SaveResultToServer(grade);
}

}  // namespace tw
