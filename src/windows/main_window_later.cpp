// What the new game's own work completes. Until it is built, the operation the window
// calls records its call in laterCalls and does nothing more.
#include "windows/main_window.h"

namespace tw {

// Completed with the menu: the confirmation of page 32 (new game).
void MainWindow::ButtonNewGame() {
    laterCalls.push_back("ButtonNewGame");
}

}  // namespace tw
