// The menu's New Game, the new-game confirmation of help page 32, and its return path
// after a video advert.
#include "game/engine.h"
#include "state/ad_control.h"
#include "state/game_control.h"
#include "windows/main_window.h"

namespace tw {

void MainWindow::ButtonMenuNewGame() {
    if (WindowMoving()) return;
    Engine* engine = TheEngine();
    if (engine == nullptr || !engine->can_click) return;
    if (!engine->game_started) {
        // The last game has ended (and was graded): the restart starts the next one once
        // the menu has gone.
        restart_on_close_ = true;
        StartRoutine(DelayedHide());
        return;
    }
    // A game in progress is not thrown away by one press: page 32 asks first (the
    // restart ignores the press once the suit change was used on an empty deck).
    engine->ButtonRestart();
}

void MainWindow::ButtonNewGame() {
    if (WindowMoving()) return;
    DisableInteractableButtons();
    Engine* engine = TheEngine();
    AdControl* ads = AdControl::control;
    if (engine != nullptr && ads != nullptr && GameControl::control != nullptr &&
        engine->VideoAdvertDue()) {
        // The advert control calls back when the advert ends; the counter it resets then
        // sends the second call on to the restart.
        ads->new_game_clicked_ad = true;
        ads->ShowVideoAdvert();
        engine->first_game_played = true;
        return;
    }
    game_restart_pending = true;
    StartRoutine(DelayedHide());
    if (engine != nullptr) engine->first_game_played = true;
}

}  // namespace tw
