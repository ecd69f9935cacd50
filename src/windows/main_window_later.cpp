// What the menu, settings, shop and ranking pages complete. Until those pages are built,
// each operation the window calls records its call in laterCalls and does nothing more.
#include "windows/main_window.h"

namespace tw {

// Completed with the settings page: reads the settings keys into its controls.
void MainWindow::LoadSettings() {
    laterCalls.push_back("LoadSettings");
}

// Completed with the menu: switches to the shop.
void MainWindow::ButtonShop() {
    laterCalls.push_back("ButtonShop");
}

// Completed with the menu: shares the game (share type 5) through the social client.
void MainWindow::ShareGame() {
    laterCalls.push_back("ShareGame");
}

// Completed with the menu: the share offer's text.
std::string MainWindow::FetchRandomSharePhrase() const {
    return {};
}

}  // namespace tw
