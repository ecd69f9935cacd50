#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/routine.h"

namespace tw {

class Slider;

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

    Slider* speedSlider = nullptr;  // the settings page's speed slider; set in the scene

    // Stand-ins completed with the main window's popups: each records its call.
    // The first-medal popup (records the grade in firstMedalWindows).
    void InvokeFirstMedalWindow(int32_t grade);
    // The combo reward; ends when it has been shown (here: at once, counted in
    // comboPopups).
    Routine PopupComboWindow();
    // The no-internet popup (counted in noInternetPopups).
    void PopupNoInternet();
    // Closes the window (counted in hideWindowCalls).
    void HideWindow();

    std::vector<int32_t> firstMedalWindows;  // stand-in record
    int32_t comboPopups = 0;                 // stand-in record
    int32_t noInternetPopups = 0;            // stand-in record
    int32_t hideWindowCalls = 0;             // stand-in record

  protected:
    void Started() override;
};

}  // namespace tw
