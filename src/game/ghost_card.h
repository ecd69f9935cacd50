#pragma once

#include "game/playing_card.h"
#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "platform/core/vec.h"

namespace tw {

class Image;
class SceneObject;

// The idle hint: translucent copies of a movable pile slide from it to its targets and
// fade, while the engine's hint pulses run.
class GhostCard : public Component {
  public:
    static constexpr float kGhostAlpha = 0.6862745f;

    SceneObject* ghostCard1 = nullptr;  // set in the scene
    SceneObject* ghostCard2 = nullptr;
    Image* ghostImage1 = nullptr;  // taken before the first frame
    Image* ghostImage2 = nullptr;
    Vec3 ghostHome1, ghostHome2;  // world, taken before the first frame
    Vec3 ghostTarget1, ghostTarget2;

    Routine InitGhostCards(CardRef card);
    void ReturnGhostCardsHome();

  protected:
    void Started() override;

  private:
    void Place(Vec3 p1, Vec3 p2);
};

}  // namespace tw
