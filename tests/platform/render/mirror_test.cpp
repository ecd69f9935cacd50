#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/app/sdl_context.h"
#include "platform/core/scene.h"
#include "platform/render/sdl_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace tw {
namespace {

constexpr uint32_t kRed = 0xffff0000, kGreen = 0xff00ff00, kBlue = 0xff0000ff, kWhite = 0xffffffff;

// A 2 x 2 sprite, one colour per corner: red top left, green top right, blue bottom
// left, white bottom right; drawn 40 x 40 at (100, 860) (y upward), scaled and turned.
struct Quadrants {
    uint32_t topLeft, topRight, bottomLeft, bottomRight;
};

Quadrants Draw(Vec3 scale, float rotation) {
    Scene scene;
    SceneObject& canvas = scene.CreateObject("canvas");
    canvas.AddComponent<Canvas>();
    SceneObject& o = scene.CreateObject("picture", &canvas);
    o.localPosition = {100, 860, 0};
    o.localScale = scale;
    o.localRotation = rotation;
    o.size = {40, 40};
    Image& image = o.AddComponent<Image>();
    image.sprite = std::make_shared<Sprite>("quadrants", 2, 2,
                                            std::vector<uint32_t>{kRed, kGreen, kBlue, kWhite});
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
        0, SdlRenderer::kCanvasWidth, SdlRenderer::kCanvasHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    {
        SdlRenderer renderer(sdl);
        renderer.Render(scene);
    }
    SDL_DestroyRenderer(sdl);
    // The sprite is stretched with filtering: each sample is read as the nearest corner
    // colour.
    auto at = [&](int x, int y) {
        uint32_t p = static_cast<const uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x];
        uint32_t best = 0;
        int bestDistance = 1 << 30;
        for (uint32_t c : {kRed, kGreen, kBlue, kWhite}) {
            int d = 0;
            for (int shift = 0; shift < 24; shift += 8) {
                int diff =
                    static_cast<int>((p >> shift) & 255) - static_cast<int>((c >> shift) & 255);
                d += diff * diff;
            }
            if (d < bestDistance) {
                bestDistance = d;
                best = c;
            }
        }
        return best;
    };
    // The picture's centre is at canvas pixel (100, 100); quadrant centres 10 px away.
    Quadrants q{at(90, 90), at(110, 90), at(90, 110), at(110, 110)};
    SDL_FreeSurface(surface);
    return q;
}

TEST(Mirror, NegativeXScaleMirrorsAcrossAndNegativeYScaleUpsideDown) {
    SdlContext sdl(false);
    ASSERT_TRUE(sdl.ok());
    struct Case {
        Vec3 scale;
        float rotation;
        Quadrants expected;
    };
    const Case cases[] = {
        {{1, 1, 1}, 0, {kRed, kGreen, kBlue, kWhite}},
        {{-1, 1, 1}, 0, {kGreen, kRed, kWhite, kBlue}},
        {{1, -1, 1}, 0, {kBlue, kWhite, kRed, kGreen}},
        {{-1, -1, 1}, 0, {kWhite, kBlue, kGreen, kRed}},
        // Mirrored across, then turned a quarter anticlockwise: the picture's left edge
        // (green over white) comes to lie along the bottom.
        {{-1, 1, 1}, 90, {kRed, kBlue, kGreen, kWhite}},
        {{1, -1, 1}, 90, {kWhite, kGreen, kBlue, kRed}},
    };
    for (const Case& c : cases) {
        Quadrants q = Draw(c.scale, c.rotation);
        SCOPED_TRACE(testing::Message()
                     << "scale " << c.scale.x << "," << c.scale.y << " turned " << c.rotation);
        EXPECT_EQ(q.topLeft, c.expected.topLeft);
        EXPECT_EQ(q.topRight, c.expected.topRight);
        EXPECT_EQ(q.bottomLeft, c.expected.bottomLeft);
        EXPECT_EQ(q.bottomRight, c.expected.bottomRight);
    }
}

}  // namespace
}  // namespace tw
