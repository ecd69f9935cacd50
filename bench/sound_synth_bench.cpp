#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>

#include "allocation_count.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/audio/sdl_mixer_backend.h"
#include "platform/core/scene.h"
#include "platform/core/task_group.h"
#include "state/sound/clip_making.h"
#include "state/sound/music_loop.h"
#include "state/sound/sound_bank.h"
#include "state/sound_controller.h"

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

// The music alone in `range(0)` ranges, one job each on as many worker threads (a
// TaskGroup, started and joined inside the timing), then the echo; the wall clock's time.
void BM_SynthesizeMusicInRanges(benchmark::State& state) {
    const auto ranges = static_cast<int>(state.range(0));
    for (auto _ : state) {
        sound_recipe::MusicLoop loop(ranges);
        {
            TaskGroup jobs(ranges);
            for (int r = 0; r < ranges; ++r) jobs.Run([&loop, r] { loop.Render(r); });
            jobs.Wait();
        }
        benchmark::DoNotOptimize(loop.Finish().data());
    }
}
BENCHMARK(BM_SynthesizeMusicInRanges)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Every clip as the controller plays it, one after another on this thread, as the
// builder makes them when the program has not started them early.
void BM_MakeAllClips(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(SoundBank::MakeAllClips().data());
}
BENCHMARK(BM_MakeAllClips)->Unit(benchmark::kMillisecond);

// The same on `range(0)` worker threads (the program's ClipMaking), started and joined
// inside the timing; the time is the wall clock's.
void BM_MakeAllClipsInParallel(benchmark::State& state) {
    const auto workers = static_cast<int>(state.range(0));
    for (auto _ : state) {
        ClipMaking making(workers);
        benchmark::DoNotOptimize(making.Take().data());
    }
}
BENCHMARK(BM_MakeAllClipsInParallel)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// A sound controller whose pool of six sources is full: the music and four long
// effects play; the sixth source is free (range 0: it plays the effect and is stopped
// again) or busy too (range 1: the effect is dropped).
// `makeBackend` makes the backend for the scene; the clips have `rate` and last `seconds`.
void PlayEffectWithFullPool(
    benchmark::State& state,
    const std::function<std::unique_ptr<AudioBackend>(const Scene&)>& makeBackend, int rate,
    int seconds) {
    const bool dropped = state.range(0) == 1;
    Scene scene;
    AudioDevice device(makeBackend(scene));
    auto clip = [rate, seconds](const char* name) {
        return std::make_shared<AudioClip>(
            name, rate, 1, std::vector<int16_t>(static_cast<size_t>(rate * seconds)));
    };
    SoundController& sound = scene.CreateObject("sound").AddComponent<SoundController>();
    sound.device = &device;
    sound.m_Music = clip("music");
    sound.m_MovePile = clip("long");
    sound.m_DealCard = clip("deal");
    for (int i = 0; i < 100; ++i) scene.Tick(1.0f / 60);  // past the silent start
    for (int i = 0; i < (dropped ? 5 : 4); ++i) sound.Play_MovePile();
    std::vector<AudioSource*> sources = sound.Sources();
    AudioSource* free = sources.back();
    sound.Play_DealCard();  // the first play warms up
    if (!dropped) free->Stop();
    const size_t before = bench::allocations.load();
    for (auto _ : state) {
        sound.Play_DealCard();
        if (!dropped) free->Stop();
    }
    size_t made = bench::allocations.load() - before;
    state.counters["allocations/play"] =
        static_cast<double>(made) / static_cast<double>(std::max<int64_t>(1, state.iterations()));
}

// Headless, on the null backend.
void BM_PlayEffectWithFullPool(benchmark::State& state) {
    NullAudioBackend* null = nullptr;
    PlayEffectWithFullPool(
        state,
        [&null](const Scene& scene) {
            auto backend =
                std::make_unique<NullAudioBackend>([&scene] { return scene.time().time; });
            null = backend.get();
            return backend;
        },
        22050, 600);
    state.counters["voices started"] =
        null != nullptr ? static_cast<double>(null->startedCount()) : 0.0;
}
BENCHMARK(BM_PlayEffectWithFullPool)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

// Through SDL_mixer on its dummy driver (no sound card needed), with clips in the device's
// format, which play from their own samples.
void BM_PlayEffectWithFullPoolOnTheMixer(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::unique_ptr<SdlMixerBackend> mixer = SdlMixerBackend::Open();
    if (!mixer) {
        state.SkipWithError("no SDL audio driver");
        return;
    }
    PlayEffectWithFullPool(
        state, [&mixer](const Scene&) { return std::move(mixer); }, SdlMixerBackend::kRate,
        60);  // the mixer plays in real time: a minute outlasts the benchmark
}
BENCHMARK(BM_PlayEffectWithFullPoolOnTheMixer)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace tw
