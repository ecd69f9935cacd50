// What the menu, settings, shop and ranking pages complete. Until those pages are built,
// each operation the window calls records its call in laterCalls and does nothing more.
#include "windows/main_window.h"

namespace tw {

// Completed with the settings page: reads the settings keys into its controls.
void MainWindow::LoadSettings() {
    laterCalls.push_back("LoadSettings");
}

// Completed with the friends board: fills the board as sub-window 3 moves in.
void MainWindow::UpdateFriendsWindow() {
    laterCalls.push_back("UpdateFriendsWindow");
}

// Completed with the friends board: shows rank sub-window n of sub-window 3.
void MainWindow::SetRankSubWindows(int32_t n) {
    laterCalls.push_back("SetRankSubWindows " + std::to_string(n));
}

// Completed with the shop page: its pointer arrows.
void MainWindow::StartShopArrows() {
    laterCalls.push_back("StartShopArrows");
}

// Completed with the friends board: flashes the invite panel.
Routine MainWindow::FriendInviteAnim() {
    laterCalls.push_back("FriendInviteAnim");
    co_return;
}

// Completed with the menu: switches to the shop.
void MainWindow::ButtonShop() {
    laterCalls.push_back("ButtonShop");
}

// Completed with the menu: the confirmation of page 32 (new game).
void MainWindow::ButtonNewGame() {
    laterCalls.push_back("ButtonNewGame");
}

}  // namespace tw

namespace tw {

// Completed with the reward popups: shows the combo reward; ends once it was shown.
Routine MainWindow::PopupComboWindow() {
    laterCalls.push_back("PopupComboWindow");
    co_return;
}

}  // namespace tw

namespace tw {

// Completed with the get-more-suit-changes page: refreshes its offers and counts.
void MainWindow::UpdateGetMoreSuitChangesWindow() {
    laterCalls.push_back("UpdateGetMoreSuitChangesWindow");
}

}  // namespace tw
