/*
 * Draws the bar's pictures as Cairo vector shapes and gathers them in one HeaderArt. Make gives
 * the art book a name, a pixel size and a callback for each picture, and the callback runs one
 * drawing function with that same size. The drawing functions share only constants. Where a shape
 * has both a fill and an outline, the path is kept after the fill and stroked last, so the outline
 * lies on top.
 */
#include "windows/header_art.h"

#include <cmath>
#include <numbers>

#include "platform/art/suit_shapes.h"

namespace tw {
namespace {

constexpr double kPi = std::numbers::pi;
using art::Rgb;

constexpr Rgb kGoldLight{1.00, 0.88, 0.52};
constexpr Rgb kGold{0.80, 0.62, 0.22};
constexpr Rgb kGoldDark{0.48, 0.33, 0.06};

void Lock(cairo_t* cr, int w, int h) {
    // Shackle, then the body with a keyhole.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Angles grow clockwise on screen because y points down, so pi to 2 pi is the upper half
    // circle. It ends at the right, where the line continues as the right leg; the left leg needs
    // its own move. At 26 by 30 the legs end at y 15, hidden by the body, which starts at 13.8.
    cairo_arc(cr, w / 2.0, h * 0.42, w * 0.26, kPi, 2 * kPi);
    cairo_line_to(cr, w / 2.0 + w * 0.26, h * 0.5);
    cairo_move_to(cr, w / 2.0 - w * 0.26, h * 0.42);
    cairo_line_to(cr, w / 2.0 - w * 0.26, h * 0.5);
    cairo_set_line_width(cr, w * 0.16);
    art::SetColor(cr, 0.25, 0.25, 0.28);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, w * 0.09);
    art::SetColor(cr, 0.78, 0.80, 0.84);
    cairo_stroke(cr);
    art::RoundedRect(cr, w * 0.12, h * 0.46, w * 0.76, h * 0.50, w * 0.12);
    art::FillVerticalPreserve(cr, h * 0.46, h * 0.96, kGoldLight, kGold);
    cairo_set_line_width(cr, 1.5);
    art::SetColor(cr, kGoldDark);
    cairo_stroke(cr);
    cairo_arc(cr, w / 2.0, h * 0.65, w * 0.08, 0, 2 * kPi);
    cairo_move_to(cr, w / 2.0 - w * 0.04, h * 0.66);
    cairo_line_to(cr, w / 2.0 + w * 0.04, h * 0.66);
    cairo_line_to(cr, w / 2.0 + w * 0.06, h * 0.84);
    cairo_line_to(cr, w / 2.0 - w * 0.06, h * 0.84);
    cairo_close_path(cr);
    art::SetColor(cr, kGoldDark);
    cairo_fill(cr);
}

void Battery(cairo_t* cr, int w, int h) {
    const double body = w - 5;
    art::RoundedRect(cr, 1.5, 1.5, body - 3, h - 3, 3);
    art::SetColor(cr, 0.10, 0.12, 0.10, 0.6);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2);
    art::SetColor(cr, 1, 1, 1, 0.95);
    cairo_stroke(cr);
    cairo_rectangle(cr, body - 1, h * 0.32, 4, h * 0.36);
    cairo_fill(cr);
    // Two of three cells: saving power.
    art::SetColor(cr, 0.35, 0.86, 0.36);
    // At 34 wide the body is 29 and a cell (29 - 10) / 3 = 6.33, so the cells start at 4.5 and
    // 11.83, and the empty third place at 19.17.
    const double cell = (body - 10) / 3;
    for (int i = 0; i < 2; ++i) {
        cairo_rectangle(cr, 4.5 + i * (cell + 1), 4.5, cell - 0.5, h - 9);
    }
    cairo_fill(cr);
}

void Internet(cairo_t* cr, int s) {
    // A fan of three arcs over a dot, white so that the icon's tint colours it.
    const double cx = s / 2.0, cy = s * 0.80;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The dark pass covers all three arcs before the white one, so no shadow falls on a white arc.
    // Stroking clears the path, so each pass builds it again.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 1; i <= 3; ++i) {
            // Without a new sub-path Cairo would join the end of one arc to the start of the next
            // with a line.
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx, cy, s * 0.20 * i, kPi * 1.25, kPi * 1.75);
        }
        cairo_set_line_width(cr, pass == 0 ? s * 0.16 : s * 0.09);
        art::SetColor(cr, pass == 0 ? Rgb{0.1, 0.1, 0.1} : Rgb{1, 1, 1}, pass == 0 ? 0.5 : 1);
        cairo_stroke(cr);
    }
    cairo_arc(cr, cx, cy, s * 0.08, 0, 2 * kPi);
    art::SetColor(cr, 1, 1, 1);
    cairo_fill(cr);
}

