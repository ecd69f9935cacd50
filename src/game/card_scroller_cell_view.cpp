#include "game/card_scroller_cell_view.h"

#include "game/engine.h"

namespace tw {

void CardScrollerCellView::Created() {
    OnMessage("InvokeTrophySlotFadeIn", [this] { InvokeTrophySlotFadeIn(); });
}

void CardScrollerCellView::InvokeTrophySlotFadeIn() {
    if (card1 == nullptr) StartRoutine(TrophySlotFadeIn());
}

// Completed with the board view: the growth itself draws nothing yet.
Routine CardScrollerCellView::TrophySlotFadeIn() {
    co_await NextFrame{};
    co_await WaitSeconds{2.0f};
    co_await EndOfFrame{};
    Engine& engine = *Engine::main;
    engine.can_click = true;
    engine.can_click_buttons = true;
    engine.StartRoutine(engine.WaitForCanStartGame());
}

void CardScrollerCellView::SetArrows(int32_t mode) {
    arrowCalls.push_back("SetArrows " + std::to_string(mode));
}

void CardScrollerCellView::SetArrowsForSelected(const CardRef& card) {
    arrowCalls.push_back("SetArrowsForSelected " + std::to_string(card->position));
}

void CardScrollerCellView::SetArrowsForTarget(const CardRef& card) {
    arrowCalls.push_back("SetArrowsForTarget " + std::to_string(card->position));
}

void CardScrollerCellView::GrayArrows() {
    arrowCalls.push_back("GrayArrows");
}

}  // namespace tw
