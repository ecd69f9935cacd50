#pragma once

#include <functional>
#include <vector>

#include "platform/ui/interactive.h"

namespace tw {

class Graphic;

// An on/off switch: a click flips it; its check graphic shows while it is on. The
// change handlers run on every change made by a click or by SetIsOn, with the new state.
class Toggle : public Interactive {
  public:
    Graphic* checkGraphic = nullptr;  // set in the scene
    std::vector<std::function<void(bool)>> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    uint8_t pointerEvents() const override { return kDown | kUp | kClick; }
    void OnClick(const PointerData&) override;

  protected:
    void Started() override;

  private:
    void ShowState();
    bool isOn_ = false;
};

}  // namespace tw
