#include <benchmark/benchmark.h>

#include "platform/core/scene.h"

namespace tw {
namespace {

// A typical small component: some state touched once a frame, and a routine that
// alternates between frame waits and short timed waits.
struct Ticker : Component {
    int updates = 0;
    int resumes = 0;
    void Update() override { ++updates; }
};

Routine Loop(Ticker& t, const WaitSeconds& shortWait) {
    for (;;) {
        co_await NextFrame{};
        ++t.resumes;
        co_await shortWait;
    }
}

void BM_FrameWith1000ObjectsComponentsAndRoutines(benchmark::State& state) {
    Scene scene;
    const WaitSeconds shortWait{0.05f};
    SceneObject& root = scene.CreateObject("root");
    for (int i = 0; i < 1000; ++i) {
        SceneObject& o = scene.CreateObject("o", &root);
        Ticker& t = o.AddComponent<Ticker>();
        t.StartRoutine(Loop(t, shortWait));
    }
    scene.Tick(1.0f / 60);  // start everything
    for (auto _ : state) scene.Tick(1.0f / 60);
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FrameWith1000ObjectsComponentsAndRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tw
