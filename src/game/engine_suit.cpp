/*
 * Refreshes the board before and after a suit change, and keeps the records that the change and
 * the practice mode rely on. BuildTopRowList takes a snapshot of the first three piles, and
 * TopRowChangedSinceSuitChange compares the row with it later. HandleResults uses that answer and
 * the suit count to choose the help page for a failed game.
 */
#include <algorithm>
#include <array>
#include <string>

#include "game/engine_links.h"
#include "platform/core/log.h"

namespace tw {

using namespace links;

void Engine::RefreshBeforeSuitChange() {
    Log::Info("RefreshBeforeSuitChange");
    FindLegalMoves();
    center_number = -2;  // the board reloads at its start
    UpdateCellViews(0);
}

void Engine::RefreshAfterSuitChange() {
    // Cleared before the reload, because UpdateCellViews sets dealSlot to 0 in the rows it fills
    // while this flag is on.
    changing_suit = false;
    can_click = true;
    can_click_buttons = true;
    FindLegalMoves();
    UpdateCellViews(0);
}

void Engine::BuildTopRowList() {
    topRowList.clear();
    for (size_t i = 0; i < 3 && i < cardsList.size(); ++i) topRowList.push_back(cardsList[i]);
}

// Writes rank-suit pairs from left to right and closes with a bar: rank 7 of suit 2 followed by
// rank 11 of suit 4 gives "7-2,11-4|".
void Engine::BuildPracticeString() {
    std::string s;
    for (size_t i = 0; i < cardsList.size(); ++i) {
        if (i > 0) s += ',';
        s += std::to_string(cardsList[i]->rank) + '-' + std::to_string(cardsList[i]->suit);
    }
    suitChangePracticeString = s + '|';
    practiceStringBuilt = true;
}

void Engine::ButtonSavePracticeString(int32_t difficulty) {
    // Built when the game first got stuck; before that the text is another game's.
    if (!practiceStringBuilt) {
        Log::Warning("No practice string: this game has not been stuck yet");
        return;
    }
    practice_string_difficulty = difficulty;
    Web().SavePracticeString();
}

bool Engine::TopRowChangedSinceSuitChange() const {
    const size_t n = std::min<size_t>(3, cardsList.size());
    // A row that has shrunk below the snapshot counts as changed, such as two piles against three.
    if (n != topRowList.size()) return true;
    for (size_t i = 0; i < n; ++i) {
        if (cardsList[i] != topRowList[i]) return true;
    }
    return false;
}

int32_t Engine::CountSuitsInRow() const {
    // Five entries let suits 1 to 4 be used directly as indexes; entry 0 stays false, so the count
    // runs from 0 to 4.
    std::array<bool, 5> seen{};
    for (const CardRef& pile : cardsList) {
        if (pile->suit >= 1 && pile->suit <= 4) seen[pile->suit] = true;
    }
    return static_cast<int32_t>(std::count(seen.begin(), seen.end(), true));
}

}  // namespace tw
