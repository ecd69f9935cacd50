#pragma once

#include <cstdint>

#include "game/playing_card.h"
#include "platform/core/component.h"

namespace tw {

class CardScrollerCellView;
class Image;

// The input handler of one board slot. So far only the fields the engine reads; the
// press, release and drop handling comes with the card slot input.
class MouseDetect : public Component {
  public:
    CardRef card;                                    // pile shown in this slot
    int32_t slot = 0;                                // 1 to 3 in its row
    int32_t tempCardIndex = 0;                       // position of the pile last drawn here
    CardScrollerCellView* cellViewScript = nullptr;  // the row view owning the slot
    Image* cardImage = nullptr;                      // the slot's card picture
};

}  // namespace tw
