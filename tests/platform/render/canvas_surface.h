#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>

#include "platform/render/sdl_renderer.h"

namespace tw {

// A canvas surface with its software renderer, as the window draws without a GPU: the
// renderer blends into the surface itself, or (`ownBlending` off) leaves it all to SDL.
struct CanvasSurface {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
        0, SdlRenderer::kCanvasWidth, SdlRenderer::kCanvasHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    std::unique_ptr<SdlRenderer> renderer;

    explicit CanvasSurface(bool ownBlending = true)
        : renderer(std::make_unique<SdlRenderer>(sdl, SdlRenderer::Output::Direct,
                                                 ownBlending ? surface : nullptr)) {}
    ~CanvasSurface() {
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    CanvasSurface(const CanvasSurface&) = delete;
    CanvasSurface& operator=(const CanvasSurface&) = delete;
    uint32_t At(int x, int y) const {
        return static_cast<const uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x];
    }
};

}  // namespace tw
