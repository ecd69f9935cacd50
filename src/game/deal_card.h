#pragma once

#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "platform/core/vec.h"

namespace tw {

class Image;
class SceneObject;

// The card on the deck: it flies each dealt card from the deck to its board slot.
class DealCard : public Component {
  public:
    Image* dealCardImage = nullptr;       // the card at rest on the deck
    Image* dealCardUnderImage = nullptr;  // the dealt card's face during the flight
    Vec3 scaleToReach{1, 1, 1};           // set by the dealing loop before each flight
    Vec3 homeScale{1, 1, 1};              // taken before the first frame
    Vec3 homePosition;                    // world, taken before the first frame
    SceneObject* dealCardRect = nullptr;  // this object, taken before the first frame

    // Flies to a world position in the given time; ends once the card has landed.
    Routine MoveToPosition(float x, float y, float z, float seconds);

  protected:
    void Started() override;
};

}  // namespace tw
