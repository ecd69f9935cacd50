#include "windows/main_window.h"

#include "game/engine.h"
#include "state/main_references.h"

namespace tw {

void MainWindow::Started() {
    if (Main_References::control) Main_References::control->mainWindowScript = this;
}

void MainWindow::CheckForExtraPopupWindows() {
    if (pending_popup_window.empty()) return;
    WindowHelp(pending_popup_window.front());
    pending_popup_window.erase(pending_popup_window.begin());
}

void MainWindow::WindowHelp(int32_t page) {
    helpPagesShown.push_back(page);
}

void MainWindow::PopupMinorTrophy(int32_t kind) {
    minorTrophyPopups.push_back(kind);
}

void MainWindow::InvokeFirstMedalWindow(int32_t grade) {
    firstMedalWindows.push_back(grade);
}

Routine MainWindow::PopupComboWindow() {
    ++comboPopups;
    co_return;
}

void MainWindow::PopupNoInternet() {
    ++noInternetPopups;
}

void MainWindow::HideWindow() {
    ++hideWindowCalls;
    // The window closes at once here; a close lets the engine's waits go on.
    if (Engine::main != nullptr) {
        Engine::main->waiting_popup_window = false;
        Engine::main->waiting_internet_window = false;
    }
}

}  // namespace tw
