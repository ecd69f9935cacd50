/*
 * Renders the scene into a surface in memory through a software renderer made just for this call,
 * then saves that surface as a PNG.
 */
#include "platform/app/screenshot.h"

#include <SDL.h>
#include "platform/app/image_api.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/render/sdl_renderer.h"

namespace tw {

bool WriteScreenshot(Scene& scene, const std::string& path) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
        0, SdlRenderer::kCanvasWidth, SdlRenderer::kCanvasHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        Log::Error(std::string("screenshot: no surface: ") + SDL_GetError());
        return false;
    }
    bool ok = false;
    if (SDL_Renderer* software = SDL_CreateSoftwareRenderer(surface)) {
        {
            // The inner block ends this object before the SDL renderer it was given is destroyed;
            // the surface, which both draw on, is freed last.
            SdlRenderer renderer(software, SdlRenderer::Output::Direct, surface);
            renderer.Render(scene);
        }
        SDL_DestroyRenderer(software);
        const ImageApi& image = ImageApi::Get();
        // save_png is called only when the table loaded, as it may be null otherwise; the message
        // below then takes the table's own error text.
        ok = image.ok && image.save_png(surface, path.c_str()) == 0;
        if (!ok) {
            Log::Error("screenshot: cannot write " + path + ": " +
                       (image.ok ? SDL_GetError() : image.error));
        }
    } else {
        Log::Error(std::string("screenshot: no software renderer: ") + SDL_GetError());
    }
    SDL_FreeSurface(surface);
    if (ok) Log::Info("screenshot written to " + path);
    return ok;
}

}  // namespace tw
