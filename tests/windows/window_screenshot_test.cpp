#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/engine.h"
#include "platform/app/screenshot.h"
#include "platform/app/sdl_context.h"
#include "platform/art/art_book.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "scene/scene_builder.h"
#include "state/main_references.h"
#include "windows/main_window.h"

namespace tw {
namespace {

constexpr float kDt = 1.0f / 60.0f;

struct Rgb {
    int r, g, b;
};

// The colour the PNG holds at a canvas point (y upward, as the scene places things).
Rgb PixelAt(const std::filesystem::path& png, Vec2 at) {
    SDL_Surface* loaded = IMG_Load(png.string().c_str());
    if (loaded == nullptr) return {-1, -1, -1};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) return {-1, -1, -1};
    const int x = static_cast<int>(at.x);
    const int y = rgba->h - 1 - static_cast<int>(at.y);
    const auto* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
    const Rgb rgb{p[0], p[1], p[2]};
    SDL_FreeSurface(rgba);
    return rgb;
}

bool Green(Rgb c) {
    return c.g > c.r + 40 && c.g > c.b + 20;
}
bool Yellow(Rgb c) {
    return c.r > 200 && c.g > 140 && c.b < 120;
}

// Draws a few help pages of the program's scene to PNG files in the build folder, for
// looking at: the rules (33), the animated rule (7), how to play (13), a lost game (6).
TEST(WindowScreenshot, DrawsHelpPages) {
    SdlContext sdl(false);
    ASSERT_TRUE(sdl.ok()) << sdl.error();
    Log::SetEchoToStderr(false);
    Scene scene;
    scene.random().Seed(5);
    ArtBook art(true);
    SceneBuilder builder(scene, art, SceneServices{});
    builder.Build();
    // A returning player, so the game opens no page of its own over the ones drawn here.
    scene.settings().SetInt("IntroRules", 1);
    for (const char* key : Engine::kOneTimeHelpKeys) scene.settings().SetInt(key, 1);
    auto run = [&](float s) {
        for (int i = 0; i < static_cast<int>(s / kDt + 0.5f); ++i) scene.Tick(kDt);
    };
    run(0.2f);
    MainWindow& window = *Main_References::control->mainWindowScript;
    const std::filesystem::path folder = std::filesystem::path(TARNWICK_BINARY).parent_path();
    for (int32_t page : {33, 7, 13, 6, 48}) {
        window.WindowHelp(page);
        run(page == 7 ? 2.4f : page == 13 ? 1.2f : page == 48 ? 1.5f : 0.8f);
        EXPECT_EQ(window.current_help_window, page);
        const std::filesystem::path out = folder / ("help_page_" + std::to_string(page) + ".png");
        LogCapture log;
        ASSERT_TRUE(WriteScreenshot(scene, out.string()));
        // The banner and the OK button in the page's colours: green for the rules pages,
        // yellow for a lost game. Read beside their captions.
        const bool lost = page == 6;
        const Vec3 banner = window.bannerImage->object().WorldPosition();
        const Rgb ribbon = PixelAt(out, {banner.x - 140, banner.y - 6});
        EXPECT_TRUE(lost ? Yellow(ribbon) : Green(ribbon))
            << ribbon.r << "," << ribbon.g << "," << ribbon.b;
        SceneObject& ok = lost ? *window.buttonOkTips->child(0) : window.buttonOkHelp->object();
        const Vec3 at = ok.WorldPosition();
        const Rgb button = PixelAt(out, {at.x - 70, at.y - 6});
        EXPECT_TRUE(lost ? Yellow(button) : Green(button))
            << button.r << "," << button.g << "," << button.b;
        window.ButtonClose();
        run(0.8f);
    }
    Log::SetEchoToStderr(true);
}

}  // namespace
}  // namespace tw
