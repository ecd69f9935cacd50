/*
 * Lays the flat list of piles out in rows of three slots, reloads the list view at a chosen place,
 * and sets the arrows and colours of the slots. A caller picks the place by setting center_number
 * before UpdateCellViews, which uses it for one reload and resets it to -1. The rows must already
 * be enough for the piles: dealing adds a row beforehand, and a move drops the one it emptied.
 */
#include "game/card_scroller_cell_view.h"
#include "game/card_scroller_controller.h"
#include "game/engine.h"
#include "game/mouse_detect.h"
#include "platform/core/log.h"
#include "platform/list/list_view.h"
#include "platform/ui/image.h"
#include "state/main_references.h"

namespace tw {
namespace {

// Null when the pile has no slot or the slot has no row view; the callers then skip the pile.
CardScrollerCellView* RowViewOf(const CardRef& card) {
    return card->mouseDetect ? card->mouseDetect->cellViewScript : nullptr;
}

}  // namespace

void Engine::UpdateCellViews(int32_t mode) {
    CardScrollerController& board = *Main_References::control->cardScrollerController;
    std::vector<RowRef>& rows = board._data;

    size_t r = 0;
    int32_t s = 1;
    for (size_t k = 0; k < cardsList.size(); ++k) {
        const CardRef& pile = cardsList[k];
        // The index is not checked, so the rows must offer at least as many slots as there are
        // piles.
        CardRowData& row = *rows[r];
        row.Slot(s) = pile;
        pile->rowNumber = static_cast<int32_t>(r);
        if (mode == 1) {
            row.dealSlot = s;
            row.reset_colors = false;
        } else {
            row.reset_colors = true;
            if (changing_suit) row.dealSlot = 0;
        }
        s += 1;
        if (s > 3) {
            // Each pile dealt in mode 1 overwrites its row's dealSlot, and a full row is cleared
            // unless it holds the last pile. With seven piles, rows 0 and 1 end at 0 and row 2 at
            // 1, so only the newest card is marked.
            if (k + 1 != cardsList.size()) row.dealSlot = 0;
            r += 1;
            s = 1;
        }
    }
    // Rows and slots past the last pile show nothing.
    for (; r < rows.size(); ++r, s = 1) {
        // The first pass goes on from the slot where the loop above stopped, which keeps the
        // filled slots of a partly filled row.
        for (; s <= 3; ++s) rows[r]->Slot(s) = nullptr;
    }

    const float rowCount = static_cast<float>(rows.size());
    float c = 0;
    if (mode == 1) {
        c = rowCount;
    } else {
        // -1 means that no place was chosen, and the list then reloads at its end. A value of 3
        // with 12 rows is passed on as 0.25.
        c = center_number == -1 ? rowCount : center_number;
    }
    cardsToMakeWhite.clear();
    cardsArrowsToDisable.clear();
    if (board.myScroller != nullptr) board.myScroller->ReloadData(c / rowCount);
    center_number = -1;
}

void Engine::DropEmptyLastRow() {
    std::vector<RowRef>& rows = Main_References::control->cardScrollerController->_data;
    const int32_t piles = static_cast<int32_t>(cardsList.size());
    // True when the last row holds no pile: three rows need at least seven piles, so six drop one.
    // One row is enough because a move removes a single pile.
    if (piles < static_cast<int32_t>(rows.size()) * 3 - 2) rows.pop_back();
}

void Engine::ShowAllArrows() {
    for (const CardRef& card : cardsArrowsToDisable) {
        if (CardScrollerCellView* view = RowViewOf(card)) view->SetArrows(0);
    }
}

void Engine::ShowArrowsForTargetsOnly(const CardRef& card) {
    for (const CardRef& listed : cardsArrowsToDisable) {
        if (CardScrollerCellView* view = RowViewOf(listed)) view->GrayArrows();
    }
    if (CardScrollerCellView* view = RowViewOf(card)) view->SetArrowsForSelected(card);
    const int32_t p = card->position;
    if (p >= 1 && p < static_cast<int32_t>(cardsList.size())) {
        const CardRef& left = cardsList[p - 1];
        if (left->suit == card->suit || left->rank == card->rank) {
            if (CardScrollerCellView* view = RowViewOf(left)) view->SetArrowsForTarget(left);
        }
    }
}

void Engine::AllCardsWhite() {
    for (const CardRef& pile : cardsList) {
        if (pile->mouseDetect && pile->mouseDetect->cardImage) {
            pile->mouseDetect->cardImage->color = Color{1, 1, 1, 1};
        }
    }
}

void Engine::AssignCenterNumber() {
    const int32_t n = static_cast<int32_t>(cardsList.size());
    int32_t found = -1;
    // Finds the rightmost movable pile. Index 0 is left out because nothing lies to its left.
    for (int32_t i = n - 1; i >= 1; --i) {
        if (cardsList[i]->canMove) {
            found = i;
            break;
        }
    }
    if (found < 0 || cardsList[found]->position < 12) {
        center_number = 0;
        return;
    }
    const int32_t p = cardsList[found]->position;
    // With 30 piles, a pile at position 16 is in row 5, which is below 8, so the centre is 4. At
    // position 24 the row is 8, too near the end, and the centre becomes 11.
    if (p / 3 < n / 3 - 2) {
        Log::Info("HERE WE ARE");
        center_number = static_cast<float>(p / 3 - 1);
    } else {
        center_number = static_cast<float>(n / 3 + 1);
    }
}

}  // namespace tw
