/*
 * Feeds the friends board to its list view and flashes the arrows that tell of rows above or below
 * the visible part. SetData filters the player state's friendBoard into _data, keeping its order,
 * and reloads the list, which is then answered from _data. Separately, while active is set, Update
 * counts game time and about every half second calls UpdateVisibilityArrows, which compares the
 * visible range with the row count.
 */
#include "windows/rank_scroller_controller.h"

#include "platform/core/scene.h"
#include "platform/list/list_view.h"
#include "platform/ui/image.h"
#include "state/game_control.h"
#include "state/main_references.h"
#include "windows/main_window.h"
#include "windows/rank_scroller_cell_view.h"

namespace tw {

void RankScrollerController::Started() {
    // Matches arrowsUpShown and arrowsDownShown, which begin false; later an arrow is switched
    // only when its flag changes.
    if (arrowsUp != nullptr) arrowsUp->SetActive(false);
    if (arrowsDown != nullptr) arrowsDown->SetActive(false);
}

double RankScrollerController::UpdateDueIn() const {
    // With visArrowTimer at 0.2, the next update is due in 0.3 seconds of game time.
    return active ? GameSecondsDue(0.5 - visArrowTimer) : kNotDue;
}

void RankScrollerController::Update() {
    if (!active) return;
    visArrowTimer += scene().time().deltaTime;
    if (visArrowTimer > 0.5f) {
        visArrowTimer = 0;
        UpdateVisibilityArrows();
    }
}

void RankScrollerController::SetData() {
    _data.clear();
    const GameControl* player = GameControl::control;
    const MainWindow* window =
        Main_References::control ? Main_References::control->mainWindowScript : nullptr;
    if (player != nullptr && window != nullptr) {
        for (const FriendRef& f : player->friendBoard) {
            if (f == nullptr) continue;
            // 0 takes everyone, 1 only those whose rating_version equals the player's; another
            // value leaves the board empty.
            if (window->friend_window == 0 ||
                (window->friend_window == 1 &&
                 f->rating_version == player->gameData.rating_version)) {
                _data.push_back({f});
            }
        }
    }
    if (myScroller != nullptr) {
        myScroller->dataSource = this;
        myScroller->ReloadData(0);
    }
}

void RankScrollerController::UpdateVisibilityArrows() {
    if (myScroller == nullptr) return;
    const int first = myScroller->firstShownIndex();
    const int last = myScroller->lastShownIndex();
    const int n = static_cast<int>(_data.size());
    const Color flash = arrowsFlashOn ? colorArrowYellow : colorArrowGrey;
    if (arrowsUpShown && first > 0 && visArrowsImages[0] != nullptr)
        visArrowsImages[0]->color = flash;
    if (arrowsDownShown && last < n - 1 && visArrowsImages[1] != nullptr)
        visArrowsImages[1]->color = flash;
    arrowsFlashOn = !arrowsFlashOn;
    if (arrowsUp != nullptr) {
        // With 20 rows of which 3 to 8 are visible, first is at least 1 and last is below 19, so
        // both arrows show; with 0 to 5 visible, only the down arrow does.
        if (first < 1) {
            if (arrowsUpShown) arrowsUp->SetActive(false);
            arrowsUpShown = false;
        } else {
            if (!arrowsUpShown) arrowsUp->SetActive(true);
            arrowsUpShown = true;
        }
    }
    if (arrowsDown != nullptr) {
        if (last < n - 1) {
            if (!arrowsDownShown) arrowsDown->SetActive(true);
            arrowsDownShown = true;
        } else {
            if (arrowsDownShown) arrowsDown->SetActive(false);
            arrowsDownShown = false;
        }
    }
}

int RankScrollerController::GetNumberOfCells(ListView&) {
    return static_cast<int>(_data.size());
}

float RankScrollerController::GetCellViewSize(ListView&, int) {
    return kRowHeight;
}

ListCellView* RankScrollerController::GetCellView(ListView& list, int dataIndex, int) {
    auto& view = list.GetCellView<RankScrollerCellView>(rankRowTemplate);
    // at() throws for an index past the end, so a change to _data needs a reload to keep the
    // list's indexes valid.
    view.SetData(_data.at(static_cast<size_t>(dataIndex)));
    return &view;
}

}  // namespace tw
