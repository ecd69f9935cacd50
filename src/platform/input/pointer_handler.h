#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/vec.h"

namespace tw {

// What a handler is told about the pointer, in canvas units (y upward).
struct PointerData {
    Vec2 position;         // where the pointer is now
    Vec2 pressPosition;    // where the press began
    Vec2 delta;            // movement since the previous event of this gesture
    bool dragged = false;  // moved beyond the drag threshold since the press
};

// Implemented by components that take pointer events (buttons, sliders, board slots,
// list views). The input service hit-tests the topmost element under the pointer and
// gives each event to the nearest handler that takes it, on the hit object or its
// ancestors; disabled components and inactive objects are passed over.
//
// One gesture, press to release:
//   press    - OnPointerDown on the handler found under the press.
//   drag     - once the pointer has moved beyond the drag threshold: OnBeginDrag, then
//              OnDrag per move, on the nearest drag handler above the press. The search
//              stops at a handler that takes drops: such an element owns its gesture, so
//              a list view never scrolls away a press that began on one.
//   release  - OnPointerUp to the up handler found under the press (wherever the pointer
//              is now);
//              then OnClick when the pointer never moved beyond the threshold and the
//              release is over the same click handler; then, after a drag, OnDrop to the
//              drop handler under the pointer; then OnEndDrag. All in the same frame.
class PointerHandler {
  public:
    enum Event : uint8_t { kDown = 1, kUp = 2, kClick = 4, kDrag = 8, kDrop = 16 };

    virtual ~PointerHandler() = default;
    // The events above that this handler takes, or-ed together.
    virtual uint8_t pointerEvents() const = 0;

    virtual void OnPointerDown(const PointerData&) {}
    virtual void OnPointerUp(const PointerData&) {}
    virtual void OnClick(const PointerData&) {}
    virtual void OnBeginDrag(const PointerData&) {}
    virtual void OnDrag(const PointerData&) {}
    virtual void OnEndDrag(const PointerData&) {}
    virtual void OnDrop(const PointerData&) {}

  private:
    friend class PointerInput;
    // Lets the input service hold on to a handler across frames and notice when its
    // component was destroyed meanwhile.
    std::shared_ptr<char> life_ = std::make_shared<char>();
};

}  // namespace tw
