/*
 * Slides one pooled picture in a straight line at constant speed from currentPosition to
 * targetPosition, and counts itself off in the engine's move_count when done.
 */
#include "game/move_card.h"

#include "game/engine.h"
#include "game/tween.h"
#include "platform/core/scene.h"
#include "platform/ui/image.h"
#include "state/move_control.h"

namespace tw {

void MoveCard::Started() {
    rect = &object();
    if (image == nullptr) image = object().GetComponent<Image>();
    if (MoveControl::control != nullptr) MoveControl::control->moveCards.push_back(this);
    if (image != nullptr) image->enabled = false;
}

Routine MoveCard::MoveCardAnimation() {
    Engine& engine = *Engine::main;
    rect->SetWorldPosition(currentPosition);
    if (image != nullptr) image->enabled = true;
    // The picture this one stands in for is hidden so the pile is not seen twice; a number outside
    // movedImages or a null entry hides nothing.
    if (move_number >= 0 && static_cast<size_t>(move_number) < engine.movedImages.size()) {
        if (Image* covered = engine.movedImages[static_cast<size_t>(move_number)])
            covered->enabled = false;
    }
    float t = 0;
    while (t < 1) {
        t += scene().time().deltaTime / 0.25f;
        rect->SetWorldPosition(LerpTo(currentPosition, targetPosition, t));
        co_await NextFrame{};
    }
    engine.move_count -= 1;
}

}  // namespace tw
