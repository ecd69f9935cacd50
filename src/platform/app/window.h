#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/app/frame_pacer.h"
#include "platform/input/pointer_event.h"
#include "platform/render/damage_tracker.h"
#include "platform/render/surface_scaler.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Rect;
union SDL_Event;

namespace tw {

class Scene;
class SdlRenderer;

// The program's window: 540 x 960, portrait, resizable, with the canvas scaled to fit.
// With a GPU it draws with the accelerated renderer into a canvas texture. Where the only
// GL would be a software rasteriser (no GPU device), it loads no GL at all: SDL's own
// software renderer draws into a canvas surface and only the parts a frame changed are
// copied, scaled, to the window.
class Window : private FrameHost {
  public:
    Window();
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // False, with a log line, when no window can be opened (no display).
    bool Open(const char* title);
    // Runs frames until the window is closed or the frame count is reached. Frame time
    // is the real time between frames unless a fixed one is given; frames are paced to
    // the scene's target frame rate. Minimising or hiding the window pauses the scene
    // (no frames run); showing it again resumes it.
    void Run(Scene& scene, std::optional<int64_t> frames, std::optional<float> fixedDt);

    PointerSink* pointerSink = nullptr;

  private:
    // The frame loop's host: SDL's event queue and the steady clock.
    double Now() override;
    void TakeEvents() override;
    void WaitForEvent(double seconds) override;
    void Sleep(double seconds) override;
    bool closed() const override { return quit_; }
    bool hidden() const override { return hidden_; }
    void FrameRan() override;

    void Handle(const SDL_Event& event);
    bool OpenSoftware();
    // Software drawing: shows the parts of the canvas a frame drew in the window.
    void Show(const std::vector<PixelBox>& boxes, bool whole);
    Vec2 ToCanvas(int x, int y) const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;  // the window's, or the canvas's when software
    SDL_Surface* canvas_ = nullptr;        // software drawing only
    std::unique_ptr<SdlRenderer> renderer_;
    SurfaceScaler scaler_;
    std::vector<SDL_Rect> shown_;
    bool software_ = false;
    bool showAll_ = true;
    bool hidden_ = false;
    // While Run runs:
    Scene* scene_ = nullptr;
    std::chrono::steady_clock::time_point origin_;
    bool quit_ = false;
    bool firstShown_ = false;
};

}  // namespace tw
