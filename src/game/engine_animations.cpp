#include "game/engine_links.h"

namespace tw {

using namespace links;

// Stand-ins until the engine's animations are built: no picture moves, but each keeps
// the effects on the game and the time it takes.

Routine Engine::MoveCardImages() {
    movedImages.clear();
    move_card_counter = 0;
    // Piles right of the moved one slide one place left in a quarter of a second; the
    // per-frame check ends the move once none is sliding (move_count is 0 here).
    if (lastMoveFromPosition < static_cast<int32_t>(cardsList.size())) {
        cardsMoving = true;
        can_click = false;
        co_await WaitSeconds{0.25f};
    } else {
        cardsMoving = false;
    }
    while (cardsMoving) co_await NextFrame{};
}

Routine Engine::StartPulseCycle() {
    ++pulseCyclesStarted;
    co_return;
}

Routine Engine::AnimateGameFinish(int32_t grade) {
    finishAnimations.push_back(grade);
    co_await Refs().endOfFrame;
    Sound(scene()).Play_Finish();
    SetScrolling(false);
    can_click = false;
    // The 2 s flight of the last piles and their 1 s shrink.
    co_await WaitSeconds{3.0f};
    if (Social().IsLoggedIn() && !server_save_success) co_await WaitingForInternet(grade);
    Board().SetData();
    Board().object().Broadcast("InvokeTrophySlotFadeIn");
    co_await NextFrame{};
}

}  // namespace tw
