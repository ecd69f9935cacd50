#pragma once

#include <array>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/vec.h"
#include "platform/list/list_cell_view.h"
#include "platform/list/list_data_source.h"
#include "state/friend_data.h"

namespace tw {

class Image;
class ListView;
class SceneObject;

// One row of the friends board: a record of the player state's board, not owned.
struct RankRowData {
    FriendRef friendData;
};

// The data source of the friends board (the main window's sub-window 3): one row per
// person of the player state's board, best first, with up and down arrows that flash
// while rows lie beyond the visible part.
class RankScrollerController : public Component, public ListDataSource {
  public:
    static constexpr float kRowHeight = 180;

    std::vector<RankRowData> _data;
    ListView* myScroller = nullptr;  // set in the scene
    CellTemplate rankRowTemplate;    // set in the scene
    SceneObject* arrowsUp = nullptr;
    SceneObject* arrowsDown = nullptr;
    bool active = false;  // the board is shown; set by the main window
    float visArrowTimer = 0;
    bool arrowsUpShown = false;
    bool arrowsDownShown = false;
    bool arrowsFlashOn = false;
    std::array<Image*, 2> visArrowsImages{};  // up, down
    const Color colorArrowGrey{0.7529412f, 0.77254903f, 0.7882353f, 1};
    const Color colorArrowYellow{1, 0.92941177f, 0, 1};

    void SetData();
    void UpdateVisibilityArrows();

    int GetNumberOfCells(ListView& list) override;
    float GetCellViewSize(ListView& list, int dataIndex) override;
    ListCellView* GetCellView(ListView& list, int dataIndex, int cellIndex) override;

  protected:
    void Started() override;
    // Every 0.5 s while the board is shown, the arrows are refreshed.
    void Update() override;
    double UpdateDueIn() const override;
};

}  // namespace tw
