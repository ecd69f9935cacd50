/*
 * Puts a scene's frames on the screen through SDL and turns window and mouse events into scene and
 * pointer calls. Open settles on one of two paths: an accelerated renderer on the window, or a
 * software renderer on a canvas surface, whose changed parts reach the window through the onDrawn
 * callback and Show. Run lends this object to a FramePacer as its source of time, events and
 * waiting. Event handling leaves its results in quit_, hidden_ and showAll_ for the pacer and the
 * next Show. Open must succeed before Run, since Handle and FrameRan use renderer_ unchecked.
 */
#include "platform/app/window.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

#include "platform/app/frame_pacer.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/render/sdl_renderer.h"

namespace tw {

// Defined here because the header only declares SdlRenderer and SDL_Rect, which its members hold.
Window::Window() = default;

namespace {

// Without a GPU device node the only GL is a software rasteriser (llvmpipe), which
// costs more memory, start-up time and CPU than SDL's own software renderer.
bool OnlySoftwareDrawing() {
    // A renderer the user asked for (SDL_RENDER_DRIVER) is used as asked.
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    // A named driver settles the question alone: "software" gives true and "opengl" false,
    // whatever the checks below would find.
    if (driver != nullptr && *driver != '\0') return std::strcmp(driver, "software") == 0;
    const char* forced = std::getenv("LIBGL_ALWAYS_SOFTWARE");
    // An empty value or "0" counts as not set.
    if (forced != nullptr && *forced != '\0' && std::strcmp(forced, "0") != 0) return true;
    std::error_code error;
    // With the error code passed in, a missing /dev/dri gives an empty range instead of an
    // exception, and the answer is then true.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        std::string name = entry.path().filename().string();
        if (name.starts_with("renderD") || name.starts_with("card")) return false;
    }
    return true;
}

// The canvas scaled to fit the output, centred (the rest is letterbox).
SDL_Rect Letterbox(int width, int height) {
    // The smaller ratio wins so that both sides fit. A 1080 x 1080 output gives min(2, 1.125) =
    // 1.125, so the picture is 608 x 1080 and starts at x = 236.
    double scale = std::min(static_cast<double>(width) / SdlRenderer::kCanvasWidth,
                            static_cast<double>(height) / SdlRenderer::kCanvasHeight);
    // At least one pixel a side, because ToCanvas divides by these sizes.
    int w = std::max(1, static_cast<int>(std::lround(SdlRenderer::kCanvasWidth * scale)));
    int h = std::max(1, static_cast<int>(std::lround(SdlRenderer::kCanvasHeight * scale)));
    return {(width - w) / 2, (height - h) / 2, w, h};
}

}  // namespace

// Users go before what they use: renderer_ draws through sdlRenderer_, which draws on canvas_ or
// the window. The window's own surface belongs to SDL and is not freed here.
Window::~Window() {
    renderer_.reset();
    if (sdlRenderer_ != nullptr) SDL_DestroyRenderer(sdlRenderer_);
    if (canvas_ != nullptr) SDL_FreeSurface(canvas_);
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
    software_ = OnlySoftwareDrawing();
    if (!software_) {
        sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        if (sdlRenderer_ != nullptr) {
            renderer_ = std::make_unique<SdlRenderer>(sdlRenderer_, SdlRenderer::Output::Texture);
            return true;
        }
        // A failed accelerated renderer is no error yet. The flag has to follow the path really
        // taken, because ToCanvas converts mouse positions by it.
        software_ = true;
    }
    if (OpenSoftware()) return true;
    Log::Error(std::string("cannot draw in the window: ") + SDL_GetError());
    return false;
}

bool Window::OpenSoftware() {
    // The window's surface, not a GL texture standing in for it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // SDL reads the hint when it creates the window's framebuffer, so it has to be set before this
    // call.
    SDL_Surface* out = SDL_GetWindowSurface(window_);
    if (out == nullptr) return false;
    // The canvas in the window's own format, so parts are copied without conversion.
    Uint32 format =
        out->format->BytesPerPixel == 4 ? out->format->format : Uint32{SDL_PIXELFORMAT_ARGB8888};
    // A window that is not four bytes a pixel gets an ARGB canvas instead, and Show then takes its
    // converting branches.
    canvas_ = SDL_CreateRGBSurfaceWithFormat(0, SdlRenderer::kCanvasWidth,
                                             SdlRenderer::kCanvasHeight, 32, format);
    if (canvas_ == nullptr) return false;
    // A surface with an alpha channel blends by default, which would mix the canvas with what the
    // window showed before.
    SDL_SetSurfaceBlendMode(canvas_, SDL_BLENDMODE_NONE);
    sdlRenderer_ = SDL_CreateSoftwareRenderer(canvas_);
    if (sdlRenderer_ == nullptr) return false;
    renderer_ = std::make_unique<SdlRenderer>(sdlRenderer_, SdlRenderer::Output::Direct, canvas_);
    // Capturing this is sound because the window owns the renderer and cannot be copied or moved.
    renderer_->onDrawn = [this](const std::vector<PixelBox>& boxes, bool whole) {
        Show(boxes, whole);
    };
    return true;
}

