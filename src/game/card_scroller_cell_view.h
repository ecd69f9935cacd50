#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/card_row_data.h"
#include "platform/core/routine.h"
#include "platform/core/vec.h"
#include "platform/list/list_cell_view.h"

namespace tw {

class Image;
class MouseDetect;
class Text;

// One board row: three card slots with their assist arrows, pile labels and input
// handlers, the row's number and, in the first row, the three trophy-slot markers. The
// board's list view reuses it for any row, so everything it shows comes from the last
// SetData. It also takes the first half of a move: selecting a pile and accepting or
// refusing a target.
//
// Assist-arrow indices: [0] moves three places left (every slot); [1] the target of
// its right neighbour (slot 3 only); [2] moves one place left onto the row above (slot
// 1 only); [3] moves one place left within the row (slots 2 and 3).
class CardScrollerCellView : public ListCellView {
  public:
    std::array<Image*, 3> spriteCard{};
    std::array<Image*, 3> trophySlotImages{};
    std::vector<Image*> slot1Arrows;  // at least 3
    std::vector<Image*> slot2Arrows;  // at least 4
    std::vector<Image*> slot3Arrows;  // at least 4
    std::array<MouseDetect*, 3> mouseDetect{};
    std::array<Text*, 3> pileCount{};
    Text* numberText = nullptr;
    Color colorArrowGrey;
    Color colorArrowBlue;
    int32_t rowNumber = 0;
    CardRef card1, card2, card3;
    std::array<CardRef, 3> cards;
    int32_t dealSlot = 0;
    bool reset_colors = false;

    void SetData(const CardRowData& row);
    void UpdateImages();
    void UpdateImagesAndColors();
    void InvokeTrophySlotFadeIn();
    Routine TrophySlotFadeIn();
    void ResetColors();
    void RemoveColors();
    void SetArrows(int32_t mode);
    void SetArrowsForSelected(const CardRef& card);
    void SetArrowsForTarget(const CardRef& card);
    void GrayArrows();
    void DisableArrows();
    void SelectCard(int32_t slot);
    void ChangeSuit(int32_t slot);
    void SetTempCardIndices();

  protected:
    void Created() override;
    void Started() override;

  private:
    std::vector<Image*>& ArrowsOf(int32_t slot);
    void ShowArrow(int32_t slot, size_t index);
};

}  // namespace tw
