#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/routine.h"

namespace tw {

class MouseDetect;

// The suit-change window. So far only what a board row uses to hand it the picked pile;
// the window itself comes with the suit change's own work. Until then its move-in only
// counts its starts.
class WindowSuit : public Component {
  public:
    bool suit_change_buttons_moved_out = false;
    MouseDetect* targetCard = nullptr;  // the slot of the pile picked for the change

    Routine SuitChangeMoveIn() {
        ++suitChangeMoveIns;
        co_return;
    }
    int32_t suitChangeMoveIns = 0;  // stand-in record
};

}  // namespace tw
