#pragma once

#include <array>
#include <cstdint>

#include "platform/core/routine.h"
#include "platform/core/vec.h"
#include "platform/render/sprite.h"
#include "state/gui_panel.h"

namespace tw {

class Button;
class Image;
class MouseDetect;
class SceneObject;

// The suit-change window: the card picked on the board flies from its slot to the
// window's centre, enlarged, with four suit buttons under it; only the suits that would
// open a move can be chosen. A choice flips the card to its new face, spends one suit
// change and flies it back; a cancel flies it back unchanged and keeps the mode on.
//
// The platform turns pictures only about the view axis, so the flip about the vertical
// axis is drawn by narrowing the card to |cos| of its turn (cardAngles.y).
class WindowSuit : public GUIPanel {
  public:
    Image* cardSprite = nullptr;  // the enlarged card; the flip turns it
    std::array<Image*, 4> suitButtonImages{};
    std::array<SpriteRef, 4> suitsColored;    // icons while the colour assist is on
    std::array<SpriteRef, 4> suitsWhite;      // icons while it is off
    SceneObject* cardRect = nullptr;          // moved and scaled between slot and centre
    SceneObject* cardScrollerRect = nullptr;  // the board scroller
    std::array<Button*, 4> buttonSuit{};      // button i chooses suit i + 1
    MouseDetect* targetCard = nullptr;        // the slot whose card is being changed
    Vec3 slotPos;
    Vec3 centerPos;
    SceneObject* buttonCancel = nullptr;  // the window's cancel control (not used here)
    Vec3 slotScale{1, 1, 1};
    Vec3 centerScale{1, 1, 1};
    int32_t chosenSuit = 0;
    bool viewing_card = false;
    bool suit_change_buttons_moved_out = true;

    // The card's turn in degrees (x, y, z); the picture shows y as its narrowing.
    Vec3 cardAngles;

    Routine SuitChangeMoveIn();
    void ShowSuitChoices();
    void SelectSuit(int32_t suit);
    Routine SuitChangeAnimation();
    Routine SuitChangeComplete(bool made);
    Routine SuitChangeMoveOut(bool made);
    void CancelSuitChange();
    // Completion events of the panel's move-in and move-out (bound in the scene).
    void SuitChangeFinishedMoveIn();
    void SuitChangeFinishedMoveOut();
    // The card flies between its slot and the window, or a made change is not yet
    // refreshed on the board: the engine holds the taps meanwhile.
    bool CardMoving() const { return card_moving_; }

  protected:
    void Started() override;
    void Destroyed() override;

  private:
    void SetCardAngles(Vec3 angles);
    void SetSuitButtonsClickable(bool on);
    void SetCancelClickable(bool on) const;
    // The picked slot's own card picture in its board row.
    Image* SlotImage() const;

    bool card_moving_ = false;
};

}  // namespace tw
