/*
 * Slides the deck's card to a given point while scaling it, with the drawn card's picture showing,
 * then puts it back on the deck. Started records the home place and size that MoveToPosition
 * returns to, so it must run first.
 */
#include "game/deal_card.h"

#include "game/engine.h"
#include "game/tween.h"
#include "platform/core/scene.h"
#include "platform/ui/image.h"
#include "state/main_references.h"

namespace tw {

void DealCard::Started() {
    if (Main_References::control != nullptr) Main_References::control->dealCardScript = this;
    dealCardRect = &object();
    homeScale = object().localScale;
    homePosition = object().WorldPosition();
}

Routine DealCard::MoveToPosition(float x, float y, float z, float seconds) {
    SceneObject& card = object();
    const Vec3 from = card.WorldPosition();
    const Vec3 to{x, y, z};
    float t = 0;
    if (dealCardUnderImage != nullptr) {
        if (Engine::main != nullptr && Engine::main->drawCard)
            dealCardUnderImage->sprite = Engine::main->drawCard->sprite;
        dealCardUnderImage->enabled = true;
    }
    if (dealCardImage != nullptr) dealCardImage->enabled = false;
    // A zero time lands at once rather than dividing by it.
    const float duration = seconds > 0 ? seconds : 1e-6f;
    while (t < 1) {
        // For a 0.5 second move, a 0.1 second frame adds 0.2, giving five steps.
        t += scene().time().deltaTime / duration;
        card.SetWorldPosition(LerpTo(from, to, t));
        card.localScale = LerpTo(homeScale, scaleToReach, t);
        // Waiting after the step leaves the card at its end point for a frame before it is sent
        // home.
        co_await NextFrame{};
    }
    card.localRotation = 0;
    card.SetWorldPosition(homePosition);
    // Back to the deck's size as well, so the deck never shows a card-sized back.
    card.localScale = homeScale;
    if (dealCardUnderImage != nullptr) dealCardUnderImage->enabled = false;
    if (dealCardImage != nullptr) dealCardImage->enabled = true;
}

}  // namespace tw
