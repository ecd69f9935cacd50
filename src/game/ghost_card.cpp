#include "game/ghost_card.h"

#include "state/main_references.h"

namespace tw {

void GhostCard::Started() {
    if (Main_References::control != nullptr) Main_References::control->ghostCardScript = this;
}

// Completed with the card animations.
void GhostCard::ReturnGhostCardsHome() {
    ++homeReturns;
}

}  // namespace tw
