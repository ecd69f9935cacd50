#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "canvas_surface.h"
#include "platform/app/sdl_context.h"
#include "platform/core/scene.h"
#include "platform/render/sdl_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace tw {
namespace {

// The largest difference of one channel between the two canvases.
int LargestDifference(const CanvasSurface& a, const CanvasSurface& b) {
    int most = 0;
    for (int y = 0; y < SdlRenderer::kCanvasHeight; ++y)
        for (int x = 0; x < SdlRenderer::kCanvasWidth; ++x)
            for (int shift = 0; shift < 32; shift += 8) {
                const int ca = static_cast<int>((a.At(x, y) >> shift) & 0xff);
                const int cb = static_cast<int>((b.At(x, y) >> shift) & 0xff);
                most = std::max(most, std::abs(ca - cb));
            }
    return most;
}

// Blending by hand puts each picture where SDL puts it, cut by the part being drawn
// again, and differs from SDL's blending by rounding only (SDL divides by 256 where it
// means 255, a few levels at most; a picture a pixel off would differ by far more): a
// translucent tinted picture at a fractional place over an opaque one and a half-clear
// one, moved between frames.
TEST(OwnBlend, PicturesLandWhereSdlPutsThemAndDifferOnlyByRounding) {
    SdlContext sdl(false);
    ASSERT_TRUE(sdl.ok());
    std::mt19937 random(3);
    Scene scene;
    SceneObject& canvas = scene.CreateObject("canvas");
    canvas.AddComponent<Canvas>();
    auto place = [&](const char* name, int w, int h, Vec3 at, Color color, uint32_t alpha) {
        std::vector<uint32_t> pixels(static_cast<size_t>(w * h));
        for (uint32_t& p : pixels) p = (random() & 0x00ffffffu) | (alpha != 0 ? alpha : random());
        SceneObject& o = scene.CreateObject(name, &canvas);
        o.localPosition = at;
        o.size = {static_cast<float>(w), static_cast<float>(h)};
        Image& image = o.AddComponent<Image>();
        image.sprite = std::make_shared<Sprite>(name, w, h, std::move(pixels));
        image.color = color;
        return &o;
    };
    place("under", 64, 48, {60.3f, 900.6f, 0}, Color{1, 1, 1, 1}, 0xff000000u);
    place("half", 40, 40, {75.5f, 890.2f, 0}, Color{1, 1, 1, 1}, 0x80000000u);
    SceneObject* top = place("top", 16, 12, {50.7f, 905.4f, 0}, Color{0.8f, 0.5f, 1, 0.7f}, 0);

    CanvasSurface own(true), sdlDrawn(false);
    for (int frame = 0; frame < 4; ++frame) {
        own.renderer->Render(scene);
        sdlDrawn.renderer->Render(scene);
        EXPECT_EQ(own.renderer->drawnBoxes(), sdlDrawn.renderer->drawnBoxes()) << frame;
        EXPECT_LE(LargestDifference(own, sdlDrawn), 6) << "frame " << frame;
        top->localPosition = top->localPosition + Vec3{9.4f, -3.2f, 0};
    }
    EXPECT_FALSE(own.renderer->lastFrameWhole());
}

}  // namespace
}  // namespace tw
