#include "platform/render/pixel_blend.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace tw {
namespace {

uint32_t Channel(uint32_t p, int shift) {
    return (p >> shift) & 0xff;
}

// x / 255 rounded to the nearest, the slow way.
uint32_t Rounded(uint32_t x) {
    return (2 * x + 255) / 510;
}

// What a pixel over another must come out as, worked out channel by channel.
uint32_t Expected(uint32_t src, uint32_t dst, uint32_t tint) {
    const uint32_t a = Rounded(Channel(src, 24) * Channel(tint, 24));
    uint32_t out = (a + Rounded(Channel(dst, 24) * (255 - a))) << 24;
    for (int shift = 0; shift < 24; shift += 8) {
        const uint32_t s = Rounded(Channel(src, shift) * Channel(tint, shift));
        out |= Rounded(s * a + Channel(dst, shift) * (255 - a)) << shift;
    }
    return out;
}

TEST(PixelBlend, EachPixelIsTheRoundedBlendOfItsTintedSourceOverTheCanvas) {
    struct Case {
        uint32_t src, dst, tint, out;
    } cases[] = {
        {0xff123456, 0xff654321, 0xffffffff, 0xff123456},  // opaque covers
        {0x00123456, 0x80654321, 0xffffffff, 0x80654321},  // clear leaves the canvas
        {0x80ff0000, 0xff0000ff, 0xffffffff, 0xff80007f},  // half red over blue
        {0xff808080, 0xff000000, 0x80ffffff, 0xff404040},  // faded by the tint's alpha
        {0xffffffff, 0xff000000, 0xff00ff80, 0xff00ff80},  // coloured by the tint
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BlendPixel(c.src, c.dst, c.tint), c.out) << std::hex << c.src << " " << c.dst;
    }
    std::mt19937 random(7);
    for (int i = 0; i < 200000; ++i) {
        const uint32_t src = random(), dst = random(), tint = random();
        ASSERT_EQ(BlendPixel(src, dst, tint), Expected(src, dst, tint))
            << std::hex << src << " " << dst << " " << tint;
    }
}

// Rows of every length up to 13 (whole groups and the pixels after them), with runs of
// clear and opaque pixels, tinted and not, on canvases wider than the run.
TEST(PixelBlend, RunsComeOutAsTheirPixelsOneAtATime) {
    std::mt19937 random(11);
    auto pixel = [&random]() -> uint32_t {
        switch (random() % 4) {
            case 0:
                return random() & 0x00ffffffu;  // clear
            case 1:
                return random() | 0xff000000u;  // opaque
            default:
                return random();
        }
    };
    for (uint32_t tint : {0xffffffffu, 0xafffffffu, 0xff80ff40u, 0x00ffffffu}) {
        for (int width = 1; width <= 13; ++width) {
            const int height = 3, srcPitch = width + 2, dstPitch = width + 5;
            std::vector<uint32_t> src(static_cast<size_t>(srcPitch * height));
            std::vector<uint32_t> dst(static_cast<size_t>(dstPitch * height));
            for (uint32_t& p : src) p = pixel();
            // Whole groups of four clear and of four opaque pixels too.
            if (width >= 8) {
                for (int x = 0; x < 4; ++x) src[x] = 0x00123456u, src[4 + x] = 0xff654321u;
            }
            for (uint32_t& p : dst) p = random();
            std::vector<uint32_t> expected = dst;
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    uint32_t& d = expected[static_cast<size_t>(y * dstPitch + x)];
                    if (tint >> 24 != 0) d = BlendPixel(src[y * srcPitch + x], d, tint);
                }
            BlendPixels({src.data(), srcPitch, dst.data(), dstPitch, width, height, tint});
            ASSERT_EQ(dst, expected) << "width " << width << " tint " << std::hex << tint;
        }
    }
}

}  // namespace
}  // namespace tw
