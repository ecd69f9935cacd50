#pragma once

#include <array>

#include "platform/art/art_book.h"

namespace tw {

// The card pictures, drawn once at start-up at the board's slot size (so the board draws
// them unscaled). Faces are in spriteIndex order, (suit - 1) * 13 + rank - 1, with suit
// 1 hearts, 2 spades, 3 diamonds, 4 clubs. Drawing the faces needs the fonts started
// (SdlContext); headless handles do not.
struct CardArt {
    static constexpr int kWidth = 108;
    static constexpr int kHeight = 152;

    std::array<SpriteRef, 52> faces;       // classic red and black
    std::array<SpriteRef, 52> colorFaces;  // colour assist: four distinct suit colours
    SpriteRef back;

    static CardArt Make(const ArtBook& book);
};

}  // namespace tw
