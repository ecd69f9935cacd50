// A whole game through the engine's flow, headless at 60 frames a second of game time,
// with every routine at the default animation speed: from launch (the start-up wait and
// the trophy-slot growth) through the deals, moves and the suit change to the result.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "game/arrow_control.h"
#include "game/card_scroller_cell_view.h"
#include "game/card_scroller_controller.h"
#include "game/deal_card.h"
#include "game/engine.h"
#include "game/ghost_card.h"
#include "game/mouse_card.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "state/ad_control.h"
#include "state/facebook_s.h"
#include "state/game_control.h"
#include "state/internet_retry.h"
#include "state/main_references.h"
#include "state/move_control.h"
#include "state/sound_controller.h"
#include "state/web_control.h"
#include "windows/header_footer.h"
#include "windows/main_window.h"
#include "windows/trophy_anim.h"

namespace tw {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Plays one seeded game; returns the frames it took.
int64_t PlayOneGame(uint64_t seed) {
    Scene scene;
    scene.random().Seed(seed);
    scene.settings().SetInt("IntroRules", 1);
    Main_References& refs = scene.CreateObject("References").AddComponent<Main_References>();
    scene.CreateObject("HeaderFooter").AddComponent<HeaderFooter>();
    scene.CreateObject("FacebookS").AddComponent<FacebookS>();
    scene.CreateObject("AdControl").AddComponent<AdControl>();
    scene.CreateObject("WebControl").AddComponent<WebControl>();
    scene.CreateObject("GameControl").AddComponent<GameControl>();  // kept in memory
    scene.CreateObject("SoundController").AddComponent<SoundController>();
    scene.CreateObject("MoveControl").AddComponent<MoveControl>();
    scene.CreateObject("MainWindow").AddComponent<MainWindow>();
    SceneObject& board = scene.CreateObject("Board");
    board.AddComponent<CardScrollerController>();
    scene.CreateObject("Row", &board).AddComponent<CardScrollerCellView>();
    scene.CreateObject("DealCard").AddComponent<DealCard>();
    refs.mouseCardScript = &scene.CreateObject("MouseCard").AddComponent<MouseCard>();
    scene.CreateObject("GhostCard").AddComponent<GhostCard>();
    refs.arrowControlScript = &scene.CreateObject("ArrowControl").AddComponent<ArrowControl>();
    scene.CreateObject("InternetRetry").AddComponent<InternetRetry>();
    TrophyAnim& trophy = scene.CreateObject("TrophyAnim").AddComponent<TrophyAnim>();
    Engine& e = scene.CreateObject("Engine").AddComponent<Engine>();
    e.trophyAnim = &trophy;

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
