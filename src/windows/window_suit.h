#pragma once

#include "platform/core/component.h"

namespace tw {

// The suit-change window. Placeholder until the window is built: the engine only needs
// its object, which it activates at creation.
class WindowSuit : public Component {};

}  // namespace tw
