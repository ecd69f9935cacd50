// A whole game through the engine's flow, headless at 60 frames a second of game time,
// with every routine at the default animation speed: from launch (the start-up wait and
// the trophy-slot growth) through the deals, moves and the suit change to the result.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "game/engine.h"
#include "platform/art/art_book.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "scene/scene_builder.h"

namespace tw {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Plays one seeded game; returns the frames it took.
int64_t PlayOneGame(uint64_t seed) {
    Scene scene;
    scene.random().Seed(seed);
    // The rules page and the one-time help pages count as shown: no window interrupts.
    scene.settings().SetInt("IntroRules", 1);
    for (const char* key : Engine::kOneTimeHelpKeys) scene.settings().SetInt(key, 1);
    // The program's scene, without pictures, sound or a save folder (kept in memory).
    const ArtBook art(false);
    SceneBuilder(scene, art, SceneServices{}).Build();
    Engine& e = *Engine::main;

    int64_t frames = 0;
    bool started = false;
    bool changed = false;
    while (frames < 60 * 60 * 10) {
        scene.Tick(kFrame);
        ++frames;
        started = started || e.game_started;
        if (started && !e.game_started) break;
        const bool idle = e.can_click && !e.cardsMoving && e.selectedCard == nullptr;
        if (!started || !idle) continue;
        if (!e.cardsCanMoveList.empty()) {
            const CardRef& mover = e.cardsCanMoveList.front();
            e.selectedCard = mover;
            e.targetCard = mover->legalTargets.front();
            e.StartRoutine(e.ConfirmPlay());
        } else if (!changed && e.deckList.empty()) {
            // The first suit change that opens a move, as the suit window makes it.
            changed = true;
            for (const CardRef& card : e.cardsList) {
                for (int32_t s = 1; s <= 4 && !e.already_changed; ++s) {
                    if (s == card->suit || !e.HasPossibleMoves(*card, s)) continue;
                    card->suit = s;
                    e.already_changed = true;
                    e.BuildTopRowList();
                    e.RefreshAfterSuitChange();
                }
            }
            if (!e.already_changed) e.StartRoutine(e.CallButtonStart());
        }
    }
    return frames;
}

void BM_WholeGameAt60Fps(benchmark::State& state) {
    Log::SetEchoToStderr(false);
    uint64_t seed = 1;
    int64_t frames = 0;
    int64_t games = 0;
    for (auto _ : state) {
        frames += PlayOneGame(seed++);
        ++games;
    }
    state.counters["frames_per_game"] =
        benchmark::Counter(static_cast<double>(frames) / static_cast<double>(games));
    state.counters["cpu_per_frame"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Log::SetEchoToStderr(true);
}
BENCHMARK(BM_WholeGameAt60Fps)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tw

BENCHMARK_MAIN();
