#pragma once

#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "platform/core/vec.h"

namespace tw {

class SceneObject;

// One pointer arrow of the shop page. The arrows take turns: one nudge to the right and
// back each, in a shuffled order, while the page is shown.
class ShopArrowAnim : public Component {
  public:
    SceneObject* arrowRect = nullptr;
    Vec3 homePos;

    Routine ArrowAnimation();

  protected:
    // Joins the main window's list of arrows.
    void Started() override;
};

// Spins its object about the vertical axis at 100 degrees a second while it is active.
// The scene layer turns only about the view axis, so the turn shows as the object's width
// following the cosine of the angle.
class Rotate : public Component {
  public:
    float degreesPerSecond = 100;
    Vec3 currentAngles() const { return currentAngles_; }

  protected:
    void Started() override;
    void Update() override;

  private:
    Vec3 currentAngles_;
    float restWidthScale_ = 1;
};

}  // namespace tw
