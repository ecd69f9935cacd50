// The program's whole board scene while a game is dealt and played: 600 frames of 1/60 s
// in which the pointer makes the first legal move whenever the board is at rest. Reports
// the median and the 99th percentile of the frame's CPU time: BM_BoardHeadless without a
// renderer, BM_BoardDrawn with the software renderer at 540 x 960 drawing every frame.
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
#include "scene/scene_builder.h"

namespace tw {
namespace {

constexpr float kDt = 1.0f / 60.0f;

struct Board {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "tarnwick-board-bench";
    Scene scene;
    PointerInput input{scene};
    ArtBook art;
    Engine* engine = nullptr;
    int step = 0;  // of the gesture under way

    explicit Board(bool pixels) : art(pixels) {
        Log::SetEchoToStderr(false);
        std::filesystem::create_directories(folder);
        scene.random().Seed(18);
        SceneBuilder(scene, art, SceneServices{nullptr, &input, folder}).Build();
        // A returning player: no rules or one-time pages over the board.
        scene.settings().SetInt("IntroRules", 1);
        for (const char* key : Engine::kOneTimeHelpKeys) scene.settings().SetInt(key, 1);
        engine = Engine::main;
        for (int i = 0; i < 240; ++i) scene.Tick(kDt);  // start-up and the trophy slots
    }
    ~Board() {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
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

void BM_BoardDrawn(benchmark::State& state) {
    SdlContext sdl(false);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* software = SDL_CreateSoftwareRenderer(surface);
    std::vector<double> all;
    {
        SdlRenderer renderer(software);
        for (auto _ : state) {
            state.PauseTiming();
            Board board(true);
            board.scene.SetRenderer(&renderer);
            state.ResumeTiming();
            std::vector<double> us;
            for (int i = 0; i < 600; ++i) {
                board.Play();
                renderer.RequestRedraw();
                auto t0 = std::chrono::steady_clock::now();
                board.scene.Tick(kDt);
                auto t1 = std::chrono::steady_clock::now();
                us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
            }
            all.insert(all.end(), us.begin(), us.end());
            board.scene.SetRenderer(nullptr);
        }
    }
    SDL_DestroyRenderer(software);
    SDL_FreeSurface(surface);
    Report(state, all);
}
BENCHMARK(BM_BoardDrawn)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace tw
