#include <benchmark/benchmark.h>

#include "state/sound/sound_bank.h"

namespace tw {
namespace {

// Everything the game synthesises at start-up: the music loop and every effect.
void BM_SynthesizeAllClips(benchmark::State& state) {
    size_t samples = 0;
    for (auto _ : state) {
        std::vector<SynthClip> clips = SoundBank::MakeAll();
        benchmark::DoNotOptimize(clips.data());
        samples = 0;
        for (const SynthClip& c : clips) samples += c.samples.size();
    }
    state.counters["samples"] = static_cast<double>(samples);
}
BENCHMARK(BM_SynthesizeAllClips)->Unit(benchmark::kMillisecond);

// The music alone, the bulk of the work.
void BM_SynthesizeMusic(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(SoundBank::Make("m_Music"));
}
BENCHMARK(BM_SynthesizeMusic)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tw
