#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/sprite.h"

namespace tw {

class MouseDetect;

// One card, and the pile it tops: a pile is represented by its top card only, and a
// covered pile leaves the row. Held by shared pointer wherever it is kept, so a card that
// left the row stays valid while a view or an animation still refers to it.
struct PlayingCard {
    PlayingCard() {
        // At most two targets (one and three places left): a scan then never allocates.
        legalTargets.reserve(2);
    }

    int32_t rank = 0;       // 1 to 13
    int32_t suit = 0;       // 1 to 4; which suit is which lives only in the pictures
    int32_t position = 0;   // index in the row, 0 at the left
    int32_t rowNumber = 0;  // 0-based board row that shows the pile
    int32_t pileCount = 1;  // cards in the pile, shown on the slot's label
    int32_t deckOrder = 0;  // 1-based place in the deck as built, before the shuffle
    bool canMove = false;
    bool canMoveOne = false;
    bool canMoveThree = false;
    bool isTarget = false;
    bool isTargetOfOne = false;
    bool suitChanged = false;
    SpriteRef sprite;         // the face shown now
    int32_t spriteIndex = 0;  // (suit - 1) * 13 + rank - 1 as built; a suit change keeps it
    MouseDetect* mouseDetect = nullptr;  // the board slot showing the pile, none when unseen
    std::vector<std::shared_ptr<PlayingCard>> legalTargets;  // three places left first
};

using CardRef = std::shared_ptr<PlayingCard>;
using CardList = std::vector<CardRef>;

}  // namespace tw
