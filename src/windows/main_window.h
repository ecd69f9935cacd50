#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/component.h"

namespace tw {

// The main window. So far only what the card game calls: the popup queue and the two
// openers the move scan uses. The pages, sub-windows and their animations come with the
// main window's own work; until then the openers record what they were asked to show.
class MainWindow : public Component {
  public:
    // Help-page numbers waiting to be shown, first in first out.
    std::vector<int32_t> pending_popup_window;

    // Shows the first queued page and removes it from the queue.
    void CheckForExtraPopupWindows();
    // Stand-in: records the page (helpPagesShown) instead of opening it.
    void WindowHelp(int32_t page);
    // Stand-in: records the kind (minorTrophyPopups) instead of opening the popup.
    void PopupMinorTrophy(int32_t kind);

    std::vector<int32_t> helpPagesShown;     // stand-in record
    std::vector<int32_t> minorTrophyPopups;  // stand-in record

  protected:
    void Started() override;
};

}  // namespace tw
