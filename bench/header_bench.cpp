// The header and footer bar's cost per frame in the program's whole scene, a stuck game on
// the board: 600 frames of 1/60 s. BM_HeaderAtRest has no header animation running; in
// BM_HeaderAnimated every one runs (slider, suit-change button and replay flashes, the
// replay spin, the bar's arrow, the internet icon, and the header flip, started again
// whenever it ends). The difference is the header's share. Headless without a renderer,
// and Drawn with the software renderer at 540 x 960, which skips a frame that shows
// nothing new: at rest the header costs no drawing, animated it redraws every frame.
// Reports the median and the 99th percentile of the frame's CPU time.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "../tests/support/social_session.h"
#include "game/arrow_control.h"
#include "game/card_scroller_controller.h"
#include "game/engine.h"
#include "platform/app/sdl_context.h"
#include "platform/art/art_book.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/render/sdl_renderer.h"
#include "returning_player.h"
#include "scene/scene_builder.h"
#include "state/facebook_s.h"
#include "state/game_control.h"
#include "state/main_references.h"
#include "windows/header_footer.h"

namespace tw {
namespace {

constexpr float kDt = 1.0f / 60.0f;

struct StuckGame : bench::ReturningPlayer {
    HeaderFooter* bar = nullptr;
    bool animated;
    test::SocialSession session;  // logged in: the season view may be chosen

    StuckGame(bool pixels, bool animate) : ReturningPlayer(pixels, false), animated(animate) {
        bar = scene.FindComponent<HeaderFooter>(true);
        for (int i = 0; i < 240; ++i) scene.Tick(kDt);  // start-up and the first deal
        // Stuck and still: no card left, no move, no hint, no board arrows.
        engine->deckList.clear();
        engine->cardsCanMoveList.clear();
        engine->cards_pulsing = false;
        GameControl::control->move_timer_on = false;
        CardScrollerController& board = *Main_References::control->cardScrollerController;
        board.DisableVisArrows();
        board.visArrowTimerStarted = false;
        board.visArrowFlashTimerStarted = false;
        for (int i = 0; i < 120; ++i) scene.Tick(kDt);  // the stuck game's own flashes start
        if (!animate) {
            bar->replay_animation = false;
            bar->suit_change_flashing = false;
            bar->replay_icon_flashing = false;
            Main_References::control->arrowControlScript->arrow_animation = false;
            for (int i = 0; i < 120; ++i) scene.Tick(kDt);
            return;
        }
        session.Set(scene, true);
        FacebookS::controls->internet_verified = false;
        GameControl::control->gameData.seasonal_active = true;
        bar->internet_timer_on = true;
        bar->sliderFlashing = false;
        engine->combo_count = GameControl::control->gameData.combo_count;
        engine->can_draw = false;
        bar->UpdateMoveCountSlider();
        bar->StartRoutine(bar->StartSuitChangeButtonFlashing());
        bar->StartRoutine(bar->StartReplayIconFlashing());
        bar->ActivateSuitChangeArrow();
        bar->StartSuitChangeArrowAnimation();
        for (int i = 0; i < 330; ++i) scene.Tick(kDt);  // the internet check finds it offline
    }
    void Frame() {
        if (animated && !bar->headerAnimating()) bar->ButtonMedalStats(1 - bar->medalStats);
    }
};

void Report(benchmark::State& state, std::vector<double> all) {
    std::sort(all.begin(), all.end());
    state.counters["p50_us"] = all[all.size() / 2];
    state.counters["p99_us"] = all[all.size() * 99 / 100];
}

std::vector<double> Run(StuckGame& game) {
    std::vector<double> us;
    us.reserve(600);
    for (int i = 0; i < 600; ++i) {
        game.Frame();
        auto t0 = std::chrono::steady_clock::now();
        game.scene.Tick(kDt);
        auto t1 = std::chrono::steady_clock::now();
        us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    return us;
}

void Headless(benchmark::State& state, bool animate) {
    std::vector<double> all;
    for (auto _ : state) {
        state.PauseTiming();
        StuckGame game(false, animate);
        state.ResumeTiming();
        std::vector<double> us = Run(game);
        all.insert(all.end(), us.begin(), us.end());
    }
    Report(state, all);
}

void Drawn(benchmark::State& state, bool animate) {
    SdlContext sdl(false);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* software = SDL_CreateSoftwareRenderer(surface);
    std::vector<double> all;
    {
        SdlRenderer renderer(software);
        for (auto _ : state) {
            state.PauseTiming();
            StuckGame game(true, animate);
            game.scene.SetRenderer(&renderer);
            state.ResumeTiming();
            std::vector<double> us = Run(game);
            all.insert(all.end(), us.begin(), us.end());
            game.scene.SetRenderer(nullptr);
        }
    }
    SDL_DestroyRenderer(software);
    SDL_FreeSurface(surface);
    Report(state, all);
}

void BM_HeaderAtRestHeadless(benchmark::State& state) {
    Headless(state, false);
}
void BM_HeaderAnimatedHeadless(benchmark::State& state) {
    Headless(state, true);
}
void BM_HeaderAtRestDrawn(benchmark::State& state) {
    Drawn(state, false);
}
void BM_HeaderAnimatedDrawn(benchmark::State& state) {
    Drawn(state, true);
}
BENCHMARK(BM_HeaderAtRestHeadless)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_HeaderAnimatedHeadless)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_HeaderAtRestDrawn)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_HeaderAnimatedDrawn)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace tw
