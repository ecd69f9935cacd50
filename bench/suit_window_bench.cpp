// The suit-change window's flip in the program's whole scene: a stuck row is laid, a card
// picked and a suit chosen, then the frames of the two half-turns (1 s at 1/60 s) are
// timed. Reports the median and the 99th percentile of the frame's CPU time:
// BM_SuitFlipHeadless without a renderer, BM_SuitFlipDrawn with the software renderer at
// 540 x 960 drawing every frame.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <utility>
#include <vector>

#include "game/card_scroller_controller.h"
#include "game/engine.h"
#include "game/mouse_detect.h"
#include "platform/app/sdl_context.h"
#include "platform/art/art_book.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/input/pointer_input.h"
#include "platform/render/sdl_renderer.h"
#include "platform/ui/button.h"
#include "returning_player.h"
#include "scene/scene_builder.h"
#include "state/main_references.h"
#include "windows/main_window.h"
#include "windows/window_suit.h"

namespace tw {
namespace {

constexpr float kDt = 1.0f / 60.0f;

struct SuitFlip : bench::ReturningPlayer {
    explicit SuitFlip(bool pixels) : ReturningPlayer(pixels) {
        for (int i = 0; i < 3600 && !(engine->game_started && engine->can_click); ++i)
            scene.Tick(kDt);
        // A stuck row: no two piles one or three apart share a suit or a rank.
        const std::pair<int32_t, int32_t> row[] = {{2, 1}, {5, 2}, {9, 3}, {12, 2}, {7, 1}, {4, 4}};
        engine->cardsList.clear();
        for (auto [rank, suit] : row) {
            auto card = std::make_shared<PlayingCard>();
            card->rank = rank;
            card->suit = suit;
            engine->cardsList.push_back(card);
        }
        engine->deckList.clear();
        engine->deck_count = 0;
        engine->RenumberPositions();
        engine->AssignSprites();
        CardScrollerController& board = *Main_References::control->cardScrollerController;
        board.SetData();
        while (board._data.size() * 3 < engine->cardsList.size()) board.AddCellView();
        engine->FindLegalMoves();
        engine->UpdateCellViews(0);
        scene.Tick(kDt);
    }
    void Tap(const SceneObject& o) {
        const Vec3 at = o.WorldPosition();
        input.Press({at.x, at.y});
        scene.Tick(kDt);
        input.Release({at.x, at.y});
        scene.Tick(kDt);
    }
    // Enters the mode, picks the leftmost card and lets it fly in; then chooses spades.
    void StartFlip() {
        Main_References::control->mainWindowScript->ButtonSuitChange();
        Tap(engine->cardsList[0]->mouseDetect->object());
        for (int i = 0; i < 60; ++i) scene.Tick(kDt);
        WindowSuit& suit = *Main_References::control->windowSuitScript;
        Tap(suit.buttonSuit[1]->object());
    }
};

void Report(benchmark::State& state, std::vector<double> all) {
    std::sort(all.begin(), all.end());
    state.counters["p50_us"] = all[all.size() / 2];
    state.counters["p99_us"] = all[all.size() * 99 / 100];
    state.counters["max_us"] = all.back();
}

// The frames of the flip; with a renderer, each one drawn.
std::vector<double> TimeFlip(SuitFlip& flip, SdlRenderer* renderer) {
    std::vector<double> us;
    for (int i = 0; i < 60; ++i) {
        if (renderer != nullptr) renderer->RequestRedraw();
        auto t0 = std::chrono::steady_clock::now();
        flip.scene.Tick(kDt);
        auto t1 = std::chrono::steady_clock::now();
        us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    return us;
}

void BM_SuitFlipHeadless(benchmark::State& state) {
    std::vector<double> all;
    for (auto _ : state) {
        state.PauseTiming();
        SuitFlip flip(false);
        flip.StartFlip();
        state.ResumeTiming();
        std::vector<double> us = TimeFlip(flip, nullptr);
        all.insert(all.end(), us.begin(), us.end());
    }
    Report(state, all);
}
BENCHMARK(BM_SuitFlipHeadless)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_SuitFlipDrawn(benchmark::State& state) {
    SdlContext sdl(false);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* software = SDL_CreateSoftwareRenderer(surface);
    std::vector<double> all;
    {
        SdlRenderer renderer(software);
        for (auto _ : state) {
            state.PauseTiming();
            SuitFlip flip(true);
            flip.StartFlip();
            flip.scene.SetRenderer(&renderer);
            state.ResumeTiming();
            std::vector<double> us = TimeFlip(flip, &renderer);
            all.insert(all.end(), us.begin(), us.end());
            flip.scene.SetRenderer(nullptr);
        }
    }
    SDL_DestroyRenderer(software);
    SDL_FreeSurface(surface);
    Report(state, all);
}
BENCHMARK(BM_SuitFlipDrawn)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace tw
