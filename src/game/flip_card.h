#pragma once

#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "platform/core/vec.h"

namespace tw {

class Image;
class MouseDetect;
class SceneObject;

// An inert flip picture: the game never starts its routine, and its image stays hidden.
class FlipCard : public Component {
  public:
    Image* image = nullptr;
    SceneObject* rect = nullptr;  // taken before the first frame
    Vec3 startPos;                // taken before the first frame
    bool flipping = false;

    Routine AnimateFlip(MouseDetect* slot);

  protected:
    void Started() override;
};

}  // namespace tw
