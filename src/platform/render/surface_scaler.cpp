/*
 * Scales a part of one 32-bit surface into an area of another. Show works out which output pixels
 * the part reaches, has Taps precompute two source positions and a weight for each output column
 * and row, then blends with Mix, twice across and once down. The tap vectors are members, so their
 * storage is reused from call to call.
 */
#include "platform/render/surface_scaler.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tw {
namespace {

// a and b mixed by weight/256 of b, two channels at a time in 16-bit lanes.
inline uint32_t Mix(uint32_t a, uint32_t b, int weight) {
    // The two weights add up to 256, so a channel's sum is at most 255 * 256 = 65280 and cannot
    // spill out of its 16-bit lane. Channels 0 and 255 at weight 128 give 32640 >> 8 = 127.
    const uint32_t w = static_cast<uint32_t>(weight), v = 256 - w;
    uint32_t redBlue = (((a & 0x00ff00ffu) * v + (b & 0x00ff00ffu) * w) >> 8) & 0x00ff00ffu;
    uint32_t alphaGreen =
        (((a >> 8) & 0x00ff00ffu) * v + ((b >> 8) & 0x00ff00ffu) * w) & 0xff00ff00u;
    return redBlue | alphaGreen;
}

}  // namespace

void SurfaceScaler::Taps(int from, int to, int origin, int outSize, int inSize,
                         std::vector<Tap>& taps) {
    taps.clear();
    double step = static_cast<double>(inSize) / outSize;
    for (int o = from; o < to; ++o) {
        // Maps pixel centres to pixel centres. With 2 pixels shown as 4 the step is 0.5, and
        // outputs 0 to 3 land at -0.25, 0.25, 0.75 and 1.25; after clamping to 0..1 the weights
        // are 0, 64, 192 and 0, the last with both taps on pixel 1.
        double at = (o - origin + 0.5) * step - 0.5;
        at = std::clamp(at, 0.0, static_cast<double>(inSize - 1));
        int first = static_cast<int>(at);
        int second = std::min(first + 1, inSize - 1);
        int weight = static_cast<int>(std::lround((at - first) * 256));
        taps.push_back({first, second, weight});
    }
}

PixelBox SurfaceScaler::Show(const SDL_Surface& canvas, SDL_Surface& out, const SDL_Rect& area,
                             const PixelBox& part) {
    if (area.w <= 0 || area.h <= 0 || part.Empty()) return {};
    double sx = static_cast<double>(area.w) / canvas.w;
    double sy = static_cast<double>(area.h) / canvas.h;
    // The output pixels whose filter reaches into the part, one to spare on each side.
    PixelBox touched{static_cast<int>(std::floor(area.x + part.x0 * sx)) - 1,
                     static_cast<int>(std::floor(area.y + part.y0 * sy)) - 1,
                     static_cast<int>(std::ceil(area.x + part.x1 * sx)) + 1,
                     static_cast<int>(std::ceil(area.y + part.y1 * sy)) + 1};
    touched = touched.Intersect({area.x, area.y, area.x + area.w, area.y + area.h});
    touched = touched.Intersect({0, 0, out.w, out.h});
    if (touched.Empty()) return {};
    // Taps are computed from the area's origin and full size, not from the touched box, so an
    // output pixel gets the same mix whichever part is shown.
    Taps(touched.x0, touched.x1, area.x, area.w, canvas.w, columns_);
    Taps(touched.y0, touched.y1, area.y, area.h, canvas.h, rows_);

    const auto* in = static_cast<const uint8_t*>(canvas.pixels);
    auto* dst = static_cast<uint8_t*>(out.pixels);
    for (int y = touched.y0; y < touched.y1; ++y) {
        const Tap& r = rows_[static_cast<size_t>(y - touched.y0)];
        const auto* top =
            reinterpret_cast<const uint32_t*>(in + static_cast<size_t>(r.first) * canvas.pitch);
        const auto* bottom =
            reinterpret_cast<const uint32_t*>(in + static_cast<size_t>(r.second) * canvas.pitch);
        auto* line = reinterpret_cast<uint32_t*>(dst + static_cast<size_t>(y) * out.pitch);
        for (int x = touched.x0; x < touched.x1; ++x) {
            const Tap& c = columns_[static_cast<size_t>(x - touched.x0)];
            uint32_t upper = Mix(top[c.first], top[c.second], c.weight);
            uint32_t lower = Mix(bottom[c.first], bottom[c.second], c.weight);
            line[x] = Mix(upper, lower, r.weight);
        }
    }
    return touched;
}

}  // namespace tw
