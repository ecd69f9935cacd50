#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/playing_card.h"
#include "platform/core/component.h"
#include "platform/core/routine.h"

namespace tw {

class Image;

// One board row view. Stand-in until the board view is built: the assist-arrow
// operations the engine calls only record themselves in arrowCalls ("SetArrows 0",
// "GrayArrows", "SetArrowsForSelected 5", "SetArrowsForTarget 4"; the number is the
// card's position). The trophy-slot growth stands in for the real one: it lasts its 2 s
// and then lets the next game start, without drawing.
class CardScrollerCellView : public Component {
  public:
    std::array<Image*, 3> spriteCard{};  // faces of slots 1 to 3
    CardRef card1;                       // the pile in slot 1; none in an empty row
    int32_t dealSlot = 0;                // slot where the card being dealt lands, 0 none

    // Answers "InvokeTrophySlotFadeIn": grows the trophy slots of the empty first row.
    void InvokeTrophySlotFadeIn();
    Routine TrophySlotFadeIn();

    void SetArrows(int32_t mode);
    void SetArrowsForSelected(const CardRef& card);
    void SetArrowsForTarget(const CardRef& card);
    void GrayArrows();

    std::vector<std::string> arrowCalls;  // stand-in record

  protected:
    void Created() override;
};

}  // namespace tw
