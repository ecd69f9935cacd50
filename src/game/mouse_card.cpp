/*
 * Shows a copy of a held pile under the pointer and ends the hold with one of two flights.
 * ActivateMouseCard switches the copy on and sets is_active, which makes Update due and pins the
 * copy to the pointer. DeActivateMouseCard clears that flag and, with return_mousecard set, flies
 * the copy to targetPosition; DropCardAnimation flies it to targetCardPosition. Both flights
 * finish in ResetMouseCard, which parks and hides the copy and reopens the engine's click gates.
 * The positions, the source picture and return_mousecard must be filled in by the caller
 * beforehand.
 */
#include "game/mouse_card.h"

#include <string>

#include "game/engine.h"
#include "game/tween.h"
#include "platform/core/scene.h"
#include "platform/input/pointer_input.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "state/game_control.h"
#include "state/main_references.h"
#include "state/sound_controller.h"

namespace tw {

void MouseCard::Created() {
    cardToEnableColor = Color{1, 1, 1, 1};
}

void MouseCard::Started() {
    if (Main_References::control != nullptr) Main_References::control->mouseCardScript = this;
    if (mouseCard != nullptr) {
        mouseCardRect = &mouseCard->object();
        homePos = mouseCardRect->WorldPosition();
        mouseCardRect->SetActive(false);
    }
}

double MouseCard::UpdateDueIn() const {
    // The held card follows the pointer, whose moves run frames of their own.
    return is_active ? 0 : kNotDue;
}

void MouseCard::Update() {
    if (is_active && mouseCardRect != nullptr && pointer != nullptr) {
        const Vec2 p = pointer->position();
        mouseCardRect->SetWorldPosition({p.x, p.y, homePos.z});
    }
}

void MouseCard::ActivateMouseCard(const CardRef& card) {
    if (mouseCard == nullptr || !card) return;
    mouseCardRect->SetActive(true);
    mouseCard->sprite = card->sprite;
    if (pointer != nullptr) {
        const Vec2 p = pointer->position();
        mouseCardRect->SetWorldPosition({p.x, p.y, homePos.z});
    }
    if (pileCount != nullptr) pileCount->text = std::to_string(card->pileCount);
    is_active = true;
    if (Engine::main != nullptr && Engine::main->assist_arrows)
        Engine::main->ShowArrowsForTargetsOnly(card);
}

Routine MouseCard::DeActivateMouseCard() {
    is_active = false;
    // Without a return the copy stays visible where it was last placed, and the click gates stay
    // as they are.
    if (!return_mousecard) co_return;
    if (SoundController* sound = SoundController::Instance(scene())) sound->Play_MoveFail();
    float t = 0;
    // With frames of 1/60 s, t grows by 1/12: the copy covers 1/12 of the gap, then 2/12 of what
    // is left, and the step that brings t to 1 lands on the slot.
    while (t < 1) {
        t += scene().time().deltaTime / 0.2f;
        // From where it is now: it covers a growing share of what is left, and slows.
        const Vec3 now = mouseCardRect->WorldPosition();
        mouseCardRect->SetWorldPosition(LerpTo(now, targetPosition, t));
        co_await NextFrame{};
    }
    if (cardToEnable != nullptr) {
        cardToEnable->color = cardToEnableColor;
        cardToEnable->enabled = true;
    }
    if (Engine* engine = Engine::main) {
        engine->selectedCard = nullptr;
        engine->targetCard = nullptr;
    }
    // Must run before return_mousecard is cleared below, because the reset reads it to decide
    // whether all arrows come back.
    ResetMouseCard();
    if (GameControl* gc = GameControl::control) {
        gc->move_timer = 0;
        gc->move_timer_on = true;
    }
    return_mousecard = false;
}

Routine MouseCard::DropCardAnimation() {
    float t = 0;
    co_await NextFrame{};
    while (true) {
        t += scene().time().deltaTime / 0.1f;
        // Leaves before the landing step, since the reset moves the copy home and hides it in the
        // same frame.
        if (t >= 1) break;
        const Vec3 now = mouseCardRect->WorldPosition();
        mouseCardRect->SetWorldPosition(LerpTo(now, targetCardPosition, t));
        co_await NextFrame{};
    }
    ResetMouseCard();
}

void MouseCard::ResetMouseCard() {
    Engine* engine = Engine::main;
    if (return_mousecard && engine != nullptr) engine->ShowAllArrows();
    if (mouseCardRect != nullptr) mouseCardRect->SetWorldPosition(homePos);
    if (engine != nullptr) {
        engine->can_click = true;
        engine->can_click_buttons = true;
        engine->pointer_down = false;
    }
    if (mouseCardRect != nullptr) mouseCardRect->SetActive(false);
}

}  // namespace tw
