#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/engine.h"
#include "platform/app/screenshot.h"
#include "platform/app/sdl_context.h"
#include "platform/art/art_book.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "scene/scene_builder.h"
#include "state/main_references.h"
#include "windows/main_window.h"

namespace tw {
namespace {

constexpr float kDt = 1.0f / 60.0f;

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
        EXPECT_TRUE(std::filesystem::exists(out));
        window.ButtonClose();
        run(0.8f);
    }
    Log::SetEchoToStderr(true);
}

}  // namespace
}  // namespace tw
