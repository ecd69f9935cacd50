#include "game/card_scroller_cell_view.h"

namespace tw {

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
