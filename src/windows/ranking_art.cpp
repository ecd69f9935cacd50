/*
 * Draws the ranking's pictures with cairo: eleven rosette ribbons and a rounded green slider fill.
 * RankingArt::Make hands each drawing function to the ArtBook as a callback, with a name and a
 * size, and collects the sprites. A ribbon's entry number alone decides its look, through the
 * colour from RibbonColour and the star count in DrawRibbon.
 */
#include "windows/ranking_art.h"

#include <cmath>
#include <numbers>
#include <string>

namespace tw {
namespace {

using art::Rgb;

// The division colours: three ribbons each for green, blue and red, then gold and the
// top ribbon.
Rgb RibbonColour(int entry) {
    if (entry < 3) return {0.00, 0.80, 0.30};
    if (entry < 6) return {0.30, 0.66, 1.00};
    if (entry < 9) return {1.00, 0.38, 0.35};
    if (entry == 9) return {1.00, 0.78, 0.16};
    return {0.70, 0.45, 1.00};
}

Rgb Darker(Rgb c, double f) {
    return {c.r * f, c.g * f, c.b * f};
}

// A rosette: two tails, a notched disc and, for the step inside the division, one to
// three stars (the top two ribbons carry a crown of five).
void DrawRibbon(cairo_t* cr, int size, int entry) {
    const double s = size;
    const double cx = s / 2, cy = s * 0.42, r = s * 0.32;
    const Rgb c = RibbonColour(entry);
    // Mirrors one tail to both sides. The tails come first so that the disc painted later covers
    // their upper ends.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, cx + side * r * 0.15, cy);
        cairo_line_to(cr, cx + side * r * 0.85, s * 0.96);
        cairo_line_to(cr, cx + side * r * 0.45, s * 0.86);
        cairo_line_to(cr, cx + side * r * 0.05, s * 0.98);
        cairo_close_path(cr);
        art::SetColor(cr, Darker(c, 0.75));
        cairo_fill(cr);
    }
    const int notches = 16;
    // 33 points in steps of pi/16, even ones at full radius and odd ones at 0.9 of it, give 16
    // teeth; the last point falls on the first.
    for (int i = 0; i <= 2 * notches; ++i) {
        const double a = i * std::numbers::pi / notches;
        const double rr = (i % 2 == 0) ? r : r * 0.9;
        const double x = cx + rr * std::cos(a), y = cy + rr * std::sin(a);
        if (i == 0) {
            cairo_move_to(cr, x, y);
        } else {
            cairo_line_to(cr, x, y);
        }
    }
    cairo_close_path(cr);
    art::FillVerticalPreserve(cr, cy - r, cy + r, c, Darker(c, 0.7));
    art::SetColor(cr, Darker(c, 0.5));
    cairo_set_line_width(cr, s * 0.02);
    cairo_stroke(cr);
    // cairo_stroke has cleared the path, so the circle begins without a line from the rim.
    cairo_arc(cr, cx, cy, r * 0.68, 0, 2 * std::numbers::pi);
    art::SetColor(cr, 1, 1, 1, 0.9);
    cairo_fill(cr);
    // Entries 0, 1 and 2 get one, two and three stars, and the count starts again at 3 and 6 with
    // the next colour.
    const int stars = entry >= 9 ? 5 : entry % 3 + 1;
    // Five stars must be smaller: at 0.2 r the outer ones would be centred 0.84 r from the middle
    // and poke past the rim, while at 0.16 r they are centred at about 0.67 r.
    const double starR = stars == 5 ? r * 0.16 : r * 0.2;
    for (int k = 0; k < stars; ++k) {
        const double sx = cx + (k - (stars - 1) / 2.0) * starR * 2.1;
        for (int i = 0; i < 10; ++i) {
            const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
            const double rr = (i % 2 == 0) ? starR : starR * 0.45;
            const double x = sx + rr * std::cos(a), y = cy + rr * std::sin(a);
            if (i == 0) {
                cairo_move_to(cr, x, y);
            } else {
                cairo_line_to(cr, x, y);
            }
        }
        cairo_close_path(cr);
        art::SetColor(cr, Darker(c, 0.8));
        cairo_fill(cr);
    }
}

void DrawFill(cairo_t* cr, int w, int h) {
    const double r = h / 2.0;
    // The half-pixel inset lets the one-pixel outline cover whole pixels at the edge instead of
    // being cut off.
    art::RoundedRect(cr, 0.5, 0.5, w - 1, h - 1, r);
    art::FillVerticalPreserve(cr, 0.5, h - 0.5, {0.45, 0.86, 0.40}, {0.12, 0.60, 0.24});
    cairo_set_line_width(cr, 1);
    art::SetColor(cr, Rgb{0.04, 0.36, 0.13}, 0.8);
    cairo_stroke(cr);
}

}  // namespace

RankingArt RankingArt::Make(const ArtBook& book) {
    RankingArt a;
    constexpr int kSize = 96;
    for (int i = 0; i < 11; ++i) {
        a.ribbons[static_cast<size_t>(i)] =
            book.Make("ribbon-" + std::to_string(i), kSize, kSize,
                      [i](cairo_t* cr) { DrawRibbon(cr, kSize, i); });
    }
    // The 11s equal the radius of the round ends, half of 22. The size in the callback must repeat
    // the one given to the book.
    a.sliderFillGreen = book.MakeSliced("slider-fill-green", 48, 22, {11, 11, 10, 10},
                                        [](cairo_t* cr) { DrawFill(cr, 48, 22); });
    return a;
}

}  // namespace tw
