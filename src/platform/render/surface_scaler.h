#pragma once

#include <vector>

#include "platform/render/damage_tracker.h"

struct SDL_Surface;
struct SDL_Rect;

namespace tw {

// Shows parts of a canvas surface in an area of a larger (or smaller) surface, scaled
// with bilinear filtering. Every output pixel is computed from the same mapping of the
// whole canvas, so a part shown alone gives exactly the pixels a whole copy gives, and
// the cost follows the size of the part. Both surfaces are 32-bit of one format.
class SurfaceScaler {
  public:
    // Copies the part of the canvas (canvas pixels) into the area; returns the output
    // pixels written (empty when none).
    PixelBox Show(const SDL_Surface& canvas, SDL_Surface& out, const SDL_Rect& area,
                  const PixelBox& part);

  private:
    struct Tap {
        int first;
        int second;
        int weight;  // of second, 0 to 256
    };
    static void Taps(int from, int to, int origin, int outSize, int inSize, std::vector<Tap>& taps);
    std::vector<Tap> columns_;
    std::vector<Tap> rows_;
};

}  // namespace tw
