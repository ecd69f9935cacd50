#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "game/arrow_control.h"
#include "game/engine.h"
#include "platform/anim/panel_animator.h"
#include "platform/art/art_book.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/input/pointer_input.h"
#include "platform/ui/canvas.h"
#include "scene/scene_builder.h"
#include "state/facebook_s.h"
#include "state/game_control.h"
#include "state/main_references.h"
#include "windows/main_window.h"

namespace tw {

// The program's scene with the main window, headless, past the first seconds in which
// sounds are muted. Frames run at a fixed 1/60 s.
struct MainWindowFixture : ::testing::Test {
    static constexpr float kDt = 1.0f / 60.0f;

    Scene scene;
    PointerInput input{scene};
    NullAudioBackend* null = nullptr;
    std::unique_ptr<AudioDevice> audio;
    ArtBook art{false};
    MainWindow* window = nullptr;
    Engine* engine = nullptr;
    GameControl* player = nullptr;
    FacebookS* social = nullptr;
    ArrowControl* arrow = nullptr;

    MainWindowFixture() {
        Log::SetEchoToStderr(false);
        scene.random().Seed(90210);
        auto backend = std::make_unique<NullAudioBackend>([this] { return scene.time().time; });
        null = backend.get();
        audio = std::make_unique<AudioDevice>(std::move(backend));
        SceneBuilder builder(scene, art, SceneServices{audio.get(), &input, {}});
        builder.Build();
        // The rules page and the one-time help pages count as shown, so the first game
        // opens no window of its own; tests of those pages clear the keys they need.
        scene.settings().SetInt("IntroRules", 1);
        for (const char* key : Engine::kOneTimeHelpKeys) scene.settings().SetInt(key, 1);
        social = FacebookS::controls;
        Seconds(1.6f);
        // The board's hint arrow, registered at its start.
        arrow = Main_References::control->arrowControlScript;
        window = Main_References::control->mainWindowScript;
        engine = Engine::main;
        // The first game dealt to the player's turn, so no deal sounds in a test.
        for (int i = 0; i < 3600 && !(engine->game_started && engine->can_click &&
                                      !engine->cardsMoving && engine->selectedCard == nullptr);
             ++i) {
            scene.Tick(kDt);
        }
        player = GameControl::control;
    }
    ~MainWindowFixture() override { Log::SetEchoToStderr(true); }

    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s / kDt + 0.5f); ++i) scene.Tick(kDt);
    }
    // Long enough for any move of the window to end.
    void Settle() { Seconds(0.6f); }
    // Steps frames until the condition holds; false when it did not within two seconds.
    bool RunUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 120 && !done(); ++i) scene.Tick(kDt);
        return done();
    }
    // A tap on the element, as the player makes it: press and release a frame apart.
    void Tap(const SceneObject& element) {
        const Vec2 at = element.WorldPosition().xy();
        input.Press(at);
        scene.Tick(kDt);
        input.Release(at);
        scene.Tick(kDt);
    }

    bool Shown(int32_t subWindow) const {
        return window->window_is_active && window->current_window == subWindow &&
               window->m_Window1->isIn() && window->mainCanvas->enabled;
    }
    bool Closed() const {
        return !window->window_is_active && window->window_closed && !window->mainCanvas->enabled;
    }
    // The clip of the newest sound started since `before` sounds had started, or "".
    std::string SoundSince(size_t before) const {
        if (null->startedCount() == before) return "";
        auto playing = null->Playing();
        return playing.empty() ? "" : playing.back().clip;
    }
};

}  // namespace tw
