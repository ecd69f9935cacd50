#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/routine.h"

namespace tw {

// The lifted copy of a held pile. Stand-in until the card slot input is built: the drop
// onto the target only counts itself (drops) and lasts its stated 0.1 s.
class MouseCard : public Component {
  public:
    // Flies the copy onto the drop slot; ends when it has been dropped.
    Routine DropCardAnimation();

    int32_t drops = 0;  // stand-in record
};

}  // namespace tw
