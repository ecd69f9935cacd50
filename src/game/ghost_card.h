#pragma once

#include <cstdint>

#include "platform/core/component.h"

namespace tw {

// The two translucent copies of the idle hint. Stand-in until the card animations are
// built: sending them home only counts itself (homeReturns).
class GhostCard : public Component {
  public:
    void ReturnGhostCardsHome();

    int32_t homeReturns = 0;  // stand-in record

  protected:
    // Registers in the scene hub before the first frame.
    void Started() override;
};

}  // namespace tw
