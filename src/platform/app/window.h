#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/input/pointer_event.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace tw {

class Scene;
class SdlRenderer;

// The program's window: 540 x 960, portrait, resizable, with the canvas scaled to fit.
class Window {
  public:
    Window();
    ~Window();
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
    void Handle(const SDL_Event& event, Scene& scene, bool& quit);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    bool hidden_ = false;
};

}  // namespace tw
