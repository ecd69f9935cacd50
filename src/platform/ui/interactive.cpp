/*
 * Tracks whether a press is held and turns that state into the target graphic's tint.
 */
#include "platform/ui/interactive.h"

#include "platform/ui/graphic.h"

namespace tw {

void Interactive::OnPointerDown(const PointerData&) {
    // A press that starts while not interactable doesn't count as held, even if the switch turns
    // on before the release.
    held_ = interactable;
    ApplyLook();
}

void Interactive::OnPointerUp(const PointerData&) {
    held_ = false;
    ApplyLook();
}

void Interactive::ApplyLook() {
    if (targetGraphic == nullptr) return;
    if (!interactable) {
        targetGraphic->stateTint = disabledTint;
    } else if (held_) {
        targetGraphic->stateTint = pressedTint;
    } else {
        targetGraphic->stateTint = Color{};
    }
}

}  // namespace tw
