#pragma once

#include <cstdint>

#include "game/playing_card.h"
#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "platform/core/vec.h"
#include "platform/input/pointer_handler.h"

namespace tw {

class CardScrollerCellView;
class Image;
class SceneObject;

// The input handler of one board slot: a press lifts a copy of a movable pile, the
// release sends it back or lets the drop's move take it, and a drop on this slot offers
// it as the held pile's target.
class MouseDetect : public Component, public PointerHandler {
  public:
    CardRef card;                                    // pile shown in this slot
    int32_t slot = 0;                                // 1 to 3 in its row
    int32_t tempCardIndex = 0;                       // position of the pile last drawn here
    CardScrollerCellView* cellViewScript = nullptr;  // the row view owning the slot
    Image* cardImage = nullptr;                      // the slot's card picture
    SceneObject* rect = nullptr;                     // the slot's own rectangle
    Color clearColor;

    Routine WaitForMoveAnimation();

    // A slot owns its gesture (so the board does not scroll it away) only when the press
    // would lift its pile, and while a pile is held (so that drops reach it); any other
    // drag on it scrolls the board.
    uint8_t pointerEvents() const override;
    void OnPointerDown(const PointerData& data) override;
    void OnPointerUp(const PointerData& data) override;
    void OnDrop(const PointerData& data) override;

  protected:
    void Created() override;
};

}  // namespace tw
