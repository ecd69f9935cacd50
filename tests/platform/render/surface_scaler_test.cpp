/*
 * Checks that redrawing a changed part of a scaled canvas leaves the same output as redrawing all
 * of it. Noise fills a 540 x 960 canvas, which is shown in full on one output. A box of it then
 * changes and is shown alone there, while a second output gets the full canvas, and the two are
 * compared pixel by pixel.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/render/surface_scaler.h"

namespace tw {
namespace {

struct Surface {
    SDL_Surface* s;
    Surface(int w, int h)
        : s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888)) {}
    ~Surface() { SDL_FreeSurface(s); }
    // The pitch is in bytes and may include padding, so it is divided by 4 to step in 32-bit
    // pixels.
    uint32_t& At(int x, int y) { return static_cast<uint32_t*>(s->pixels)[y * s->pitch / 4 + x]; }
};

// A part shown alone gives the pixels of the whole canvas shown again, at sizes that do
// not divide evenly, in a letterboxed area; nothing outside the area is written.
TEST(SurfaceScaler, APartShownAloneMatchesTheWholeCanvasShownAgain) {
    struct Case {
        int outW, outH;
        SDL_Rect area;
    };
    const Case cases[] = {{1080, 1920, {0, 0, 1080, 1920}},
                          {700, 1000, {68, 0, 563, 1000}},
                          {333, 700, {0, 54, 333, 592}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.outW << " x " << c.outH);
        Surface canvas(540, 960), parts(c.outW, c.outH), whole(c.outW, c.outH);
        uint32_t seed = 7;
        // Unsigned overflow wraps, and the fixed seed makes each run use the same noise.
        auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
        for (int y = 0; y < 960; ++y)
            for (int x = 0; x < 540; ++x) canvas.At(x, y) = next() | 0xff000000u;
        SurfaceScaler scaler;
        // Both outputs start from one marker value, so a stray write outside the area shows up as
        // a difference or a lost marker.
        SDL_FillRect(parts.s, nullptr, 0x12345678);
        SDL_FillRect(whole.s, nullptr, 0x12345678);
        scaler.Show(*canvas.s, *parts.s, c.area, {0, 0, 540, 960});
        // A card's part changes and is shown alone.
        const PixelBox part{61, 97, 173, 251};
        for (int y = part.y0; y < part.y1; ++y)
            for (int x = part.x0; x < part.x1; ++x) canvas.At(x, y) = next() | 0xff000000u;
        PixelBox touched = scaler.Show(*canvas.s, *parts.s, c.area, part);
        EXPECT_FALSE(touched.Empty());
        scaler.Show(*canvas.s, *whole.s, c.area, {0, 0, 540, 960});
        int differ = 0;
        for (int y = 0; y < c.outH; ++y)
            for (int x = 0; x < c.outW; ++x) differ += parts.At(x, y) != whole.At(x, y);
        EXPECT_EQ(differ, 0);
        // With the area starting at x = 68, column 0 lies in the left margin and must keep the
        // marker.
        if (c.area.x > 0) {
            EXPECT_EQ(whole.At(0, c.outH / 2), 0x12345678u);
        }
        if (c.area.y > 0) {
            EXPECT_EQ(whole.At(c.outW / 2, 0), 0x12345678u);
        }
    }
}

}  // namespace
}  // namespace tw
