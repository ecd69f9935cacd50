#pragma once

#include <vector>

#include "platform/core/component.h"

namespace tw {

class SceneObject;

// The hint arrow. Stand-in until the board view brings the arrow itself: a request is
// only recorded (requests), and clearing arrow_animation is how callers send it away.
class ArrowControl : public Component {
  public:
    bool arrow_animation = false;  // keep bobbing; cleared to send the arrow away
    bool arrow_is_active = false;

    struct Request {
        SceneObject* target;
        int direction;
        float offset;
    };
    std::vector<Request> requests;  // stand-in record

    void ActivateArrow(SceneObject* target, int direction, float offset) {
        requests.push_back({target, direction, offset});
        arrow_animation = true;
    }
};

}  // namespace tw
