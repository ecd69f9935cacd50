#pragma once

#include "platform/core/component.h"
#include "platform/core/vec.h"

namespace tw {

// The scene-wide settings of panel animations: one on any object of the scene (the
// first found is used); without one, speed 1 on a 540 x 960 canvas.
class PanelAnimationSettings : public Component {
  public:
    // Every panel animation's durations and delays are divided by this.
    float panelSpeed = 1;
    // The visible area that panels move out of, in canvas units from (0, 0).
    Vec2 canvasSize{540, 960};
};

}  // namespace tw
