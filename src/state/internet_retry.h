#pragma once

#include "platform/core/component.h"
#include "platform/core/routine.h"

namespace tw {

// The connection window (the main window's sub-window 11). Stand-in until the connection
// window is built: its two operations only count their calls.
class InternetRetry : public Component {
  public:
    bool window_is_active = false;  // the checking routine is to go on

    void UpdateWindowContents() { ++contentUpdates; }
    Routine StartLinkFlashing();

    int contentUpdates = 0;  // stand-in records
    int linkFlashingRuns = 0;

  protected:
    // Registers in the scene hub before the first frame.
    void Started() override;
};

}  // namespace tw
