#pragma once

#include <cstdint>

#include "platform/core/component.h"

namespace tw {

class Button;
class Image;

// The header and footer bar. So far only the two refreshes the player state calls; the
// bar's texts, medals, slider and buttons come with the bar's own work. Until then each
// refresh only counts its calls, so callers can be checked.
class HeaderFooter : public Component {
  public:
    // Refreshes every text of the bar (season buttons, medal texts, suit-change count).
    void UpdateHeaderInfo();
    // Refreshes the suit-change count texts and badges.
    void UpdateSuitChangeCountText();

    // The all-time view button's background and the menu button: their positions bound
    // the board (set in the scene).
    Image* backgroundButtonAllTime = nullptr;
    Button* buttonMenu = nullptr;

    int32_t headerInfoUpdates = 0;       // stand-in record
    int32_t suitChangeCountUpdates = 0;  // stand-in record

  protected:
    // Registers in the scene hub before the first frame.
    void Started() override;
    void Destroyed() override;
};

}  // namespace tw
