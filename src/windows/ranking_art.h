#pragma once

#include <array>

#include "platform/art/art_book.h"

namespace tw {

// The season ranking's own pictures: the eleven ribbons (one per hundred of the global
// score, the last from 950) and the green slider fill of a rising score.
struct RankingArt {
    std::array<SpriteRef, 11> ribbons;
    SpriteRef sliderFillGreen;

    static RankingArt Make(const ArtBook& book);
};

}  // namespace tw