void Track(cairo_t* cr, int w, int h) {
    art::RoundedRect(cr, 0.5, 0.5, w - 1, h - 1, h / 2.0);
    art::FillVerticalPreserve(cr, 0.5, h - 0.5, {0.02, 0.08, 0.05}, {0.10, 0.22, 0.15});
    cairo_set_line_width(cr, 1.5);
    art::SetColor(cr, kGold, 0.9);
    cairo_stroke(cr);
}

// At size 34 the radius is 15: the shadow, 1.5 lower, reaches y 33.5 and the rim's outer edge 33,
// so neither is cut off.
void Handle(cairo_t* cr, int s) {
    const double c = s / 2.0, r = s / 2.0 - 2;
    cairo_arc(cr, c, c + 1.5, r, 0, 2 * kPi);
    art::SetColor(cr, 0, 0, 0, 0.35);
    cairo_fill(cr);
    cairo_arc(cr, c, c, r, 0, 2 * kPi);
    art::FillVerticalPreserve(cr, c - r, c + r, {1, 1, 0.98}, {0.84, 0.82, 0.78});
    cairo_set_line_width(cr, 2);
    art::SetColor(cr, kGold);
    cairo_stroke(cr);
}

void SuitChange(cairo_t* cr, int s) {
    using art::SuitShape;
    const SuitShape suits[] = {SuitShape::Heart, SuitShape::Spade, SuitShape::Diamond,
                               SuitShape::Club};
    for (int i = 0; i < 4; ++i) {
        const bool red = suits[i] == SuitShape::Heart || suits[i] == SuitShape::Diamond;
        cairo_save(cr);
        cairo_translate(cr, s * (i % 2 == 0 ? 0.3 : 0.7), s * (i < 2 ? 0.3 : 0.7));
        cairo_scale(cr, s * 0.36, s * 0.36);
        art::SuitPath(cr, suits[i]);
        // The restore drops the scale but keeps the path, which Cairo has already transformed. The
        // colour comes afterwards, since the restore would undo one set before it.
        cairo_restore(cr);
        art::SetColor(cr, red ? Rgb{0.86, 0.12, 0.16} : Rgb{0.12, 0.12, 0.15});
        cairo_fill(cr);
    }
}

void BarArrow(cairo_t* cr, int w, int h) {
    cairo_move_to(cr, w / 2.0, h - 2);
    cairo_line_to(cr, w - 2, h * 0.45);
    cairo_line_to(cr, w * 0.68, h * 0.45);
    cairo_line_to(cr, w * 0.68, 2);
    cairo_line_to(cr, w * 0.32, 2);
    cairo_line_to(cr, w * 0.32, h * 0.45);
    cairo_line_to(cr, 2, h * 0.45);
    cairo_close_path(cr);
    art::FillVerticalPreserve(cr, 2, h - 2, kGoldLight, {0.97, 0.67, 0.13});
    // Round joins reach 1.25 past a corner, inside the margin of 2; a mitre at the tip would reach
    // about 2.2 and be clipped.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 2.5);
    art::SetColor(cr, kGoldDark);
    cairo_stroke(cr);
}

void Menu(cairo_t* cr, int w, int h) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 3; ++i) {
        const double y = h * (0.28 + 0.22 * i);
        cairo_move_to(cr, w * 0.22, y);
        cairo_line_to(cr, w * 0.78, y);
    }
    cairo_set_line_width(cr, h * 0.13);
    art::SetColor(cr, 1, 1, 1);
    cairo_stroke(cr);
}

}  // namespace

// Each size is written twice, for the book and for the drawing function, and the two must agree or
// the shape would not fit its picture.
HeaderArt HeaderArt::Make(const ArtBook& book) {
    HeaderArt a;
    a.lock = book.Make("header lock", 26, 30, [](cairo_t* cr) { Lock(cr, 26, 30); });
    a.battery = book.Make("header battery", 34, 18, [](cairo_t* cr) { Battery(cr, 34, 18); });
    a.internet = book.Make("header internet", 30, 30, [](cairo_t* cr) { Internet(cr, 30); });
    a.sliderTrack = book.MakeSliced("header slider track", 48, 22, {11, 11, 10, 10},
                                    [](cairo_t* cr) { Track(cr, 48, 22); });
    a.sliderHandle = book.Make("header slider handle", 34, 34, [](cairo_t* cr) { Handle(cr, 34); });
    a.suitChangeIcon =
        book.Make("header suit change", 40, 40, [](cairo_t* cr) { SuitChange(cr, 40); });
    a.barArrow = book.Make("header arrow", 40, 50, [](cairo_t* cr) { BarArrow(cr, 40, 50); });
    a.menuIcon = book.Make("header menu", 40, 36, [](cairo_t* cr) { Menu(cr, 40, 36); });
    return a;
}

}  // namespace tw
