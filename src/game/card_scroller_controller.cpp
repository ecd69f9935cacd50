/*
 * Keeps the board's row records, feeds them to the list view, and works out twice a second whether
 * piles lie beyond the visible area. SetData starts over with one row, AddCellView lengthens the
 * records, and GetCellView fills a row view from a record when the list asks for one. Update
 * counts time only while the timer flags are set, and each half second runs
 * UpdateVisibilityArrows, which flashes the arrows and moves their panels.
 */
#include "game/card_scroller_controller.h"

#include <cmath>

#include "game/card_scroller_cell_view.h"
#include "game/engine.h"
#include "game/mouse_detect.h"
#include "platform/anim/panel_animator.h"
#include "platform/core/scene.h"
#include "platform/list/list_view.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "state/main_references.h"
#include "windows/header_footer.h"

namespace tw {

void CardScrollerController::Created() {
    colorArrowGrey = Color{0.7529412f, 0.77254903f, 0.7882353f, 1};
    colorArrowYellow = Color{1, 0.92941177f, 0, 1};
}

// The limits are taken once, in world coordinates, to be compared later with the piles' world
// positions.
void CardScrollerController::Started() {
    if (Main_References::control == nullptr) return;
    Main_References::control->cardScrollerController = this;
    if (HeaderFooter* header = Main_References::control->headerFooterScript) {
        if (header->backgroundButtonAllTime != nullptr)
            topLimitPosition = header->backgroundButtonAllTime->object().WorldPosition();
        if (header->buttonMenu != nullptr)
            bottomLimitPosition = header->buttonMenu->object().WorldPosition();
    }
}

int CardScrollerController::GetNumberOfCells(ListView&) {
    return static_cast<int>(_data.size());
}

float CardScrollerController::GetCellViewSize(ListView&, int) {
    return kRowHeight;
}

ListCellView* CardScrollerController::GetCellView(ListView& list, int dataIndex, int) {
    // Without a template (a board kept for its records only) no row is shown.
    if (!cellViewPrefab.make) return nullptr;
    auto& view = list.GetCellView<CardScrollerCellView>(cellViewPrefab);
    // The list may hand over a view that showed another row, so it is filled afresh each time.
    // dataIndex must lie within _data; it is not checked.
    view.SetData(*_data[static_cast<size_t>(dataIndex)]);
    return &view;
}

void CardScrollerController::SetData() {
    _data.clear();
    auto row = std::make_shared<CardRowData>();
    row->rowNumber = 1;
    _data.push_back(std::move(row));
    // Without a list the records are still reset. Otherwise the data source is set before the
    // reload that reads it.
    if (myScroller == nullptr) return;
    myScroller->dataSource = this;
    myScroller->ReloadData(0);
}

void CardScrollerController::AddCellView() {
    auto row = std::make_shared<CardRowData>();
    // The size is read before the push, so after three rows the new one is number 4.
    row->rowNumber = static_cast<int32_t>(_data.size()) + 1;
    _data.push_back(std::move(row));
}

// Reports the time left to the next arrow check: with the timer at 0.2, that is 0.3 game seconds.
double CardScrollerController::UpdateDueIn() const {
    return visArrowTimerStarted ? GameSecondsDue(0.5 - visArrowTimer) : kNotDue;
}

void CardScrollerController::Update() {
    const float dt = scene().time().deltaTime;
    if (visArrowTimerStarted) visArrowTimer += dt;
    if (visArrowFlashTimerStarted) visArrowFlashTimer += dt;
    if (visArrowTimer >= 0.5f) {
        // Starts again from zero, so time past the half second is dropped rather than carried
        // over.
        visArrowTimer = 0;
        UpdateVisibilityArrows();
    }
    if (visArrowFlashTimer > 0.5f) visArrowFlashTimer = 0;
}

namespace {

// The world y of a pile's slot image; none when no shown slot holds the pile.
bool SlotY(const CardRef& pile, float& y) {
    if (!pile || pile->mouseDetect == nullptr || pile->mouseDetect->cardImage == nullptr)
        return false;
    y = pile->mouseDetect->cardImage->object().WorldPosition().y;
    return true;
}

}  // namespace

void CardScrollerController::UpdateVisibilityArrows() {
    if (myScroller == nullptr || Engine::main == nullptr) return;
    const CardList& piles = Engine::main->cardsList;
    // Nothing to look past on a board without piles.
    if (piles.empty()) return;
    // Rounds up so a part-filled last row counts: 7 piles make 3 rows.
    const int rows = static_cast<int>(std::ceil(static_cast<float>(piles.size()) / 3.0f));
    const int first = myScroller->firstShownIndex();
    const int last = myScroller->lastShownIndex();

    bool up = false;
    float y = 0;
    // A first index above 0 means rows are hidden above. At 0 the top row may still be partly
    // scrolled away, so its first pile is measured against the header limit.
    if (first != 0) {
        up = first > 0;
    } else if (SlotY(piles.front(), y)) {
        up = y > topLimitPosition.y;
    }
    bool down = false;
    // With 8 piles there are 3 rows: a last index of 1 means more below, while 2 leaves it to the
    // last pile's height against the footer limit.
    if (last + 1 == rows) {
        if (SlotY(piles.back(), y)) down = y < bottomLimitPosition.y;
    } else {
        down = last < rows - 1;
    }

    const Color flash = arrowsFlashOn ? colorArrowYellow : colorArrowGrey;
    for (size_t i = 0; i < 4; ++i) {
        // Uses the shown flags from before this call's changes, so an arrow just coming in is
        // first coloured on the next check.
        const bool shown = i < 2 ? arrowsUpShown && up : arrowsDownShown && down;
        if (shown && visArrowsImages[i] != nullptr) visArrowsImages[i]->color = flash;
    }
    arrowsFlashOn = !arrowsFlashOn;

    auto show = [](PanelAnimator* panel, bool want, bool& shown) {
        // Panels move only when the wanted state changes; otherwise each check would restart the
        // movement.
        if (want == shown) return;
        shown = want;
        if (panel == nullptr) return;
        if (want) {
            panel->MoveIn();
        } else {
            panel->MoveOut();
        }
    };
    show(arrowsUp, up, arrowsUpShown);
    show(arrowsDown, down, arrowsDownShown);
}

// Clearing the timer flag also makes UpdateDueIn report nothing due, and the next flash begins
// with grey.
void CardScrollerController::DisableVisArrows() {
    visArrowTimer = 0;
    visArrowTimerStarted = false;
    visArrowFlashTimer = 0;
    visArrowFlashTimerStarted = false;
    arrowsFlashOn = false;
    if (arrowsUpShown && arrowsUp != nullptr) arrowsUp->MoveOut();
    if (arrowsDownShown && arrowsDown != nullptr) arrowsDown->MoveOut();
}

}  // namespace tw
