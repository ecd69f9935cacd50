#include "game/card_art_court.h"

#include <cmath>
#include <numbers>

#include "platform/art/suit_shapes.h"

namespace tw {
namespace {

using art::Rgb;

constexpr double kPi = std::numbers::pi;
constexpr Rgb kSkin{0.99, 0.86, 0.72};
constexpr Rgb kLine{0.30, 0.18, 0.10};
constexpr Rgb kGold{0.96, 0.77, 0.22};
constexpr Rgb kGoldDark{0.62, 0.42, 0.08};
constexpr Rgb kCream{1.00, 0.97, 0.88};

// The figures are drawn in a box of 80 x 86 units, the head near the top, the robe filling
// the foot.
constexpr double kBoxW = 80;
constexpr double kBoxH = 86;

void FillAndLine(cairo_t* cr, Rgb fill, double line = 1.2) {
    art::SetColor(cr, fill);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, line);
    art::SetColor(cr, kLine);
    cairo_stroke(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
}

// Shoulders and robe in the suit's ink, the neck above them.
void Robe(cairo_t* cr, Rgb ink) {
    cairo_rectangle(cr, 35, 44, 10, 14);
    FillAndLine(cr, kSkin);
    cairo_move_to(cr, 6, kBoxH);
    cairo_curve_to(cr, 6, 66, 16, 57, 30, 56);
    cairo_line_to(cr, 50, 56);
    cairo_curve_to(cr, 64, 57, 74, 66, 74, kBoxH);
    cairo_close_path(cr);
    FillAndLine(cr, ink);
}

// The suit on the chest, in cream so it reads on the ink.
void Emblem(cairo_t* cr, int suit, double cx, double cy, double size) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, size, size);
    art::SuitPath(cr, static_cast<art::SuitShape>(suit - 1));  // 1 hearts ... 4 clubs
    cairo_restore(cr);
    art::SetColor(cr, kCream);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 0.06);  // in the suit's unit box
    art::SetColor(cr, kGoldDark);
    cairo_stroke(cr);
}

void Face(cairo_t* cr, double ry) {
    Ellipse(cr, 40, 36, 10, ry);
    FillAndLine(cr, kSkin);
    art::SetColor(cr, kLine);
    for (double ex : {36.0, 44.0}) {
        cairo_arc(cr, ex, 34, 1.3, 0, 2 * kPi);
        cairo_fill(cr);
    }
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, 40, 35);
    cairo_line_to(cr, 39, 40);
    cairo_line_to(cr, 40.5, 40.5);
    cairo_stroke(cr);
}

// A gold circlet with `points` spikes between x0 and x1, its band from y0 down, the
// spikes rising to `tip`, each topped by a ball.
void Circlet(cairo_t* cr, double x0, double x1, double y0, double band, double tip, int points,
             Rgb jewel) {
    cairo_move_to(cr, x0, y0 + band);
    cairo_line_to(cr, x0, tip);
    const double step = (x1 - x0) / points;
    for (int i = 0; i < points; ++i) {
        const double left = x0 + step * i;
        cairo_line_to(cr, left + step / 2, y0 - (y0 - tip) * 0.15);
        cairo_line_to(cr, left + step, tip);
    }
    cairo_line_to(cr, x1, y0 + band);
    cairo_close_path(cr);
    FillAndLine(cr, kGold, 1);
    for (int i = 0; i <= points; ++i) {
        cairo_arc(cr, x0 + step * i, tip, 1.8, 0, 2 * kPi);
        FillAndLine(cr, kGold, 0.8);
    }
    cairo_rectangle(cr, x0, y0, x1 - x0, band);
    FillAndLine(cr, kGold, 1);
    cairo_arc(cr, (x0 + x1) / 2, y0 + band / 2, band * 0.32, 0, 2 * kPi);
    art::SetColor(cr, jewel);
    cairo_fill(cr);
}

