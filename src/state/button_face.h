#pragma once

#include "platform/art/art_book.h"

// The faces of the hub's buttons, shared by the pictures that sit among them.
namespace tw::face {

// A colour family: the light top and darker bottom of a face, and its edge and lip.
struct Tone {
    art::Rgb top, bottom, edge;
};

inline constexpr Tone kYellow{{1.00, 0.87, 0.38}, {0.97, 0.67, 0.13}, {0.72, 0.44, 0.04}};
inline constexpr Tone kGreen{{0.45, 0.86, 0.40}, {0.12, 0.60, 0.24}, {0.04, 0.36, 0.13}};
inline constexpr Tone kRed{{0.99, 0.47, 0.42}, {0.82, 0.14, 0.16}, {0.52, 0.06, 0.08}};
inline constexpr Tone kWhite{{1.00, 1.00, 0.99}, {0.89, 0.88, 0.85}, {0.60, 0.58, 0.54}};
inline constexpr Tone kGray{{0.80, 0.82, 0.83}, {0.56, 0.59, 0.61}, {0.35, 0.37, 0.40}};
inline constexpr Tone kBlue{{0.55, 0.72, 1.00}, {0.20, 0.38, 0.85}, {0.10, 0.20, 0.52}};

// The colour t of the way from a to b.
art::Rgb Mix(art::Rgb a, art::Rgb b, double t);

// A round button face that icons sit on (round, so the replay spin looks right), centred
// at (cx, cy) with radius R.
void RoundFace(cairo_t* cr, double cx, double cy, double R, Tone t);

}  // namespace tw::face
