#include <algorithm>

#include "game/engine.h"
#include "state/facebook_s.h"
#include "windows/main_window.h"

namespace tw {
namespace {

bool LoggedIn() {
    return FacebookS::controls != nullptr && FacebookS::controls->IsLoggedIn();
}

}  // namespace

void MainWindow::CheckForExtraPopupWindows() {
    if (pending_popup_window.empty()) return;
    const int32_t page = pending_popup_window.front();
    pending_popup_window.erase(pending_popup_window.begin());
    WindowHelp(page);
}

void MainWindow::InvokeReminderWindowLoggedIn(int32_t page) {
    if (!LoggedIn()) return;
    if (window_is_active || pending_window != 0) {
        pending_popup_window.push_back(page);
    } else {
        WindowHelp(page);
    }
}

void MainWindow::InvokeReminderWindowNotLoggedIn(int32_t page) {
    if (LoggedIn()) return;
    if (window_is_active || pending_window != 0) {
        pending_popup_window.push_back(page);
    } else {
        WindowHelp(page);
    }
}

void MainWindow::WindowHelpNext(int32_t page) {
    if (window_is_active) {
        pending_window = 9;
        help_window = page;
        StartRoutine(DelayedHide());
    } else {
        WindowHelp(page);
    }
}

void MainWindow::LoginSuccess() {
    WindowHelpNext(28);
    std::erase_if(pending_popup_window, [](int32_t p) { return p == 44 || p == 45; });
}

void MainWindow::WindowNoInternet() {
    WindowHelpNext(30);
}

void MainWindow::WindowFailedLogin() {
    // Also with the window closed, which has nothing to move out.
    WindowHelpNext(45);
}

void MainWindow::WindowAdReward(int32_t kind) {
    reward_kind = kind;
    pending_window = 9;
    help_window = 31;
    OpenWindow();
}

void MainWindow::WindowHelpInternet() {
    if (Engine::main != nullptr && Engine::main->can_click) WindowHelp(10);
}

// The popups' own texts and pictures come with the reward popups; here is how each one
// reaches the screen.
void MainWindow::PopupNoInternet() {
    SetSubWindows(11);
    ActivateWindow();
}

void MainWindow::WindowRetryInternet() {
    SetSubWindows(11);
    ActivateWindow();
}

void MainWindow::PopupDiamondTrophy() {
    SetSubWindows(4);
    ActivateWindow();
}

void MainWindow::PopupMinorTrophy(int32_t /*kind*/) {
    SetSubWindows(5);
    ActivateWindow();
}

void MainWindow::InvokeFirstMedalWindow(int32_t /*grade*/) {
    pending_popup_window.push_back(20);
}

void MainWindow::InvokeNewFriendsWindow() {
    if (std::ranges::find(pending_popup_window, 36) == pending_popup_window.end()) {
        pending_popup_window.push_back(36);
    }
}

}  // namespace tw
