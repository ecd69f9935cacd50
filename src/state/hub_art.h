#pragma once

#include "platform/art/art_book.h"

namespace tw {

class Main_References;

// Draws the hub's shared pictures (plates, bars, buttons, banners, frames, trophies, suits,
// icons and faces) and sets every picture field of the hub but the card back, which comes
// with the card art. Plates, bars, buttons, banners and frames are sliced sprites, meant
// to be stretched to any size.
void PaintHub(Main_References& refs, const ArtBook& book);

}  // namespace tw
