#pragma once

#include <string>
#include <vector>

#include "game/playing_card.h"
#include "platform/core/component.h"

namespace tw {

// One board row view. Stand-in until the board view is built: the assist-arrow
// operations the engine calls only record themselves in arrowCalls ("SetArrows 0",
// "GrayArrows", "SetArrowsForSelected 5", "SetArrowsForTarget 4"; the number is the
// card's position).
class CardScrollerCellView : public Component {
  public:
    void SetArrows(int32_t mode);
    void SetArrowsForSelected(const CardRef& card);
    void SetArrowsForTarget(const CardRef& card);
    void GrayArrows();

    std::vector<std::string> arrowCalls;  // stand-in record
};

}  // namespace tw
