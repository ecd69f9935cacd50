#pragma once

#include "platform/art/art_book.h"

namespace tw {

// The table the game is played on, and the rounded panel that windows and banners sit on.
struct TableArt {
    SpriteRef tableBackground;  // canvas-sized felt with a soft vignette
    SpriteRef roundedPanel;     // cream panel with a gold rim

    static TableArt Make(const ArtBook& book);
};

}  // namespace tw
