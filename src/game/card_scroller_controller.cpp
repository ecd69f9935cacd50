#include "game/card_scroller_controller.h"

#include "state/main_references.h"

namespace tw {

void BoardListViewStandIn::ReloadData(float scrollPositionFactor) {
    ++reloadCount;
    lastReloadPosition = scrollPositionFactor;
}

void CardScrollerController::Started() {
    if (Main_References::control) Main_References::control->cardScrollerController = this;
}

void CardScrollerController::SetData() {
    _data.clear();
    auto row = std::make_shared<CardRowData>();
    row->rowNumber = 1;
    _data.push_back(std::move(row));
    myScroller.ReloadData(0);
}

void CardScrollerController::AddCellView() {
    auto row = std::make_shared<CardRowData>();
    row->rowNumber = static_cast<int32_t>(_data.size()) + 1;
    _data.push_back(std::move(row));
}

// Completed with the board view.
void CardScrollerController::DisableVisArrows() {
    visArrowTimerStarted = false;
    visArrowFlashTimerStarted = false;
    ++visArrowDisables;
}

// Completed with the board view.
void CardScrollerController::UpdateVisibilityArrows() {
    ++visArrowUpdates;
}

}  // namespace tw
