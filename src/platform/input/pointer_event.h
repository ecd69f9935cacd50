#pragma once

#include "platform/core/vec.h"

namespace tw {

// A mouse or touch event in canvas units (y upward), as the window reports it.
struct PointerEvent {
    enum class Type { Down, Move, Up };
    Type type = Type::Move;
    Vec2 position;
};

// Where the window delivers pointer events; the pointer-input service implements it.
class PointerSink {
  public:
    virtual ~PointerSink() = default;
    virtual void Push(const PointerEvent& event) = 0;
};

}  // namespace tw
