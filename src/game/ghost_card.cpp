/*
 * Plays the move hint: two ghost copies of a movable card glide from its slot to its targets, fade
 * out and go back to their home places. The homes are taken in Started, before anything moves the
 * ghosts. The engine's cards_pulsing flag controls the run: clearing it from anywhere stops the
 * animation at its next step, and the glide clears it itself when the list scrolls.
 */
#include "game/ghost_card.h"

#include "game/card_scroller_cell_view.h"
#include "game/engine.h"
#include "game/mouse_detect.h"
#include "game/tween.h"
#include "platform/core/scene.h"
#include "platform/list/list_view.h"
#include "platform/ui/image.h"
#include "state/main_references.h"

namespace tw {
namespace {

// Needs a pile that has a slot, so InitGhostCards calls it only for piles that passed Shown.
Vec3 SlotOf(const CardRef& pile) {
    return pile->mouseDetect->object().WorldPosition();
}

bool Shown(const CardRef& pile) {
    const MouseDetect* slot = pile ? pile->mouseDetect : nullptr;
    // A pile can keep a pointer to a slot that has since been given another card, so the slot must
    // point back to the pile as well.
    return slot != nullptr && slot->card == pile && slot->cellViewScript != nullptr &&
           slot->cellViewScript->inUse;
}

}  // namespace

void GhostCard::Started() {
    if (Main_References::control != nullptr) Main_References::control->ghostCardScript = this;
    if (ghostCard1 != nullptr) {
        ghostImage1 = ghostCard1->GetComponent<Image>();
        ghostHome1 = ghostCard1->WorldPosition();
    }
    if (ghostCard2 != nullptr) {
        ghostImage2 = ghostCard2->GetComponent<Image>();
        ghostHome2 = ghostCard2->WorldPosition();
    }
}

void GhostCard::Place(Vec3 p1, Vec3 p2) {
    if (ghostCard1 != nullptr) ghostCard1->SetWorldPosition(p1);
    if (ghostCard2 != nullptr) ghostCard2->SetWorldPosition(p2);
}

void GhostCard::ReturnGhostCardsHome() {
    Place(ghostHome1, ghostHome2);
}

Routine GhostCard::InitGhostCards(CardRef card) {
    Engine& engine = *Engine::main;
    if (!card || ghostImage1 == nullptr || ghostImage2 == nullptr) co_return;
    // The slot of the row entry at the pile's position must still show it, and its row
    // view must still be in use: a row scrolled away may show another row by now.
    const size_t at = static_cast<size_t>(card->position);
    if (at >= engine.cardsList.size()) co_return;
    const MouseDetect* slot = engine.cardsList[at]->mouseDetect;
    if (slot == nullptr || slot->tempCardIndex != card->position || !Shown(card)) co_return;
    // The first target is the one three places away when both moves exist. If it is not on view
    // there is no hint, even if the nearer target is visible.
    if (card->legalTargets.empty() || !Shown(card->legalTargets[0])) co_return;

    ghostTarget1 = ghostHome1;
    // Home is the default target, so a second ghost without a visible target glides from home to
    // home and stays put.
    ghostTarget2 = ghostHome2;
    ghostImage1->sprite = card->sprite;
    ghostCard1->SetWorldPosition(SlotOf(card));
    ghostTarget1 = SlotOf(card->legalTargets[0]);
    ghostImage2->sprite = card->sprite;
    if (card->legalTargets.size() > 1 && Shown(card->legalTargets[1])) {
        ghostCard2->SetWorldPosition(SlotOf(card));
        ghostTarget2 = SlotOf(card->legalTargets[1]);
    }

    auto stopped = [&] { return !engine.cards_pulsing; };
    auto giveUp = [&] {
        Place(ghostTarget1, ghostTarget2);
        ReturnGhostCardsHome();
    };

    co_await Main_References::control->endOfFrame;
    const Vec3 start1 = ghostCard1->WorldPosition();
    const Vec3 start2 = ghostCard2->WorldPosition();
    // Set on each run because the last one ended faded out or was stopped partway through the
    // fade.
    ghostImage1->color.a = kGhostAlpha;
    ghostImage2->color.a = kGhostAlpha;
    float s = 0;
    while (s < 1) {
        if (stopped()) {
            giveUp();
            co_return;
        }
        Place(LerpTo(start1, ghostTarget1, s), LerpTo(start2, ghostTarget2, s));
        // Scrolling moves the slots away from the positions stored above. The flag is seen at the
        // top of the next pass, which sends the ghosts home.
        if (engine.scrollRect != nullptr && engine.scrollRect->isMoving())
            engine.cards_pulsing = false;
        co_await NextFrame{};
        // Progress follows the frame time, so the glide takes about 0.65 seconds at any frame
        // rate.
        s += scene().time().deltaTime / 0.65f;
    }
    // The last step can jump from 0.97 to 1.02 and leave the loop short of the target, so the end
    // position is set exactly here.
    Place(ghostTarget1, ghostTarget2);
    float f = 0;
    while (f < 1) {
        if (stopped()) {
            giveUp();
            co_return;
        }
        // Fades in a straight line over 0.2 seconds: at f = 0.25 three quarters of kGhostAlpha
        // remain.
        ghostImage1->color.a = kGhostAlpha * (1 - f);
        ghostImage2->color.a = kGhostAlpha * (1 - f);
        co_await NextFrame{};
        f += scene().time().deltaTime / 0.2f;
    }
    ReturnGhostCardsHome();
}

}  // namespace tw
