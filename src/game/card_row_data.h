#pragma once

#include <cstdint>
#include <memory>

#include "game/playing_card.h"

namespace tw {

// One board row: the piles in its three slots and the two flags that tell its view how to
// draw it. Pile k of the row of piles sits in row k / 3, slot k % 3 + 1.
struct CardRowData {
    int32_t rowNumber = 0;  // 1-based, unlike a card's rowNumber
    CardRef card1;
    CardRef card2;
    CardRef card3;
    int32_t dealSlot = 0;       // 0, or the slot (1 to 3) where the card being dealt lands
    bool reset_colors = false;  // true: apply the assist colouring; false while a deal shows

    // Slot 1, 2 or 3.
    CardRef& Slot(int32_t slot) { return slot == 1 ? card1 : slot == 2 ? card2 : card3; }
};

using RowRef = std::shared_ptr<CardRowData>;

}  // namespace tw