void Window::Show(const std::vector<PixelBox>& boxes, bool whole) {
    // Fetched for every frame, since resizing the window makes the earlier surface invalid.
    SDL_Surface* out = SDL_GetWindowSurface(window_);
    if (out == nullptr) return;
    SDL_Rect area = Letterbox(out->w, out->h);
    bool sameFormat = out->format->format == canvas_->format->format;
    bool asIs = area.w == canvas_->w && area.h == canvas_->h;
    if (whole || showAll_) {
        // Paints the letterbox bars too, which the partial path below never touches.
        SDL_FillRect(out, nullptr, SDL_MapRGB(out->format, 8, 20, 14));
        if (asIs) {
            SDL_BlitSurface(canvas_, nullptr, out, &area);
        } else if (sameFormat) {
            scaler_.Show(*canvas_, *out, area, {0, 0, canvas_->w, canvas_->h});
        } else {
            SDL_BlitScaled(canvas_, nullptr, out, &area);
        }
        SDL_UpdateWindowSurface(window_);
        // Cleared only once the whole picture is out. When there was no surface, the early return
        // leaves the request standing for the next call.
        showAll_ = false;
        return;
    }
    shown_.clear();
    for (const PixelBox& b : boxes) {
        SDL_Rect part{b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0};
        if (asIs) {
            // The blit writes the clipped rectangle back into its target argument, so it gets a
            // copy of its own.
            SDL_Rect at{area.x + b.x0, area.y + b.y0, part.w, part.h};
            SDL_BlitSurface(canvas_, &part, out, &at);
            shown_.push_back({area.x + b.x0, area.y + b.y0, part.w, part.h});
        } else if (sameFormat) {
            // The scaler returns the box it wrote in window pixels, so area's offset is not added
            // again.
            PixelBox t = scaler_.Show(*canvas_, *out, area, b);
            if (!t.Empty()) shown_.push_back({t.x0, t.y0, t.x1 - t.x0, t.y1 - t.y0});
        } else {
            // Another pixel format: nearest-pixel copies of the whole canvas.
            SDL_BlitScaled(canvas_, nullptr, out, &area);
            // The whole area replaces the list, and the remaining boxes are already covered by it.
            shown_.assign(1, area);
            break;
        }
    }
    if (!shown_.empty())
        SDL_UpdateWindowSurfaceRects(window_, shown_.data(), static_cast<int>(shown_.size()));
}

// The result has y growing upward: window row 0 of an unscaled canvas gives y = 960.
Vec2 Window::ToCanvas(int x, int y) const {
    if (software_) {
        // Window pixels to canvas pixels through the letterbox.
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        SDL_Rect area = Letterbox(w, h);
        // The half aims at the pixel's centre: at scale 2 without bars, x = 1001 gives 500.75, so
        // 500. Floor keeps points left of the picture negative: with area.x = 236 and width 608, x
        // = 235 gives -0.44 and so -1, where a plain cast would give 0.
        x = static_cast<int>(std::floor((x - area.x + 0.5) * SdlRenderer::kCanvasWidth / area.w));
        y = static_cast<int>(std::floor((y - area.y + 0.5) * SdlRenderer::kCanvasHeight / area.h));
    }
    // With a logical size set, SDL reports mouse positions in canvas pixels (y down).
    return Vec2{static_cast<float>(x), static_cast<float>(SdlRenderer::kCanvasHeight - y)};
}

void Window::Handle(const SDL_Event& e) {
    auto toCanvas = [this](int x, int y) { return ToCanvas(x, y); };
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    // Minimising can send both events, and the flag keeps Pause and Resume paired.
                    if (!hidden_) {
                        hidden_ = true;
                        scene_->Pause();
                    }
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    // Maximising a visible window also comes here. It needs the redraw but no
                    // Resume.
                    if (hidden_) {
                        hidden_ = false;
                        scene_->Resume();
                    }
                    showAll_ = true;
                    renderer_->RequestRedraw();
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    showAll_ = true;
                    renderer_->RequestRedraw();
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Left button only. Without a sink, pointer events are dropped.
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

double Window::Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - origin_).count();
}

void Window::TakeEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) Handle(e);
}

// Rounded up to whole milliseconds: 0.0004 s waits 1 ms, where 0 would return at once and make the
// caller spin.
void Window::WaitForEvent(double seconds) {
    // Without an event to fill in, the event that ends the wait stays in the queue.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(seconds * 1000)));
}

void Window::Sleep(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

void Window::FrameRan() {
    // The flag is not reset by Run, so the line is logged once per window even if Run is called
    // again.
    if (!firstShown_ && renderer_->framesDrawn() > 0) {
        // Start-up benchmarks wait for this line.
        firstShown_ = true;
        Log::Info("first frame shown");
    }
}

void Window::Run(Scene& scene, std::optional<int64_t> frames, std::optional<float> fixedDt) {
    // Borrowed for the length of the run. Handle calls scene_ without a check, so events may only
    // be taken between here and the reset below.
    scene_ = &scene;
    origin_ = std::chrono::steady_clock::now();
    quit_ = false;
    scene.SetRenderer(renderer_.get());
    FramePacer pacer(scene);
    pacer.Run(*this, frames, fixedDt);
    // Detached so that a scene outliving the window keeps no pointer to its renderer.
    scene.SetRenderer(nullptr);
    scene_ = nullptr;
}

}  // namespace tw
