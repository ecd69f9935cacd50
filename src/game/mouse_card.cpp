#include "game/mouse_card.h"

namespace tw {

// Completed with the card slot input.
Routine MouseCard::DropCardAnimation() {
    ++drops;
    co_await WaitSeconds{0.1f};
}

}  // namespace tw
