#pragma once

#include "platform/art/art_book.h"

namespace tw {

// The main window's own pictures, drawn once at start-up.
struct WindowArt {
    SpriteRef frame;        // cream frame with a gold rim, drawn sliced
    SpriteRef ribbon;       // white banner ribbon, tinted by the banner colour
    SpriteRef button;       // white rounded button, tinted
    SpriteRef closeButton;  // red round button with a cross
    SpriteRef hand;         // a pointing hand, finger up
    SpriteRef checkMark;    // green disc with a tick
    SpriteRef arrowLeft;    // a curved arrow pointing left, for the rules page
    SpriteRef medal;        // white medal, tinted by the trophy grade
    SpriteRef spinIcon;     // the new-game page's circling arrows

    static WindowArt Make(const ArtBook& book);
};

}  // namespace tw
