#include "platform/app/sdl_context.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <filesystem>

namespace tw {

namespace {

// Whether the session has a message bus SDL can reach (for the screen saver and input
// methods). Without one, the bus library would start a bus of its own (dbus-launch), which
// costs start-up time and serves nothing.
bool HasSessionBus() {
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS") != nullptr) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code error;
    return runtime != nullptr &&
           std::filesystem::exists(std::filesystem::path(runtime) / "bus", error);
}

}  // namespace

SdlContext::SdlContext(bool withVideo) : video_(withVideo) {
    // Settings for SDL's start only (programs the game opens later inherit the
    // environment as it was). An address no bus answers:
    bool noBus = withVideo && !HasSessionBus();
    if (noBus) setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
    // The game takes no typed text, so the input method's table of compose sequences
    // (thousands of lines, read while the video starts) would serve nothing.
    bool noCompose = withVideo && std::getenv("XCOMPOSEFILE") == nullptr;
    if (noCompose) setenv("XCOMPOSEFILE", "/dev/null", 0);
    int started = SDL_Init(withVideo ? SDL_INIT_VIDEO : 0);
    if (noCompose) unsetenv("XCOMPOSEFILE");
    if (noBus) unsetenv("DBUS_SESSION_BUS_ADDRESS");
    if (started != 0) {
        error_ = std::string("SDL could not start: ") + SDL_GetError();
        return;
    }
    if (TTF_Init() != 0) {
        error_ = std::string("SDL_ttf could not start: ") + TTF_GetError();
        return;
    }
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        error_ = std::string("SDL_image could not start: ") + IMG_GetError();
        return;
    }
    ok_ = true;
}

SdlContext::~SdlContext() {
    IMG_Quit();
    if (TTF_WasInit() != 0) TTF_Quit();
    SDL_Quit();
}

}  // namespace tw