void King(cairo_t* cr, int suit, Rgb ink) {
    const Rgb white{0.93, 0.93, 0.90};
    Ellipse(cr, 40, 36, 13.5, 14);  // hair behind the face
    FillAndLine(cr, white);
    Robe(cr, ink);
    // An ermine collar over the shoulders.
    art::RoundedRect(cr, 16, 53, 48, 9, 4);
    FillAndLine(cr, kCream, 1);
    art::SetColor(cr, kLine);
    for (double x = 21; x < 62; x += 7) {
        cairo_rectangle(cr, x, 56, 1.6, 3);
        cairo_fill(cr);
    }
    Emblem(cr, suit, 40, 75, 15);
    Face(cr, 12);
    // A full beard and moustache.
    cairo_move_to(cr, 29.5, 37);
    cairo_curve_to(cr, 30, 50, 35, 62, 40, 64);
    cairo_curve_to(cr, 45, 62, 50, 50, 50.5, 37);
    cairo_curve_to(cr, 47, 44, 33, 44, 29.5, 37);
    cairo_close_path(cr);
    FillAndLine(cr, white);
    cairo_move_to(cr, 33, 43.5);
    cairo_curve_to(cr, 36, 40.5, 39, 41, 40, 42.5);
    cairo_curve_to(cr, 41, 41, 44, 40.5, 47, 43.5);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    Circlet(cr, 26, 54, 20, 7, 6, 3, Rgb{0.80, 0.10, 0.14});
}

void Queen(cairo_t* cr, int suit, Rgb ink) {
    const Rgb hair{0.95, 0.78, 0.30};
    // Long hair behind the head, falling onto the shoulders.
    cairo_move_to(cr, 40, 20);
    cairo_curve_to(cr, 24, 20, 24, 34, 25, 46);
    cairo_curve_to(cr, 26, 56, 20, 62, 19, 66);
    cairo_line_to(cr, 61, 66);
    cairo_curve_to(cr, 60, 62, 54, 56, 55, 46);
    cairo_curve_to(cr, 56, 34, 56, 20, 40, 20);
    cairo_close_path(cr);
    FillAndLine(cr, hair);
    Robe(cr, ink);
    // The robe's neckline, a necklace along it.
    cairo_move_to(cr, 31, 56);
    cairo_line_to(cr, 40, 67);
    cairo_line_to(cr, 49, 56);
    cairo_close_path(cr);
    FillAndLine(cr, kSkin, 1);
    art::SetColor(cr, kGold);
    for (double t = 0.15; t < 0.9; t += 0.14) {
        const double x = 33 + 14 * t, y = 57 + 9 * (1 - std::abs(2 * t - 1));
        cairo_arc(cr, x, y, 1.3, 0, 2 * kPi);
        cairo_fill(cr);
    }
    // Locks of hair over the shoulders, in front of the robe.
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, 40 + side * 11, 40);
        cairo_curve_to(cr, 40 + side * 12, 52, 40 + side * 16, 58, 40 + side * 15, 68);
        cairo_line_to(cr, 40 + side * 20, 66);
        cairo_curve_to(cr, 40 + side * 19, 56, 40 + side * 15, 50, 40 + side * 15, 38);
        cairo_close_path(cr);
        FillAndLine(cr, hair, 1);
    }
    Emblem(cr, suit, 40, 78, 12);
    Face(cr, 11.5);
    cairo_move_to(cr, 37.5, 42.5);  // red lips
    cairo_curve_to(cr, 39, 44.5, 41, 44.5, 42.5, 42.5);
    cairo_set_line_width(cr, 1.8);
    art::SetColor(cr, 0.80, 0.15, 0.20);
    cairo_stroke(cr);
    // A rose held up at the shoulder.
    cairo_move_to(cr, 62, 84);
    cairo_line_to(cr, 65, 66);
    cairo_set_line_width(cr, 1.6);
    art::SetColor(cr, 0.10, 0.45, 0.18);
    cairo_stroke(cr);
    cairo_arc(cr, 65, 63, 4.5, 0, 2 * kPi);
    FillAndLine(cr, Rgb{0.90, 0.22, 0.34}, 1);
    cairo_arc(cr, 65, 63, 1.8, 0, 2 * kPi);
    art::SetColor(cr, 0.60, 0.08, 0.18);
    cairo_fill(cr);
    // A slender tiara with pearls.
    Circlet(cr, 30, 50, 22, 4.5, 12, 4, ink);
    art::SetColor(cr, 1, 1, 1);
    for (double x = 32; x < 50; x += 4.5) {
        cairo_arc(cr, x, 24.2, 0.9, 0, 2 * kPi);
        cairo_fill(cr);
    }
}

