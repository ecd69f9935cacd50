#include "platform/app/sdl_context.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace tw {

SdlContext::SdlContext(bool withVideo) : video_(withVideo) {
    if (SDL_Init(withVideo ? SDL_INIT_VIDEO : 0) != 0) {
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
