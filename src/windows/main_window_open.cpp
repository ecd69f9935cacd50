/*
 * Brings the main window in and hands it back to the player once it has arrived. OpenWindow puts
 * up the page asked for and goes on to ActivateWindow, which marks the window active, stops the
 * move timer and lets ShowOrMoveIn start the movement. WindowMovingInStart prepares the page and
 * takes the clicks away; WindowMovedIn is the other half and returns them once the frame is in.
 * Both halves branch on current_window and current_help_window, so the page has to be selected
 * before ActivateWindow is called.
 */
#include "game/engine.h"
#include "platform/anim/panel_animator.h"
#include "platform/core/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "state/game_control.h"
#include "state/internet_retry.h"
#include "state/main_references.h"
#include "windows/main_window.h"
#include "windows/profile_window.h"
#include "windows/rank_scroller_controller.h"
#include "windows/window_ranking.h"

namespace tw {

void MainWindow::WindowHelp(int32_t page) {
    help_window = page;
    SetSubWindows(9);
    SetHelpSubWindows(page);
    ActivateWindow();
    AdvanceHelpSequence();
}

void MainWindow::OpenWindow() {
    // A window that is up is only sent out here. The request is not lost: pending_window and
    // help_window stay as the caller set them.
    if (window_is_active) {
        StartRoutine(DelayedHide());
        return;
    }
    if (help_window != 0) {
        WindowHelp(help_window);
    } else {
        SetSubWindows(pending_window);
    }
    // The plain pages need this call. After WindowHelp the window is already active and
    // switching_window cleared, so the guard in ActivateWindow stops a second move-in.
    ActivateWindow();
}

void MainWindow::ActivateWindow() {
    // An active window gets past this only during a switch; otherwise the sound and the movement
    // would play again over a window already in place.
    if (window_is_active && !switching_window) return;
    window_is_active = true;
    window_closed = false;
    if (GameControl::control) GameControl::control->move_timer_on = false;
    ShowOrMoveIn();
}

void MainWindow::ShowOrMoveIn() {
    InvokeWindowSoundIn();
    WindowMovingInStart();
    if (switching_window) {
        if (m_Window1 != nullptr) m_Window1->MoveIn();
        // Cleared once used, or the next ActivateWindow on an open window would count as a switch
        // as well.
        switching_window = false;
    } else {
        Show();
    }
    // No button of the window takes a press until the frame is in (WindowMovedIn).
    SetInputEnabled(object(), false);
}

void MainWindow::WindowMovingInStart() {
    DisableInteractableButtons();
    UpdateLinkButtons();
    if (mainCanvas != nullptr) mainCanvas->enabled = true;
    switch (current_window) {
        case 1:
            // Reset at each showing of the settings page, so that a later true stems from a
            // control used since then.
            settings_changed = false;
            if (toggleHolder != nullptr) toggleHolder->SetActive(true);
            break;
        case 3:
            UpdateFriendsWindow();
            break;
        case 10:
            UpdateGetMoreSuitChangesWindow();
            break;
        case 8:
            // The player's own profile takes the id from fb_token; for a friend's profile,
            // player_id is left as it was set before.
            if (!viewing_friend_profile && GameControl::control) {
                player_id = GameControl::control->fb_token;
            }
            if (Main_References::control && Main_References::control->profileWindowScript) {
                Main_References::control->profileWindowScript->SetProfileData(player_id);
            }
            break;
        case 9:
            FillHelpPageOnMoveIn(current_help_window);
            break;
        default:
            break;
    }
    if (Engine* engine = TheEngine()) {
        // Both flags stay off during the movement; GiveClicksBack sets them again at the end of
        // WindowMovedIn.
        engine->can_click = false;
        engine->can_click_buttons = false;
    }
}

void MainWindow::GiveClicksBack() {
    Engine* engine = TheEngine();
    // While the engine deals, finishes a game or flies the suit window's card, it gives
    // the taps back itself when it is done.
    if (engine == nullptr || engine->BoardHeld()) return;
    engine->can_click = true;
    engine->can_click_buttons = true;
}

void MainWindow::WindowMovedIn() {
    SetInputEnabled(object(), true);
    EnableInteractableButtons();
    Main_References* refs = Main_References::control;
    // The connection window holds the player until the connection is back or they choose
    // to go on; every other window may be closed again.
    if (buttonClose != nullptr) buttonClose->interactable = current_window != 11;
    switch (current_window) {
        case 10:
            StartShopArrows();
            break;
        case 11:
            if (refs && refs->internetRetryScript) {
                // The routine is started on the retry script itself, not on this window, so it
                // runs as that object's routine.
                refs->internetRetryScript->StartRoutine(
                    refs->internetRetryScript->StartLinkFlashing());
            }
            break;
        case 13:
            if (refs && refs->windowRankingScript)
                refs->windowRankingScript->RankingWindowMovedIn();
            break;
        case 3:
            if (rankingList != nullptr) rankingList->SetActive(true);
            if (refs && refs->rankScrollerController) refs->rankScrollerController->active = true;
            // The invite and its reward are offered only where the player can share.
            if (ShareOffered()) {
                if (friendInviteBackground != nullptr) friendInviteBackground->SetActive(true);
                StartRoutine(FriendInviteAnim());
            }
            break;
        default:
            break;
    }
    switch (current_help_window) {
        case 7:
            StartRoutine(Window7Cycle());
            break;
        case 13:
            StartRoutine(Window13Cycle());
            break;
        case 48:
            StartRoutine(Window48Cycle());
            break;
        case 49:
            StartRoutine(Window49Cycle());
            break;
        case 32:
            StartRoutine(StartNewGameWindowIconSpinning());
            break;
        default:
            break;
    }
    // Pages 17, 20 and 44 leave the record alone, so it still names what was shown before them.
    // With window 9 on page 35 followed by page 17, the record stays at 9 and 35.
    if (current_help_window != 17 && current_help_window != 20 && current_help_window != 44) {
        pending_window_login = current_window;
        pending_help_window_login = current_help_window;
    }
    GiveClicksBack();
    if (mainCanvas != nullptr && !mainCanvas->enabled) mainCanvas->enabled = true;
}

}  // namespace tw
