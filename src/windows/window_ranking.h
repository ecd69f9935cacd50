#pragma once

#include "platform/core/component.h"

namespace tw {

// The season ranking window (the main window's sub-window 13). Stand-in until the window
// is built: moving in is only counted.
class WindowRanking : public Component {
  public:
    bool window_active = false;  // the window is shown and counting

    void RankingWindowMovedIn() {
        window_active = true;
        ++movedInCalls;
    }
    int movedInCalls = 0;  // stand-in record
};

}  // namespace tw
