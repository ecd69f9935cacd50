#pragma once

#include <array>
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "platform/core/vec.h"

namespace tw {

class Image;
class MouseDetect;
class SceneObject;

// The trophy a finished game has won: it fades in over the last pile, swells while the
// award sound plays, flies to its slot among the header's trophy icons, and then the slot
// and the header's rating flash the points it is worth. The engine's finish animation
// calls the three public routines in turn; the trophy is chosen from the board as it is
// then (piles left, and whether the suit change was used).
class TrophyAnim : public Component {
  public:
    Image* image = nullptr;       // the moving picture; disabled between deliveries
    SceneObject* rect = nullptr;  // the trophy's rectangle: this object, taken at start
    Vec3 homePos;                 // world position at start, restored after each delivery
    // The header's trophy icons by slot: 0 diamond, 1 gold, 2 silver, 3 bronze. The
    // parent of each carries the image of that slot's background. Set in the scene.
    std::array<SceneObject*, 4> trophyRects{};
    Image* ratingBackground = nullptr;  // behind the header's rating
    int32_t target_index = 0;           // slot of the trophy being delivered
    bool trophyFlashing = false;        // set when the arrival flash starts

    // Fades the trophy in over 3 s at the slot of the last pile.
    Routine TrophyFade(MouseDetect* slot);
    // Grows the trophy to three times its size and back over the duration (seconds).
    Routine TrophySwell(float duration);
    // Flies the trophy from the engine's centre target to its header slot in 1.5 s, puts
    // it back at rest and starts the arrival flash. The slot is not used.
    Routine TrophyDeliver(MouseDetect* slot);

    int32_t flashCount() const { return flash_count; }
    Vec3 homeScaleValue() const { return homeScale; }

  protected:
    void Started() override;

  private:
    // The picture and slot by the piles left and the suit change; other counts keep both.
    void SetTrophyImage();
    Routine FlashTrophyBackground(Image* background);

    int32_t flash_count = 0;
    Vec3 homeScale{1, 1, 1};
    Vec3 homeLocalPos_;  // the rest placement, restored exactly
};

}  // namespace tw
