// The program's whole board scene while a game is dealt and played: 600 frames of 1/60 s
// in which the pointer makes the first legal move whenever the board is at rest. Reports
// the median and the 99th percentile of the frame's CPU time: BM_BoardHeadless without a
// renderer, BM_BoardDrawn with the software renderer at 540 x 960 drawing every frame
// whole, BM_BoardDrawnInParts drawing only what changed (as the window does).
// BM_IdleHint/0 and /1: the board left alone with the hint pulses, drawn whole and in parts.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "game/engine.h"
#include "game/mouse_detect.h"
#include "platform/app/sdl_context.h"
#include "platform/art/art_book.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/input/pointer_input.h"
#include "platform/list/list_view.h"
#include "platform/render/sdl_renderer.h"
#include "returning_player.h"
#include "scene/scene_builder.h"

namespace tw {
namespace {

constexpr float kDt = 1.0f / 60.0f;

struct Board : bench::ReturningPlayer {
    int step = 0;  // of the gesture under way

    explicit Board(bool pixels) : ReturningPlayer(pixels) {
        for (int i = 0; i < 240; ++i) scene.Tick(kDt);  // start-up and the trophy slots
    }
    // At rest, the first movable pile is dragged onto its target over a few frames.
    void Play() {
        const bool rest = engine->can_click && !engine->pointer_down && !engine->cardsMoving &&
                          engine->scrollRect->scrollingEnabled;
        if (step == 0 && (!rest || engine->cardsCanMoveList.empty())) return;
        const CardRef& mover =
            engine->cardsCanMoveList.empty() ? CardRef{} : engine->cardsCanMoveList.front();
        if (step == 0) {
            if (mover->mouseDetect == nullptr) return;
            from = mover->mouseDetect->object().WorldPosition().xy();
            const CardRef& target = mover->legalTargets.front();
            if (target->mouseDetect == nullptr) return;
            to = target->mouseDetect->object().WorldPosition().xy();
            input.Press(from);
        } else if (step < 5) {
            input.Move(from + (to - from) * (static_cast<float>(step) / 4));
        } else {
            input.Release(to);
        }
        step = (step + 1) % 6;
    }
    // 600 frames; the CPU time of each.
    std::vector<double> Run() {
        std::vector<double> us;
        us.reserve(600);
        for (int i = 0; i < 600; ++i) {
            Play();
            auto t0 = std::chrono::steady_clock::now();
            scene.Tick(kDt);
            auto t1 = std::chrono::steady_clock::now();
            us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        }
        return us;
    }
    Vec2 from, to;
};

void Report(benchmark::State& state, std::vector<double> all) {
    std::sort(all.begin(), all.end());
    state.counters["p50_us"] = all[all.size() / 2];
    state.counters["p99_us"] = all[all.size() * 99 / 100];
    state.counters["max_us"] = all.back();
}

void BM_BoardHeadless(benchmark::State& state) {
    std::vector<double> all;
    for (auto _ : state) {
        state.PauseTiming();
        Board board(false);
        state.ResumeTiming();
        std::vector<double> us = board.Run();
        all.insert(all.end(), us.begin(), us.end());
    }
    Report(state, all);
}
BENCHMARK(BM_BoardHeadless)->Unit(benchmark::kMillisecond)->Iterations(5);

// The software renderer on a canvas surface, as the window draws without a GPU.
struct Canvas {
    SdlContext sdl{false};
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* software = SDL_CreateSoftwareRenderer(surface);
    ~Canvas() {
        SDL_DestroyRenderer(software);
        SDL_FreeSurface(surface);
    }
};

// 600 frames of play, drawn whole every frame or only in the parts that changed.
void BoardDrawn(benchmark::State& state, bool whole) {
    Canvas canvas;
    std::vector<double> all;
    int drawn = 0;
    {
        SdlRenderer renderer(canvas.software, SdlRenderer::Output::Direct, canvas.surface);
        renderer.SetPartialRedraw(!whole);
        for (auto _ : state) {
            state.PauseTiming();
            Board board(true);
            board.scene.SetRenderer(&renderer);
            state.ResumeTiming();
            std::vector<double> us;
            for (int i = 0; i < 600; ++i) {
                board.Play();
                if (whole) renderer.RequestRedraw();
                auto t0 = std::chrono::steady_clock::now();
                board.scene.Tick(kDt);
                auto t1 = std::chrono::steady_clock::now();
                us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
            }
            all.insert(all.end(), us.begin(), us.end());
            board.scene.SetRenderer(nullptr);
        }
        drawn = renderer.framesDrawn();
    }
    Report(state, all);
    state.counters["frames_drawn"] = drawn;
}
void BM_BoardDrawn(benchmark::State& state) {
    BoardDrawn(state, true);
}
BENCHMARK(BM_BoardDrawn)->Unit(benchmark::kMillisecond)->Iterations(3);
void BM_BoardDrawnInParts(benchmark::State& state) {
    BoardDrawn(state, false);
}
BENCHMARK(BM_BoardDrawnInParts)->Unit(benchmark::kMillisecond)->Iterations(3);

// The board at rest and left alone until the hint pulses run; then each iteration is one
// frame of the pulses, drawn whole (0) or in parts (1).
void BM_IdleHint(benchmark::State& state) {
    const bool parts = state.range(0) == 1;
    Canvas canvas;
    Board board(true);
    SdlRenderer renderer(canvas.software, SdlRenderer::Output::Direct, canvas.surface);
    renderer.SetPartialRedraw(parts);
    board.scene.SetRenderer(&renderer);
    for (int i = 0; i < 600 && !board.engine->cards_pulsing; ++i) board.scene.Tick(kDt);
    int64_t area = 0;
    for (auto _ : state) {
        board.scene.Tick(kDt);
        for (const PixelBox& b : renderer.drawnBoxes()) area += b.Area();
    }
    state.counters["pulsing"] = board.engine->cards_pulsing ? 1 : 0;
    state.counters["drawn_px/frame"] = benchmark::Counter(
        static_cast<double>(area) / static_cast<double>(std::max<int64_t>(1, state.iterations())));
    board.scene.SetRenderer(nullptr);
}
BENCHMARK(BM_IdleHint)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tw
