/*
 * Fills the table from the shared library, then starts PNG support; if that start fails, the table
 * itself carries the reason.
 */
#include "platform/app/image_api.h"

namespace tw {

ImageApi ImageApi::Load() {
    ImageApi api;
    SharedLibrary lib("libSDL2_image-2.0.so.0");
    decltype(&IMG_Init) init = nullptr;
    lib.Bind(init, "IMG_Init");
    lib.Bind(api.load_rw, "IMG_Load_RW");
    lib.Bind(api.save_png, "IMG_SavePNG");
    if (!api.Loaded(lib, "SDL_image")) return api;
    // IMG_Init returns a mask of the formats that are ready, so only the PNG bit is tested.
    if ((init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        api.ok = false;
        api.error = std::string("SDL_image cannot read PNG pictures: ") + SDL_GetError();
        return api;
    }
    return api;
}

}  // namespace tw
