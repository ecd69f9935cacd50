#pragma once

#include "platform/core/component.h"

namespace tw {

// The trophy delivery animation. Placeholder until it is built: the engine only clears
// its run flag when a game is set up.
class TrophyAnim : public Component {
  public:
    bool trophyFlashing = false;  // run flag of the trophy's flashing
};

}  // namespace tw
