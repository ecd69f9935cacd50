#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "../tests/platform/data/temp_folder.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "state/game_control.h"

namespace tw {
namespace {

// One whole save as the game makes it after every change: build the record, write the
// stream to a temporary file, flush it to disk, rename it over the old file.
void BM_Save(benchmark::State& state) {
    Log::SetEchoToStderr(false);
    // A fresh folder for the save file, removed afterwards. (Here /tmp is on the same disk
    // as the data folder, so the flush to disk is really measured.)
    testing::TempFolder folder;
    Scene scene;
    GameControl& gc = scene.CreateObject("GameControl").AddComponent<GameControl>();
    gc.dataFolder = folder.path();
    scene.Tick(1.0f / 60);  // the first start writes the file
    for (int64_t i = 0; i < state.range(0); ++i) {
        auto t = std::make_shared<TrophyInfo>();
        t->type = 1 + static_cast<int32_t>(i % 2);
        t->dateTime = "2024-01-02 03:04:05";
        t->rank = 120;
        t->total_players = 4000;
        t->season = 3;
        t->edition = static_cast<int32_t>(i);
        gc.trophyList.push_back(t);
    }
    for (auto _ : state) {
        gc.games_played += 1;
        gc.Save(false);
    }
    state.counters["trophies"] = static_cast<double>(state.range(0));
    Log::SetEchoToStderr(true);
}
BENCHMARK(BM_Save)->Arg(0)->Arg(50)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tw
