#pragma once

#include "platform/core/component.h"
#include "platform/core/vec.h"

namespace tw {

class DrawList;

// The base of elements that draw: they fill their object's rectangle. A disabled
// graphic draws nothing and takes no input.
class Graphic : public Component {
  public:
    DrawRole drawRole() const override { return DrawRole::Graphic; }
    Color color;                // tint, with alpha
    bool raycastTarget = true;  // whether it takes pointer input
    // A second tint that interactive elements own (a button's pressed or disabled look),
    // so that it never overwrites the colour the game sets.
    Color stateTint;

    // Adds this element's drawing to the list; world is its object's placement.
    virtual void Emit(DrawList& list, const Affine& world, float alpha) const = 0;
};

}  // namespace tw
