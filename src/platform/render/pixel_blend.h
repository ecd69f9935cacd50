#pragma once

#include <cstdint>

namespace tw {

// One upright copy at a picture's own size, blended over the canvas by its alpha: the
// software renderer's own blending goes a pixel at a time through generic code, several
// times slower, and it is what a frame of a moving translucent card mostly costs.
// Pixels are 32-bit with alpha in the top byte and blue in the bottom one (ARGB8888 and
// XRGB8888 alike); pitches are in pixels. `tint` is the colour and alpha a copy is
// multiplied by (0xAARRGGBB), white for none.
struct PixelRun {
    const uint32_t* src = nullptr;
    int srcPitch = 0;
    uint32_t* dst = nullptr;
    int dstPitch = 0;
    int width = 0;
    int height = 0;
    uint32_t tint = 0xffffffffu;
};

// Over the canvas: each channel c becomes s * a + c * (1 - a), rounded, with s and a the
// tinted source's colour and alpha; the canvas's own alpha gains a * (1 - its alpha).
void BlendPixels(const PixelRun& run);
// One pixel of it, one at a time (what the runs must agree with).
uint32_t BlendPixel(uint32_t src, uint32_t dst, uint32_t tint);

}  // namespace tw
