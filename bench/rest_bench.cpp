// A frame in which nothing changes: the program's full scene as a new player finds it,
// the first rules page open and still, built by the program's own builder.
// BM_SceneAtRestHeadless steps it with no renderer; BM_WindowFrameAtRest runs it in a
// real window on SDL's dummy video driver (software drawing, events polled), one frame
// of the window's loop per iteration: back to back, or each after a frame's sleep.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "../tests/platform/data/temp_folder.h"
#include "platform/app/sdl_context.h"
#include "platform/app/window.h"
#include "platform/art/art_book.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/input/pointer_input.h"
#include "scene/scene_builder.h"

namespace tw {
namespace {

constexpr float kDt = 1.0f / 60.0f;
// Long enough for the start-up panels and the first page to come in and settle.
constexpr int kSettleFrames = 600;

struct NewPlayer {
    testing::TempFolder folder;
    ManualClock* manual = nullptr;  // headless: advanced with every frame
    Scene scene;
    PointerInput input{scene};
    ArtBook art;

    // Headless with a manual clock and no pixels; in the window with real time and pixels.
    explicit NewPlayer(bool window)
        : scene(window ? std::unique_ptr<Clock>(std::make_unique<SteadyClock>()) : Manual()),
          art(window) {
        Log::SetEchoToStderr(false);
        scene.random().Seed(7);
        SceneBuilder(scene, art, SceneServices{nullptr, &input, folder.path()}).Build();
    }
    void Tick() {
        manual->Advance(kDt);
        scene.Tick(kDt);
    }

  private:
    std::unique_ptr<Clock> Manual() {
        auto clock = std::make_unique<ManualClock>();
        manual = clock.get();
        return clock;
    }
};

void BM_SceneAtRestHeadless(benchmark::State& state) {
    NewPlayer player(false);
    for (int i = 0; i < kSettleFrames; ++i) player.Tick();
    for (auto _ : state) player.Tick();
    state.counters["components"] = static_cast<double>(player.scene.componentCount());
}
BENCHMARK(BM_SceneAtRestHeadless)->Unit(benchmark::kMicrosecond);

// `paced`: a frame's length of sleep before each frame (not timed), as the window runs:
// what the frame costs with the caches gone cold, which is what a battery pays.
void BM_WindowFrameAtRest(benchmark::State& state) {
    const bool paced = state.range(0) >= 1;
    const bool empty = state.range(0) == 2;  // paced, but no frame: what the pause costs
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    SdlContext sdl(true);
    if (!sdl.ok()) {
        state.SkipWithError(sdl.error().c_str());
        return;
    }
    NewPlayer player(true);
    {
        Window window;
        if (!window.Open("Tarnwick")) {
            state.SkipWithError("no window");
            return;
        }
        window.pointerSink = &player.input;
        player.scene.time().targetFrameRate = 0;  // unpaced: one frame per call
        window.Run(player.scene, kSettleFrames, kDt);
        const uint64_t resumes = player.scene.routines().resumeCount();
        const uint64_t tree = player.scene.treeGeneration();
        for (auto _ : state) {
            if (paced) {
                state.PauseTiming();
                std::this_thread::sleep_for(std::chrono::microseconds(16667));
                state.ResumeTiming();
            }
            if (!empty) window.Run(player.scene, 1, kDt);
        }
        state.counters["components"] = static_cast<double>(player.scene.componentCount());
        state.counters["updating"] = static_cast<double>(player.scene.updatingCount());
        state.counters["resumes"] =
            static_cast<double>(player.scene.routines().resumeCount() - resumes);
        state.counters["tree"] = static_cast<double>(player.scene.treeGeneration() - tree);
    }
}
BENCHMARK(BM_WindowFrameAtRest)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WindowFrameAtRest)->Arg(1)->Iterations(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WindowFrameAtRest)->Arg(2)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tw
