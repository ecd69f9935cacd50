#pragma once

#include "platform/core/component.h"

namespace tw {

// Multiplies the alpha of everything drawn at and below its object; used for fades.
class GroupAlpha : public Component {
  public:
    float alpha = 1;
};

}  // namespace tw
