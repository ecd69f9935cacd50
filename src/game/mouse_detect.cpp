#include "game/mouse_detect.h"

#include "game/card_scroller_cell_view.h"
#include "game/engine.h"
#include "game/mouse_card.h"
#include "platform/core/scene_object.h"
#include "platform/ui/image.h"
#include "state/game_control.h"
#include "state/main_references.h"

namespace tw {
namespace {

MouseCard* Lifted() {
    return Main_References::control != nullptr ? Main_References::control->mouseCardScript
                                               : nullptr;
}

}  // namespace

void MouseDetect::Created() {
    rect = &object();
    clearColor = Color{1, 1, 1, 0};
}

uint8_t MouseDetect::pointerEvents() const {
    const Engine* engine = Engine::main;
    const bool owns =
        engine != nullptr && (engine->pointer_down || (card && card->canMove && engine->can_click));
    return kDown | kUp | (owns ? kDrop : 0);
}

void MouseDetect::OnPointerDown(const PointerData&) {
    Engine* engine = Engine::main;
    MouseCard* lifted = Lifted();
    if (engine == nullptr || lifted == nullptr) return;
    if (!card || !card->canMove || !engine->can_click || engine->pointer_down) return;
    lifted->cardToEnable = cardImage;
    lifted->cardToEnableColor = cardImage != nullptr ? cardImage->color : Color{};
    lifted->targetPosition = object().WorldPosition();
    lifted->ActivateMouseCard(card);
    engine->can_click_buttons = false;
    engine->pointer_down = true;
    engine->can_drop = true;
    engine->cards_pulsing = false;
    if (GameControl::control != nullptr) GameControl::control->move_timer_on = false;
    if (cellViewScript != nullptr) cellViewScript->SelectCard(slot);
}

void MouseDetect::OnPointerUp(const PointerData&) {
    // The release always ends a lift, whatever the click gates say now (a window may have
    // started moving in while the pile was held): the copy must not keep following the
    // pointer. A press that lifted nothing left can_drop off.
    const Engine* engine = Engine::main;
    if (engine != nullptr && engine->pointer_down && engine->can_drop)
        StartRoutine(WaitForMoveAnimation());
}

void MouseDetect::OnDrop(const PointerData&) {
    Engine* engine = Engine::main;
    MouseCard* lifted = Lifted();
    if (engine == nullptr || !engine->selectedCard || !card || !engine->can_drop) return;
    if (lifted != nullptr) lifted->targetCardPosition = object().WorldPosition();
    if (engine->can_click && cellViewScript != nullptr) {
        cellViewScript->SelectCard(slot);
    } else {
        // Not judged while the board is locked: the copy flies back.
        engine->move_success = false;
    }
    engine->card_dropped = true;
}

Routine MouseDetect::WaitForMoveAnimation() {
    Engine& engine = *Engine::main;
    while (engine.cardsMoving) co_await NextFrame{};
    co_await Main_References::control->endOfFrame;
    engine.can_drop = false;
    MouseCard* lifted = Lifted();
    if (lifted == nullptr) co_return;
    if (engine.card_dropped) {
        if (engine.move_success) {
            if (lifted->cardToEnable != nullptr) {
                lifted->cardToEnable->color = clearColor;
                lifted->cardToEnable->enabled = true;
            }
            lifted->return_mousecard = false;
        } else {
            lifted->return_mousecard = true;
        }
        engine.card_dropped = false;
    } else {
        lifted->return_mousecard = true;
    }
    // On the lifted card: this slot's row may be handed to another row meanwhile.
    lifted->StartRoutine(lifted->DeActivateMouseCard());
}

}  // namespace tw
