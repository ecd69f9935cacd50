#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "platform/core/vec.h"

namespace tw {

class Image;
class SceneObject;

// The card that flies from the deck to its board slot when one is dealt. Stand-in until
// the card animations are built: the flight only keeps its target (flights, lastTarget)
// and lasts its stated time.
class DealCard : public Component {
  public:
    Image* dealCardImage = nullptr;       // the card on the deck; set in the scene
    Image* dealCardUnderImage = nullptr;  // the dealt card's face during the flight
    Vec3 scaleToReach{1, 1, 1};           // end scale of the flight; set before each one
    Vec3 homeScale{1, 1, 1};
    Vec3 homePosition;
    SceneObject* dealCardRect = nullptr;

    // Flies the dealt card to the world position in the given seconds; ends on landing.
    Routine MoveToPosition(float x, float y, float z, float seconds);

    int32_t flights = 0;  // stand-in record
    Vec3 lastTarget;      // stand-in record

  protected:
    // Registers in the scene hub before the first frame.
    void Started() override;
};

}  // namespace tw
