#pragma once

#include "platform/art/art_book.h"

namespace tw {

// The header and footer bar's own pictures, beyond the hub's: drawn once at start-up at
// the size they are shown. White pictures are meant to be tinted (the internet icon).
struct HeaderArt {
    SpriteRef lock;            // a padlock over the suit-change button
    SpriteRef battery;         // the battery-save icon
    SpriteRef internet;        // the internet icon: a white signal fan, tinted by state
    SpriteRef sliderTrack;     // the move-count slider's sunk track (sliced)
    SpriteRef sliderHandle;    // the round handle carrying the move count
    SpriteRef suitChangeIcon;  // the four suits on the suit-change button
    SpriteRef barArrow;        // the bar's own pointer arrow, pointing down
    SpriteRef menuIcon;        // three bars on the menu button

    static HeaderArt Make(const ArtBook& book);
};

}  // namespace tw
