#pragma once

#include "platform/core/component.h"

namespace tw {

// Clips everything drawn below its object to the object's rectangle, for drawing and
// for pointer input alike (a list view's cells outside its viewport). The rectangle is
// taken axis-aligned in world space: a turned clip area clips to its bounding box.
class ClipArea : public Component {
  public:
    DrawRole drawRole() const override { return DrawRole::ClipArea; }
};

}  // namespace tw
