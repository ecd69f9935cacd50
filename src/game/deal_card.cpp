#include "game/deal_card.h"

#include "state/main_references.h"

namespace tw {

void DealCard::Started() {
    if (Main_References::control != nullptr) Main_References::control->dealCardScript = this;
}

// Completed with the card animations.
Routine DealCard::MoveToPosition(float x, float y, float z, float seconds) {
    ++flights;
    lastTarget = {x, y, z};
    co_await WaitSeconds{seconds};
}

}  // namespace tw
