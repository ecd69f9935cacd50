#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "../platform/data/temp_folder.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/ui/text.h"
#include "state/ad_control.h"
#include "state/facebook_s.h"
#include "state/game_control.h"
#include "state/main_references.h"
#include "windows/header_footer.h"

namespace tw {

constexpr float kFrame = 1.0f / 60.0f;

// One run of the program's player state: the hub, the header bar, the social and advert
// clients and the player state, with its save file in `folder`. Start() runs the first
// frame (the save file is read then).
struct PlayerStateRun {
    Scene scene;
    Main_References* refs;
    HeaderFooter* header;
    FacebookS* social;
    AdControl* ads;
    GameControl* gc;

    explicit PlayerStateRun(const std::filesystem::path& folder) {
        refs = &scene.CreateObject("References").AddComponent<Main_References>();
        // Before the player state, so it is registered when the state refreshes it.
        header = &scene.CreateObject("HeaderFooter").AddComponent<HeaderFooter>();
        // The count label shows what the player state refreshed.
        header->suitChangeCountText = &scene.CreateObject("Count").AddComponent<Text>();
        social = &scene.CreateObject("FacebookS").AddComponent<FacebookS>();
        ads = &scene.CreateObject("AdControl").AddComponent<AdControl>();
        gc = &scene.CreateObject("GameControl").AddComponent<GameControl>();
        gc->dataFolder = folder;
    }
    void Start() { scene.Tick(kFrame); }
    ManualClock& clock() { return static_cast<ManualClock&>(scene.clock()); }
};

struct PlayerStateTest : ::testing::Test {
    PlayerStateTest() { Log::SetEchoToStderr(false); }
    ~PlayerStateTest() override { Log::SetEchoToStderr(true); }

    // Ends the current run (if any) and starts a new one on the same folder.
    PlayerStateRun& Run() {
        run.reset();
        run = std::make_unique<PlayerStateRun>(folder.path());
        run->Start();
        return *run;
    }
    std::filesystem::path SaveFile() const { return folder / GameControl::kSaveFileName; }

    testing::TempFolder folder;
    LogCapture log;
    std::unique_ptr<PlayerStateRun> run;
};

}  // namespace tw
