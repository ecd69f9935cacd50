#pragma once

#include "platform/core/component.h"
#include "platform/core/vec.h"
#include "platform/input/pointer_handler.h"

namespace tw {

class Graphic;

// The shared part of buttons, toggles and sliders: the interactable switch and the
// look of the target graphic (normal, held down, not interactable), applied through the
// graphic's state tint so that the colour the game gives it stays its own.
class Interactive : public Component, public PointerHandler {
  public:
    bool interactable = true;
    Graphic* targetGraphic = nullptr;  // set in the scene
    Color pressedTint{0.78f, 0.78f, 0.78f, 1};
    Color disabledTint{0.62f, 0.62f, 0.62f, 0.7f};

    bool held() const { return held_; }

    uint8_t pointerEvents() const override { return kDown | kUp; }
    void OnPointerDown(const PointerData&) override;
    void OnPointerUp(const PointerData&) override;

  protected:
    void Started() override { ApplyLook(); }
    // Keeps the look in step with the interactable field, which the game sets directly.
    void Update() override { ApplyLook(); }
    // The field changes only in a frame, and the frame after it runs too.
    double UpdateDueIn() const override { return kNotDue; }
    void ApplyLook();

  private:
    bool held_ = false;
};

}  // namespace tw
