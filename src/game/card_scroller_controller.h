#pragma once

#include <cstdint>
#include <vector>

#include "game/card_row_data.h"
#include "platform/core/component.h"

namespace tw {

// Stands in for the platform's recycling list view until it lands: it keeps the reloads
// asked of it, so the board's callers can be checked.
struct BoardListViewStandIn {
    void ReloadData(float scrollPositionFactor);

    int32_t reloadCount = 0;
    float lastReloadPosition = 0;  // normalised: 0 the start of the list, 1 its end
};

// The board's data source and keeper: one record per board row. So far only what the
// engine calls: a fresh board, appending a row, and the list view it reloads. The data
// source operations, the row views and the visibility arrows come with the board view.
class CardScrollerController : public Component {
  public:
    std::vector<RowRef> _data;  // row 1 first
    BoardListViewStandIn myScroller;

    // A fresh board: one empty row numbered 1, shown from the top.
    void SetData();
    // Appends a row numbered by the new length; the engine's next refresh reloads.
    void AddCellView();

    // The visibility arrows that point at piles scrolled out of sight. Stand-ins
    // completed with the board view: the timers are plain flags and the two operations
    // count their calls.
    bool visArrowTimerStarted = false;
    bool visArrowFlashTimerStarted = false;
    // Stops the check (clears both timer flags) and hides the arrows.
    void DisableVisArrows();
    void UpdateVisibilityArrows();
    int32_t visArrowDisables = 0;  // stand-in record
    int32_t visArrowUpdates = 0;   // stand-in record

  protected:
    void Started() override;
};

}  // namespace tw
