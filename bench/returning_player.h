#pragma once

// The program's scene as a returning player finds it, for the benchmarks: built by the
// program's own builder in a fresh folder (removed afterwards), with a fixed seed, the log
// quiet, and the rules and one-time pages already seen. No frame has run yet.

#include "../tests/platform/data/temp_folder.h"
#include "game/engine.h"
#include "platform/art/art_book.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/input/pointer_input.h"
#include "scene/scene_builder.h"

namespace tw::bench {

struct ReturningPlayer {
    testing::TempFolder folder;
    Scene scene;
    PointerInput input{scene};
    ArtBook art;
    Engine* engine = nullptr;

    // `pointer`: the scene takes the pointer input (unused by benchmarks that only watch).
    explicit ReturningPlayer(bool pixels, bool pointer = true) : art(pixels) {
        Log::SetEchoToStderr(false);
        scene.random().Seed(18);
        SceneBuilder(scene, art, SceneServices{nullptr, pointer ? &input : nullptr, folder.path()})
            .Build();
        scene.settings().SetInt("IntroRules", 1);
        for (const char* key : Engine::kOneTimeHelpKeys) scene.settings().SetInt(key, 1);
        engine = Engine::main;
    }
};

}  // namespace tw::bench
