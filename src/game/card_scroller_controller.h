#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/card_row_data.h"
#include "platform/core/component.h"
#include "platform/core/vec.h"
#include "platform/list/list_cell_view.h"
#include "platform/list/list_data_source.h"

namespace tw {

class Image;
class ListView;
class PanelAnimator;

// The board's data source and keeper: one record per board row, shown by the board's
// list view in row views of three slots, and the two visibility arrows that flash while
// rows lie above or below the visible part of the board.
class CardScrollerController : public Component, public ListDataSource {
  public:
    static constexpr float kRowHeight = 165;

    std::vector<RowRef> _data;          // row 1 first
    ListView* myScroller = nullptr;     // set in the scene
    CellTemplate cellViewPrefab;        // the row view the list copies; set in the scene
    Vec3 topLimitPosition;              // the header's all-time button, taken at start
    Vec3 bottomLimitPosition;           // the footer's menu button, taken at start
    PanelAnimator* arrowsUp = nullptr;  // set in the scene
    PanelAnimator* arrowsDown = nullptr;
    std::array<Image*, 4> visArrowsImages{};  // [0], [1] up; [2], [3] down
    float visArrowTimer = 0;
    float visArrowFlashTimer = 0;
    bool arrowsUpShown = false;
    bool arrowsDownShown = false;
    bool arrowsFlashOn = false;
    bool visArrowTimerStarted = false;
    bool visArrowFlashTimerStarted = false;
    Color colorArrowGrey;
    Color colorArrowYellow;

    int GetNumberOfCells(ListView& list) override;
    float GetCellViewSize(ListView& list, int dataIndex) override;
    ListCellView* GetCellView(ListView& list, int dataIndex, int cellIndex) override;

    // A fresh board: one empty row numbered 1, shown from the top.
    void SetData();
    // Appends a row numbered by the new length; the engine's next refresh reloads.
    void AddCellView();
    void UpdateVisibilityArrows();
    void DisableVisArrows();

  protected:
    void Created() override;
    void Started() override;
    void Update() override;
    double UpdateDueIn() const override;
};

}  // namespace tw