void Jack(cairo_t* cr, int suit, Rgb ink) {
    // A staff with a halberd's blade, held at the side behind the shoulder.
    cairo_rectangle(cr, 64, 14, 3, kBoxH - 14);
    FillAndLine(cr, Rgb{0.55, 0.36, 0.18}, 1);
    cairo_move_to(cr, 65.5, 2);
    cairo_line_to(cr, 69, 12);
    cairo_line_to(cr, 76, 10);
    cairo_curve_to(cr, 76, 18, 72, 22, 67, 21);
    cairo_line_to(cr, 64, 21);
    cairo_line_to(cr, 62, 12);
    cairo_close_path(cr);
    FillAndLine(cr, Rgb{0.82, 0.84, 0.88}, 1);
    Robe(cr, ink);
    // A pointed white collar and gold buttons down the tunic.
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, 40, 56);
        cairo_line_to(cr, 40 + side * 13, 55);
        cairo_line_to(cr, 40 + side * 6, 65);
        cairo_close_path(cr);
        FillAndLine(cr, kCream, 1);
    }
    for (double y = 68; y < 84; y += 6) {
        cairo_arc(cr, 40, y, 1.6, 0, 2 * kPi);
        FillAndLine(cr, kGold, 0.7);
    }
    Emblem(cr, suit, 24, 74, 11);
    // Short hair to the jaw, then the face: young, no beard.
    cairo_move_to(cr, 28.5, 46);
    cairo_curve_to(cr, 26, 34, 28, 24, 40, 24);
    cairo_curve_to(cr, 52, 24, 54, 34, 51.5, 46);
    cairo_close_path(cr);
    FillAndLine(cr, Rgb{0.50, 0.30, 0.13});
    Face(cr, 11);
    cairo_move_to(cr, 37, 42);  // a small smile
    cairo_curve_to(cr, 38.5, 44, 41.5, 44, 43, 42);
    cairo_set_line_width(cr, 1.1);
    art::SetColor(cr, kLine);
    cairo_stroke(cr);
    // A flat cap worn aslant, with a sweeping feather.
    cairo_move_to(cr, 47, 22);
    cairo_curve_to(cr, 56, 10, 66, 8, 72, 2);
    cairo_curve_to(cr, 70, 12, 60, 20, 50, 25);
    cairo_close_path(cr);
    FillAndLine(cr, kCream, 1);
    cairo_save(cr);
    cairo_translate(cr, 39, 24);
    cairo_rotate(cr, -0.18);
    Ellipse(cr, 0, 0, 17, 6.5);
    cairo_restore(cr);
    FillAndLine(cr, ink);
    cairo_save(cr);
    cairo_translate(cr, 39, 27.5);
    cairo_rotate(cr, -0.18);
    cairo_rectangle(cr, -12, -2, 24, 4);
    cairo_restore(cr);
    FillAndLine(cr, kGold, 0.8);
}

}  // namespace

void DrawCourtFigure(cairo_t* cr, int suit, int rank, Rgb ink, double x, double y, double w,
                     double h) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, w / kBoxW, h / kBoxH);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (rank == 11) {
        Jack(cr, suit, ink);
    } else if (rank == 12) {
        Queen(cr, suit, ink);
    } else {
        King(cr, suit, ink);
    }
    cairo_restore(cr);
}

}  // namespace tw
