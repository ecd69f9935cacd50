#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "platform/core/vec.h"

namespace tw {

class PanelAnimator;
class SceneObject;

// The large hint arrow: it slides in next to a control, bobs toward it until told to
// stop, and slides out.
class ArrowControl : public Component {
  public:
    PanelAnimator* arrowPanel = nullptr;  // set in the scene
    SceneObject* arrowRect = nullptr;     // the picture, pointing down at rotation 0
    SceneObject* arrowTarget = nullptr;
    Vec3 arrowFarPosition;
    Vec3 arrowNearPosition;
    bool arrow_animation = false;
    float arrowOffset = 0;
    bool arrow_is_active = false;
    // The screen in pixels; the arrow's gaps are laid out for 875 x 910.
    Vec2 screenSize{540, 960};

    // Direction 1 above the target, 2 left of it, 3 right of it, 4 below it.
    void ActivateArrow(SceneObject* target, int32_t direction, float offset);
    void StartPointArrowAnimation();
    Routine PointArrowAnimation();
    void PlaceArrow(int32_t direction);

  protected:
    void Started() override;
};

}  // namespace tw
