#pragma once

#include <SDL_image.h>

#include "platform/core/shared_library.h"

namespace tw {

// SDL_image's functions (PNG pictures and screenshots), from the library loaded when a
// picture is first read or written (or ahead of that by the program's preloading). PNG
// support is started with it.
struct ImageApi : LibraryTable<ImageApi> {
    // Decodes a picture already in memory (the caller reads its file as it reads any other).
    decltype(&IMG_Load_RW) load_rw = nullptr;
    decltype(&IMG_SavePNG) save_png = nullptr;

    static ImageApi Load();
};

}  // namespace tw
