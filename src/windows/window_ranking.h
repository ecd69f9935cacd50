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

    // What the game server last said of the player's rank: was_updated when a rank came,
    // not_ranked when the player has none this season.
    bool was_updated = false;
    bool not_ranked = false;
    // Refreshes the last rank information the window shows. Completed with the window;
    // counts its calls until then.
    void SetLastRankInfo() { ++lastRankInfoUpdates; }
    int lastRankInfoUpdates = 0;  // stand-in record
};

}  // namespace tw
