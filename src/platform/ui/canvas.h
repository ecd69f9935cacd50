#pragma once

#include "platform/core/component.h"

namespace tw {

// A drawing layer. Everything below a canvas object draws with it; canvases draw in
// ascending sorting order (equal orders in tree order), and a canvas below another one
// draws in its own turn. A disabled canvas draws nothing.
class Canvas : public Component {
  public:
    int sortingOrder = 0;
    // Whether pointer input reaches the elements of this canvas (open panels switch
    // the canvases behind them off).
    bool inputEnabled = true;
};

}  // namespace tw
