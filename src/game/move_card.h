#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "platform/core/vec.h"

namespace tw {

class Image;
class SceneObject;

// One picture of the move-card pool: it slides a pile's image from its old slot to its
// new one when a move shifts the row.
class MoveCard : public Component {
  public:
    Image* image = nullptr;       // the moving picture; hidden before the first frame
    Vec3 targetPosition;          // world
    Vec3 currentPosition;         // world
    SceneObject* rect = nullptr;  // its own rectangle
    int32_t move_number = 0;      // index into Engine::movedImages

    // Slides in 0.25 s and lowers Engine::move_count once, on the frame after it lands.
    Routine MoveCardAnimation();

  protected:
    void Started() override;
};

}  // namespace tw
