#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/app/sdl_context.h"
#include "platform/core/scene.h"
#include "platform/render/sdl_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace tw {
namespace {

// A 4 x 4 picture over a half-transparent grey one, drawn at its own size at canvas
// pixel (20, 20); the canvas pixels it covers. `own`: the renderer blends into the
// surface itself, as the software window does.
std::vector<uint32_t> Drawn(const std::vector<uint32_t>& top, Color tint, bool own) {
    Scene scene;
    SceneObject& canvas = scene.CreateObject("canvas");
    canvas.AddComponent<Canvas>();
    auto place = [&](const char* name, std::vector<uint32_t> pixels, Color color) {
        SceneObject& o = scene.CreateObject(name, &canvas);
        o.localPosition = {22, SdlRenderer::kCanvasHeight - 22.0f, 0};
        o.size = {4, 4};
        Image& image = o.AddComponent<Image>();
        image.sprite = std::make_shared<Sprite>(name, 4, 4, std::move(pixels));
        image.color = color;
    };
    place("under", std::vector<uint32_t>(16, 0x80808080), Color{1, 1, 1, 1});
    place("top", top, tint);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
        0, SdlRenderer::kCanvasWidth, SdlRenderer::kCanvasHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    {
        SdlRenderer renderer(sdl, SdlRenderer::Output::Direct, own ? surface : nullptr);
        renderer.Render(scene);
    }
    SDL_DestroyRenderer(sdl);
    std::vector<uint32_t> out;
    for (int y = 20; y < 24; ++y) {
        for (int x = 20; x < 24; ++x)
            out.push_back(
                static_cast<const uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x]);
    }
    SDL_FreeSurface(surface);
    return out;
}

class OpaqueCopy : public testing::TestWithParam<bool> {};

TEST_P(OpaqueCopy, AnOpaquePictureAtItsOwnSizeComesOutAsItIsTintedOrNotAndAFadedOneStillBlends) {
    const bool own = GetParam();
    SdlContext sdl(false);
    ASSERT_TRUE(sdl.ok());
    std::vector<uint32_t> opaque(16);
    for (size_t i = 0; i < opaque.size(); ++i) opaque[i] = 0xff000000u | (0x10305 * (i + 1));
    EXPECT_EQ(Drawn(opaque, Color{1, 1, 1, 1}, own), opaque);
    // A tint multiplies the colours as blending would (full alpha: nothing shows through).
    std::vector<uint32_t> tinted = Drawn(opaque, Color{1, 0, 1, 1}, own);
    for (size_t i = 0; i < tinted.size(); ++i) EXPECT_EQ(tinted[i], opaque[i] & 0xffff00ffu) << i;
    // Faded, the grey beneath shows through.
    std::vector<uint32_t> faded = Drawn(opaque, Color{1, 1, 1, 0.5f}, own);
    for (size_t i = 0; i < faded.size(); ++i) EXPECT_NE(faded[i], opaque[i]) << i;
    // One clear pixel is enough for the picture to blend: the grey shows there.
    std::vector<uint32_t> holed = opaque;
    holed[5] = 0x00000000;
    std::vector<uint32_t> drawn = Drawn(holed, Color{1, 1, 1, 1}, own);
    EXPECT_NE(drawn[5], 0x00000000u);
    EXPECT_EQ(drawn[6], opaque[6]);
}

INSTANTIATE_TEST_SUITE_P(BySdlOrByHand, OpaqueCopy, testing::Bool());

}  // namespace
}  // namespace tw
