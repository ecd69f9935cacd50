/*
 * Scans the row for piles that can move and records the result on the piles themselves, in
 * cardsCanMoveList and in can_draw. The dealing loop, the hint and the intro pages all read those
 * results, so the scan has to run again after each change to the row. When a move exists and the
 * suit change is unused, the scan also restarts the idle timer and gives one waiting popup source
 * its turn.
 */
#include "game/engine.h"
#include "state/game_control.h"
#include "state/main_references.h"
#include "windows/main_window.h"

namespace tw {
namespace {

bool Matches(const PlayingCard& a, const PlayingCard& b) {
    return a.suit == b.suit || a.rank == b.rank;
}

}  // namespace

void Engine::FindLegalMoves() {
    // Starts true and is cleared by the first match, so after the scan it means that no pile can
    // move and dealing may go on.
    can_draw = true;
    cardsCanMoveList.clear();
    for (const CardRef& pile : cardsList) {
        pile->canMove = false;
        pile->isTarget = false;
        pile->isTargetOfOne = false;
        pile->canMoveOne = false;
        pile->canMoveThree = false;
        pile->legalTargets.clear();
    }

    // Right to left, so the movable piles come rightmost first and each pile lists the
    // farther target before its neighbour.
    for (size_t i = cardsList.size(); i-- > 0;) {
        const CardRef& p = cardsList[i];
        // A pile moves only to the left, by three places or by one. With five piles, index 4 is
        // tested against 1 and then 3, index 2 only against 1, and index 0 against nothing.
        if (i >= 3 && Matches(*p, *cardsList[i - 3])) {
            const CardRef& target = cardsList[i - 3];
            p->canMove = true;
            target->isTarget = true;
            p->legalTargets.push_back(target);
            p->canMoveThree = true;
            can_draw = false;
        }
        if (i >= 1 && Matches(*p, *cardsList[i - 1])) {
            const CardRef& target = cardsList[i - 1];
            p->canMove = true;
            target->isTarget = true;
            target->isTargetOfOne = true;
            p->canMoveOne = true;
            p->legalTargets.push_back(target);
            can_draw = false;
        }
        if (p->canMove) cardsCanMoveList.push_back(p);
    }

    // Only a move found before this game's suit change restarts the idle timer and lets a
    // waiting popup out.
    if (can_draw || cardsCanMoveList.empty() || already_changed) return;
    GameControl::control->move_timer = 0;
    GameControl::control->move_timer_on = true;
    // Runs before the chain below, so a page it queues is handed on in this same scan. A minor
    // trophy goes first, and the queue then waits for a later scan.
    if (show_intro_popups) CheckIntroPopups();
    MainWindow& mainWindow = *Main_References::control->mainWindowScript;
    if (popup_minor_trophy != 0) {
        mainWindow.PopupMinorTrophy(popup_minor_trophy);
        popup_minor_trophy = 0;
    } else if (!mainWindow.pending_popup_window.empty()) {
        mainWindow.CheckForExtraPopupWindows();
    } else if (check_for_lasts) {
        check_for_lasts = false;
        GameControl::control->CheckForLastChecks();
    }
}

// Compares suits only, and looks both ways because the pile could move left or be the target of a
// pile to its right. At position 1 of four piles it looks at 0 and 2; 4 is out of range. The
// pile's position must be up to date.
bool Engine::HasPossibleMoves(const PlayingCard& card, int32_t suit) const {
    const int32_t p = card.position;
    const int32_t n = static_cast<int32_t>(cardsList.size());
    auto hasSuit = [&](int32_t i) { return cardsList[i]->suit == suit; };
    if (p >= 3 && hasSuit(p - 3)) return true;
    if (p >= 1 && hasSuit(p - 1)) return true;
    if (p + 1 <= n - 1 && hasSuit(p + 1)) return true;
    if (p + 3 <= n - 1 && hasSuit(p + 3)) return true;
    return false;
}

}  // namespace tw
