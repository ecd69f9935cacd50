#pragma once

#include "platform/art/art_book.h"

namespace tw {

// The figure of a court card (rank 11 jack, 12 queen, 13 king) as on a printed deck: a
// bust in a robe of the suit's ink, told apart by its headwear and hair (the jack's
// feathered cap and staff, the queen's tiara and long hair, the king's crown and beard).
// Drawn into the box at (x, y) of w x h, y downward; suit 1 hearts, 2 spades, 3 diamonds,
// 4 clubs.
void DrawCourtFigure(cairo_t* cr, int suit, int rank, art::Rgb ink, double x, double y, double w,
                     double h);

}  // namespace tw
