#pragma once

#include "platform/core/component.h"
#include "platform/core/routine.h"

namespace tw {

// The connection window's content (the main window's sub-window 11). So far the word the
// engine gives it after a result was saved, and the two operations the main window calls,
// which only count their calls until the connection window is built.
class InternetRetry : public Component {
  public:
    // Logs "SaveSuccess".
    void SaveSuccess();

    bool window_is_active = false;  // the checking routine is to go on

    // Completed with the connection window.
    void UpdateWindowContents() { ++contentUpdates; }
    Routine StartLinkFlashing();

    int contentUpdates = 0;  // stand-in records
    int linkFlashingRuns = 0;

  protected:
    // Registers in the scene hub before the first frame.
    void Started() override;
};

}  // namespace tw
