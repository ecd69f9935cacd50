#pragma once

#include "game/playing_card.h"
#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "platform/core/vec.h"

namespace tw {

class Image;
class PointerInput;
class SceneObject;
class Text;

// The lifted copy of a held pile: it follows the pointer, then flies back to its slot or
// drops onto the target of the move.
class MouseCard : public Component {
  public:
    Image* mouseCard = nullptr;  // the copy; its object is hidden before the first frame
    bool is_active = false;
    bool return_mousecard = false;
    Text* pileCount = nullptr;
    Image* cardToEnable = nullptr;  // the source slot's picture
    Color cardToEnableColor;
    Vec3 targetPosition;      // the source slot, world
    Vec3 homePos;             // the copy's resting place, taken before the first frame
    Vec3 targetCardPosition;  // the slot it was dropped on, world
    SceneObject* mouseCardRect = nullptr;
    PointerInput* pointer = nullptr;  // where the pointer is; set in the scene

    void ActivateMouseCard(const CardRef& card);
    Routine DeActivateMouseCard();
    Routine DropCardAnimation();
    void ResetMouseCard();

  protected:
    void Created() override;
    void Started() override;
    void Update() override;
    double UpdateDueIn() const override;
};

}  // namespace tw
