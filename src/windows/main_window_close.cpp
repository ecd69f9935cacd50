#include "game/arrow_control.h"
#include "game/engine.h"
#include "platform/anim/panel_animator.h"
#include "platform/core/scene_object.h"
#include "platform/ui/canvas.h"
#include "state/game_control.h"
#include "state/main_references.h"
#include "state/sound_controller.h"
#include "windows/main_window.h"
#include "windows/rank_scroller_controller.h"
#include "windows/window_ranking.h"

namespace tw {

void MainWindow::HideOrMoveOut() {
    StartRoutine(DelayedHide());
}

void MainWindow::Clicked() {
    if (WindowMoving()) return;
    skip_ranking_return = false;
    if (window_is_active) {
        StartRoutine(DelayedHide());
    } else {
        Show();
        window_is_active = true;
    }
}

void MainWindow::ButtonClose() {
    if (WindowMoving()) return;
    if (SoundController* s = Sound()) s->Play_MoveFail();
    // The close is final: the next page of a sequence must not open when the frame is out.
    pending_window = 0;
    help_window = 0;
    StopPageHintArrow();
    HideWindow();
}

void MainWindow::ButtonContinueNoInternet() {
    if (WindowMoving()) return;
    continue_without_internet = true;
    HideWindow();
}

void MainWindow::HideWindow() {
    // Whatever way the window goes, what it showed is left behind.
    StopContentRuns();
    viewing_friend_profile = false;
    window_is_active = false;
    InvokeWindowSoundOut();
    Hide();
}

void MainWindow::StopContentRuns() {
    shop_arrow_animation = false;
    friendInviteFlashing = false;
    shopAnimFlashing = false;
    if (rankingList != nullptr) rankingList->SetActive(false);
    if (Main_References::control && Main_References::control->rankScrollerController)
        Main_References::control->rankScrollerController->active = false;
}

Routine MainWindow::DelayedHide() {
    StopContentRuns();
    // A handler that sets pending_window and help_window in this frame is seen below.
    co_await EndOfFrame{};

    // What a press asked for (a page, a log-in's answer) comes next: a return path only
    // leads on from content that leaves with nothing asked for. A page of a sequence holds
    // its next page from the moment it opened, which counts as asked too.
    TakeReturnPath(pending_window == 0);

    current_help_window = 0;
    InvokeWindowSoundOut();
    if (pending_window != 0) {
        WindowMovingOutStart();
        if (m_Window1 != nullptr) m_Window1->MoveOut();
    } else {
        HideWindow();
    }
}

void MainWindow::TakeReturnPath(bool free) {
    switch (current_help_window) {
        case 23:
        case 49:
            if (free) pending_window = 12;
            break;
        case 24:
            if (free) {
                pending_window = 3;
                rank_window = 1;
            }
            break;
        case 25:
        case 35:
        case 43:
            if (free) pending_window = 7;
            break;
        case 28:
            if (!home_page_facebook_login) {
                if (free) {
                    pending_window = window_login_clicked;
                    if (window_login_clicked == 9) help_window = help_window_login_clicked;
                }
                window_login_clicked = 0;
                help_window_login_clicked = 0;
                pending_help_window_login = 0;
                pending_window_login = 0;
            }
            break;
        case 20:
        case 37:
        case 39:
            StopPageHintArrow();
            break;
        case 40:
        case 41:
            if (free && !skip_ranking_return) ButtonRankings();
            break;
        case 46:
            if (free) pending_window = 8;
            break;
        case 50:
            if (free) pending_window = no_trophies_from_profile ? 8 : 3;
            break;
        case 51:
            if (free) pending_window = 1;
            break;
        case 53:
            if (free && pending_window_server == 7) pending_window = 7;
            pending_window_server = 0;
            break;
        default:
            break;
    }
    if (!free) return;
    if (current_window == 1 && help_window == 0 && !settings_changed) {
        pending_window = 7;
    } else if (current_window == 8 && window_login_clicked == 0) {
        if (viewing_friend_profile) {
            pending_window = 3;
            viewing_friend_profile = false;
        } else if (!no_trophies_from_profile) {
            pending_window = 7;
        }
    }
}

void MainWindow::WindowMovingOutStart() {
    SetInputEnabled(object(), false);
    if (Engine* engine = TheEngine()) {
        engine->can_click = false;
        engine->can_click_buttons = false;
    }
    DisableInteractableButtons();
    StopContentRuns();
    if (current_window == 13 && Main_References::control &&
        Main_References::control->windowRankingScript) {
        Main_References::control->windowRankingScript->window_active = false;
    }
    if (current_window == 9) {
        window49Cycling = false;
        newGameWindowIconSpinning = false;
        window7Cycling = false;
        window13Cycling = false;
        window48Cycling = false;
    }
}

void MainWindow::WindowClosed() {
    EndConnectionWindow();
    GiveClicksBack();
    if (pending_window != 0) {
        switching_window = true;
        const int32_t opened = pending_window;
        switch (opened) {
            case 1:
            case 7:
            case 10:
            case 12:
            case 13:
                SetSubWindows(opened);
                ShowOrMoveIn();
                break;
            case 8:
                SetSubWindows(8);
                ActivateWindow();
                break;
            case 9:
                WindowHelp(help_window);
                break;
            case 3:
                WindowRanked(rank_window);
                break;
            default:
                break;
        }
        if (switching_window) {
            // Nothing moved in (no opener for that number, or its page is not built): the
            // frame is out, so the window closes rather than stay over the table empty.
            switching_window = false;
            pending_window = 0;
            help_window = 0;
            window_is_active = false;
            Hide();
            FullClose();
        } else if (help_window == 0 && opened != 9) {
            // A page that leads on to a sub-window (27 to the shop) keeps its follow-up, as
            // it does when the page opened on a closed window.
            pending_window = 0;
        }
    } else {
        FullClose();
    }
    pending_window_login = 0;
    pending_help_window_login = 0;
}

void MainWindow::FullClose() {
    DropPopupsNotOffered();
    if (!pending_popup_window.empty()) {
        CheckForExtraPopupWindows();
        return;
    }
    Engine* engine = TheEngine();
    EnableInteractableButtons();
    // Nothing is shown any more; a later close must not follow this page's return path.
    current_help_window = 0;
    GameControl* player = GameControl::control;
    if (engine != nullptr && player != nullptr && !engine->cards_pulsing && engine->game_started) {
        if (help_cards_shown) {
            player->move_timer += 5;
            help_cards_shown = false;
        }
        player->move_timer_on = true;
    }
    if (engine != nullptr) {
        if (engine->waiting_popup_window) {
            engine->waiting_popup_window = false;
            engine->can_click = false;
        }
        engine->end_game_pause = false;
    }
    window_closed = true;
    if (game_restart_pending) {
        if (engine != nullptr) engine->StartRoutine(engine->CallButtonStart());
        game_restart_pending = false;
    }
    if (restart_on_close_) {
        restart_on_close_ = false;
        if (engine != nullptr) engine->ButtonRestart();
    }
    if (mainCanvas != nullptr) mainCanvas->enabled = false;
}

bool MainWindow::WindowMoving() const {
    return m_Window1 != nullptr && m_Window1->isMoving();
}

void MainWindow::StopPageHintArrow() {
    if (current_help_window != 20 && current_help_window != 37 && current_help_window != 39) return;
    if (Main_References::control && Main_References::control->arrowControlScript) {
        Main_References::control->arrowControlScript->arrow_animation = false;
    }
}

void MainWindow::CloseButtonMovedOut() {
    login_background_on = false;
}

}  // namespace tw
