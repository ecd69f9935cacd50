#include "windows/main_window.h"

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

}  // namespace tw
