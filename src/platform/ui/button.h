#pragma once

#include <functional>
#include <vector>

#include "platform/ui/interactive.h"

namespace tw {

// Clicks when a press is released over it without a drag, while interactable. The
// handlers are bound in the scene and run in the order they were added.
class Button : public Interactive {
  public:
    std::vector<std::function<void()>> onClick;

    uint8_t pointerEvents() const override { return kDown | kUp | kClick; }
    void OnClick(const PointerData&) override;
};

}  // namespace tw
