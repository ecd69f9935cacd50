#pragma once

#include "platform/core/component.h"

namespace tw {

class SceneObject;

// A drawing layer. Everything below a canvas object draws with it; canvases draw in
// ascending sorting order (equal orders in tree order), and a canvas below another one
// draws in its own turn. A disabled canvas draws nothing.
class Canvas : public Component {
  public:
    DrawRole drawRole() const override { return DrawRole::Canvas; }
    int sortingOrder = 0;
    // Whether pointer input reaches the elements of this canvas and of the canvases
    // below it; with input off, the pointer passes through to whatever lies beneath
    // (open panels switch the canvases behind them off).
    bool inputEnabled = true;
};

// Switches input on or off for every canvas at and below the object.
void SetInputEnabled(SceneObject& object, bool on);

}  // namespace tw
