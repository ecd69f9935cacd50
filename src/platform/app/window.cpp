#include "platform/app/window.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/render/sdl_renderer.h"

namespace tw {

Window::Window() = default;

Window::~Window() {
    renderer_.reset();
    if (sdlRenderer_ != nullptr) SDL_DestroyRenderer(sdlRenderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
}

bool Window::Open(const char* title) {
    window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               SdlRenderer::kCanvasWidth, SdlRenderer::kCanvasHeight,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) {
        Log::Error(std::string("cannot open the window: ") + SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(window_, SdlRenderer::kCanvasWidth / 3,
                             SdlRenderer::kCanvasHeight / 3);
    sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (sdlRenderer_ == nullptr)
        sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (sdlRenderer_ == nullptr) {
        Log::Error(std::string("cannot draw in the window: ") + SDL_GetError());
        return false;
    }
    renderer_ = std::make_unique<SdlRenderer>(sdlRenderer_);
    return true;
}

void Window::Handle(const SDL_Event& e, Scene& scene, bool& quit) {
    auto toCanvas = [](int x, int y) {
        // With a logical size set, SDL reports mouse positions in canvas pixels (y down).
        return Vec2{static_cast<float>(x), static_cast<float>(SdlRenderer::kCanvasHeight - y)};
    };
    switch (e.type) {
        case SDL_QUIT:
            quit = true;
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    if (!hidden_) {
                        hidden_ = true;
                        scene.Pause();
                    }
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    if (hidden_) {
                        hidden_ = false;
                        scene.Resume();
                    }
                    renderer_->RequestRedraw();
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    renderer_->RequestRedraw();
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && pointerSink != nullptr) {
                pointerSink->Push({e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Type::Down
                                                                 : PointerEvent::Type::Up,
                                   toCanvas(e.button.x, e.button.y)});
            }
            break;
        case SDL_MOUSEMOTION:
            if (pointerSink != nullptr) {
                pointerSink->Push({PointerEvent::Type::Move, toCanvas(e.motion.x, e.motion.y)});
            }
            break;
        default:
            break;
    }
}

void Window::Run(Scene& scene, std::optional<int64_t> frames, std::optional<float> fixedDt) {
    using Clock = std::chrono::steady_clock;
    scene.SetRenderer(renderer_.get());
    auto last = Clock::now();
    bool quit = false;
    bool firstShown = false;
    for (int64_t i = 0; !quit && (!frames || i < *frames);) {
        SDL_Event e;
        if (hidden_) {
            // Paused: no frames, and no busy waiting either.
            if (SDL_WaitEventTimeout(&e, 250) != 0) Handle(e, scene, quit);
            last = Clock::now();
            continue;
        }
        while (SDL_PollEvent(&e) != 0) Handle(e, scene, quit);
        if (quit || hidden_) continue;

        auto now = Clock::now();
        float elapsed = std::chrono::duration<float>(now - last).count();
        last = now;
        scene.Tick(fixedDt ? *fixedDt : elapsed);
        ++i;
        if (!firstShown && renderer_->framesDrawn() > 0) {
            // Start-up benchmarks wait for this line.
            firstShown = true;
            Log::Info("first frame shown");
        }

        int rate = scene.time().targetFrameRate;
        if (rate > 0) {
            auto next = now + std::chrono::duration_cast<Clock::duration>(
                                  std::chrono::duration<double>(1.0 / rate));
            std::this_thread::sleep_until(next);
        }
    }
    scene.SetRenderer(nullptr);
}

}  // namespace tw
