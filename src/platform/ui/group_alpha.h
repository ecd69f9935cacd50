#pragma once

#include "platform/core/component.h"

namespace tw {

// Multiplies the alpha of everything drawn at and below its object; used for fades.
class GroupAlpha : public Component {
  public:
    DrawRole drawRole() const override { return DrawRole::GroupAlpha; }
    float alpha = 1;
};

}  // namespace tw
