#pragma once

#include <cairo.h>

namespace tw::art {

enum class SuitShape { Heart, Spade, Diamond, Club };

// The outline of a card suit in a unit box centred on the origin, y down, as a path to
// fill with the winding rule; the caller translates and scales it.
void SuitPath(cairo_t* cr, SuitShape suit);

}  // namespace tw::art
