#include "game/arrow_control.h"

namespace tw {

// Completed with the hint arrow.
void ArrowControl::ActivateArrow(SceneObject* target, int32_t direction, float offset) {
    requests.push_back({target, direction, offset});
    arrow_animation = true;
}

}  // namespace tw
