#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "main_window_fixture.h"
#include "platform/app/screenshot.h"
#include "platform/app/sdl_context.h"
#include "platform/input/pointer_input.h"
#include "platform/ui/button.h"
#include "windows/header_footer.h"

namespace tw {

// The main window's fixture with injected pointer input, for the pages whose controls
// are pressed as the player presses them.
struct WindowPagesFixture : MainWindowFixture {
    PointerInput input{scene};

    // A press and release on the object's centre, a frame each.
    void Tap(const SceneObject& o) {
        const Vec3 p = o.WorldPosition();
        input.Press({p.x, p.y});
        scene.Tick(kDt);
        input.Release({p.x, p.y});
        scene.Tick(kDt);
    }
    // The first object of that name under sub-window n.
    SceneObject& Control(int32_t subWindow, std::string_view name) const {
        SceneObject* found = Find(window->subWindows.at(static_cast<size_t>(subWindow - 1)), name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    // Opens the menu with the footer's menu button.
    void OpenMenu() {
        Tap(Main_References::control->headerFooterScript->buttonMenu->object());
        Seconds(1.2f);
        ASSERT_TRUE(Shown(7));
    }
    void CloseAll() {
        window->ButtonClose();
        Seconds(1.0f);
        ASSERT_TRUE(Closed());
    }

  private:
    static SceneObject* Find(SceneObject* o, std::string_view name) {
        if (o == nullptr) return nullptr;
        if (o->name == name) return o;
        for (size_t i = 0; i < o->childCount(); ++i) {
            if (SceneObject* f = Find(o->child(i), name)) return f;
        }
        return nullptr;
    }
};

// The program's scene drawn with pixels, for pictures written to the build folder: a
// returning player at the first game's turn.
struct DrawnScene {
    SdlContext sdl{false};
    Scene scene;
    ArtBook art{true};

    explicit DrawnScene(const std::filesystem::path& folder = {}) {
        Log::SetEchoToStderr(false);
        scene.random().Seed(7);
        SceneBuilder(scene, art, SceneServices{nullptr, nullptr, folder}).Build();
        scene.settings().SetInt("IntroRules", 1);
        for (const char* key : Engine::kOneTimeHelpKeys) scene.settings().SetInt(key, 1);
        Engine& engine = *Engine::main;
        for (int i = 0; i < 3600 && !(engine.game_started && engine.can_click); ++i) Run(0);
    }
    ~DrawnScene() { Log::SetEchoToStderr(true); }
    // At least one frame of 1/60 s.
    void Run(float seconds) {
        const int frames = std::max(1, static_cast<int>(seconds * 60 + 0.5f));
        for (int i = 0; i < frames; ++i) scene.Tick(1.0f / 60);
    }
    bool Shot(const std::string& name) {
        const auto out = std::filesystem::path(TARNWICK_BINARY).parent_path() / (name + ".png");
        return WriteScreenshot(scene, out.string());
    }
};

}  // namespace tw
