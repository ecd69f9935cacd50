#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/routine.h"

namespace tw {

class MouseDetect;

// The trophy animation of a finished game. So far only what the end-of-game animation
// waits for; the fade, swell and delivery come with the trophy animation's own work.
// Until then each routine ends at once and counts its starts.
class TrophyAnim : public Component {
  public:
    bool trophyFlashing = false;  // run flag of the trophy's flashing

    Routine TrophyFade(MouseDetect* slot) {
        (void)slot;
        ++trophyFades;
        co_return;
    }
    Routine TrophySwell(float seconds) {
        (void)seconds;
        ++trophySwells;
        co_return;
    }
    Routine TrophyDeliver(MouseDetect* slot) {
        (void)slot;
        ++trophyDeliveries;
        co_return;
    }

    int32_t trophyFades = 0;  // stand-in records
    int32_t trophySwells = 0;
    int32_t trophyDeliveries = 0;
};

}  // namespace tw
