#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/component.h"

namespace tw {

class SceneObject;

// The hint arrow that points the player at one control. Stand-in until the arrow is
// built: a request only records itself (requests).
class ArrowControl : public Component {
  public:
    bool arrow_animation = false;  // keep bobbing; others clear it to send the arrow away
    bool arrow_is_active = false;

    // Points at the target: direction 1 above, 3 to its right, 4 below; offset adds to
    // the target's size.
    void ActivateArrow(SceneObject* target, int32_t direction, float offset);

    struct Request {
        SceneObject* target;
        int32_t direction;
        float offset;
    };
    std::vector<Request> requests;  // stand-in record
};

}  // namespace tw
