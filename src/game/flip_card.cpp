/*
 * Keeps a flip picture hidden from the start and can lay it over a slot with that slot's card on
 * it.
 */
#include "game/flip_card.h"

#include "game/mouse_detect.h"
#include "platform/core/scene_object.h"
#include "platform/ui/image.h"

namespace tw {

void FlipCard::Started() {
    rect = &object();
    startPos = object().WorldPosition();
    if (image == nullptr) image = object().GetComponent<Image>();
    if (image != nullptr) image->enabled = false;
}

// After placing the picture it checks every tenth of a second and ends once other code clears
// flipping.
Routine FlipCard::AnimateFlip(MouseDetect* slot) {
    if (slot != nullptr) {
        rect->SetWorldPosition(slot->object().WorldPosition());
        if (image != nullptr && slot->card) image->sprite = slot->card->sprite;
    }
    flipping = true;
    while (flipping) co_await WaitSeconds{0.1f};
}

}  // namespace tw
