/*
 * Paints the window pictures as cairo vector shapes and hands them to the art book under fixed
 * names. Each Draw function works from back to front, as a later fill covers an earlier one. The
 * ribbon, button and medal use just white, greys and black, which leaves their hue to the tint.
 * WindowArt::Make ties each function to a picture size, and gives slice borders to the pictures
 * that are stretched.
 */
#include "windows/window_art.h"

#include <cmath>

namespace tw {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The corner curves have to end inside the 34-pixel slice border, or stretching would distort
// them: the face starts at 3 with radius 26, so its curve ends at 29, and the inner line's at 11 +
// 19 = 30. At 96 pixels the shadow reaches down to 94 and the face to 89, so a dark edge shows
// below.
void DrawFrame(cairo_t* cr, int w, int h) {
    art::RoundedRect(cr, 4, 7, w - 8, h - 9, 26);  // shadow
    art::SetColor(cr, 0, 0, 0, 0.35);
    cairo_fill(cr);
    art::RoundedRect(cr, 3, 3, w - 8, h - 10, 26);
    // Keeps the path after filling, as the rim's stroke below uses the same outline.
    art::FillVerticalPreserve(cr, 0, h, {0.995, 0.98, 0.93}, {0.95, 0.92, 0.83});
    cairo_set_line_width(cr, 5);
    art::SetColor(cr, 0.80, 0.62, 0.22);
    cairo_stroke(cr);
    art::RoundedRect(cr, 11, 11, w - 24, h - 26, 19);
    cairo_set_line_width(cr, 1.5);
    art::SetColor(cr, 0.80, 0.62, 0.22, 0.55);
    cairo_stroke(cr);
}

void DrawRibbon(cairo_t* cr, int w, int h) {
    const double tail = 26;
    // Folded tails behind the band.
    art::SetColor(cr, 0.72, 0.72, 0.72);
    // The second tail mirrors the first: it starts at the right edge and dir turns its offsets
    // around. Each tail runs 8 pixels under the band, so no gap shows at the join, and the point
    // 12 pixels in cuts the notch.
    for (int side = 0; side < 2; ++side) {
        double x0 = side == 0 ? 0 : w;
        double dir = side == 0 ? 1 : -1;
        cairo_move_to(cr, x0, 14);
        cairo_line_to(cr, x0 + dir * (tail + 8), 14);
        cairo_line_to(cr, x0 + dir * (tail + 8), h - 2);
        cairo_line_to(cr, x0, h - 2);
        cairo_line_to(cr, x0 + dir * 12, (14 + h - 2) / 2.0);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    art::RoundedRect(cr, tail, 2, w - 2 * tail, h - 14, 8);
    art::SetColor(cr, 1, 1, 1);
    cairo_fill(cr);
    art::RoundedRect(cr, tail + 4, 6, w - 2 * tail - 8, h - 22, 5);
    cairo_set_line_width(cr, 1.5);
    art::SetColor(cr, 1, 1, 1, 0.0);
    cairo_stroke(cr);
    // A soft shade on the lower half of the band gives it some depth.
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, 2, 0, h - 12);
    cairo_pattern_add_color_stop_rgba(shade, 0, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0, 0.18);
    art::RoundedRect(cr, tail, 2, w - 2 * tail, h - 14, 8);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this drops the one from the create
    // call; without it the pattern would leak.
    cairo_pattern_destroy(shade);
}

void DrawButton(cairo_t* cr, int w, int h) {
    art::RoundedRect(cr, 1, 3, w - 2, h - 4, 16);
    art::SetColor(cr, 0, 0, 0, 0.25);
    cairo_fill(cr);
    art::RoundedRect(cr, 1, 1, w - 2, h - 5, 16);
    art::FillVertical(cr, 0, h, {1, 1, 1}, {0.82, 0.82, 0.82});
}

void DrawClose(cairo_t* cr, int s) {
    const double c = s / 2.0;
    cairo_arc(cr, c, c + 2, c - 3, 0, 2 * kPi);
    art::SetColor(cr, 0, 0, 0, 0.3);
    cairo_fill(cr);
    cairo_arc(cr, c, c, c - 3, 0, 2 * kPi);
    art::SetColor(cr, 0.85, 0.25, 0.22);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3);
    art::SetColor(cr, 1, 1, 1);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // At s = 56 the arms reach 9.5 pixels each way, about 13.5 along the diagonal, well inside the
    // disc's radius of 25. They take the white still set from the rim.
    const double d = s * 0.17;
    cairo_move_to(cr, c - d, c - d);
    cairo_line_to(cr, c + d, c + d);
    cairo_move_to(cr, c + d, c - d);
    cairo_line_to(cr, c - d, c + d);
    cairo_stroke(cr);
}

void DrawHand(cairo_t* cr, int w, int h) {
    // A finger pointing up over a rounded palm.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    auto outline = [&] {
        art::RoundedRect(cr, w * 0.36, 2, w * 0.22, h * 0.55, w * 0.11);        // finger
        art::RoundedRect(cr, w * 0.14, h * 0.40, w * 0.72, h * 0.52, w * 0.2);  // palm
    };
    outline();
    art::SetColor(cr, 0.99, 0.86, 0.72);
    cairo_fill(cr);
    // Filling cleared the path, so the outline is built again for the stroke.
    outline();
    cairo_set_line_width(cr, 2.5);
    art::SetColor(cr, 0.45, 0.30, 0.22);
    cairo_stroke(cr);
    art::SetColor(cr, 0.99, 0.86, 0.72);
    // Paints over outline where finger and palm overlap. The rectangle is inset by 0.02 of the
    // width on each side, to leave the finger's side lines visible.
    cairo_rectangle(cr, w * 0.38, h * 0.40, w * 0.18, h * 0.1);
    cairo_fill(cr);
    cairo_set_line_width(cr, 2);
    art::SetColor(cr, 0.45, 0.30, 0.22, 0.8);
    for (int i = 0; i < 2; ++i) {
        double x = w * (0.60 + 0.12 * i);
        cairo_move_to(cr, x, h * 0.48);
        cairo_line_to(cr, x, h * 0.62);
    }
    cairo_stroke(cr);
}

void DrawCheck(cairo_t* cr, int s) {
    const double c = s / 2.0;
    cairo_arc(cr, c, c, c - 3, 0, 2 * kPi);
    art::SetColor(cr, 0.18, 0.66, 0.32);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3);
    art::SetColor(cr, 1, 1, 1);
    cairo_stroke(cr);
    cairo_set_line_width(cr, s * 0.12);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, s * 0.28, s * 0.52);
    cairo_line_to(cr, s * 0.44, s * 0.68);
    cairo_line_to(cr, s * 0.74, s * 0.34);
    cairo_stroke(cr);
}

void DrawArrowLeft(cairo_t* cr, int w, int h) {
    // An arc over the gap, its head at the left end pointing down-left.
    cairo_set_line_width(cr, 6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    art::SetColor(cr, 0.86, 0.36, 0.12);
    cairo_move_to(cr, w - 8, h - 6);
    // The curve is pulled toward its control points but does not reach them: at 120 by 48 its
    // middle lies at y = (42 + 3 * 6 + 3 * 6 + 34) / 8 = 14.
    cairo_curve_to(cr, w * 0.75, 6, w * 0.25, 6, 16, h - 14);
    cairo_stroke(cr);
    cairo_move_to(cr, 8, h - 4);
    cairo_line_to(cr, 30, h - 16);
    cairo_line_to(cr, 8, h - 30);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void DrawMedal(cairo_t* cr, int s) {
    const double c = s / 2.0;
    art::SetColor(cr, 0.75, 0.75, 0.75);
    cairo_move_to(cr, c - 12, 0);
    cairo_line_to(cr, c - 2, c);
    cairo_line_to(cr, c - 20, c);
    cairo_close_path(cr);
    cairo_move_to(cr, c + 12, 0);
    cairo_line_to(cr, c + 2, c);
    cairo_line_to(cr, c + 20, c);
    cairo_close_path(cr);
    cairo_fill(cr);
    // Centred 6 below the middle: at s = 64 the disc spans y 14 to 62 and hides the bases of both
    // ribbon triangles at y = 32.
    cairo_arc(cr, c, c + 6, c - 8, 0, 2 * kPi);
    art::SetColor(cr, 1, 1, 1);
    cairo_fill(cr);
    cairo_arc(cr, c, c + 6, c - 16, 0, 2 * kPi);
    cairo_set_line_width(cr, 2.5);
    art::SetColor(cr, 0, 0, 0, 0.18);
    cairo_stroke(cr);
}

void DrawSpin(cairo_t* cr, int s) {
    const double c = s / 2.0;
    cairo_set_line_width(cr, 7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    art::SetColor(cr, 0.90, 0.62, 0.10);
    for (int i = 0; i < 2; ++i) {
        // Each arc sweeps kPi - 0.8, about 134 degrees, and the second starts half a turn on. The
        // 0.8 radians left between them make room for the head, which takes 12 pixels along a
        // circle of radius 36.
        const double a0 = i * kPi + 0.3;
        const double a1 = a0 + kPi - 0.8;
        cairo_arc(cr, c, c, c - 12, a0, a1);
        cairo_stroke(cr);
        const double hx = c + (c - 12) * std::cos(a1);
        const double hy = c + (c - 12) * std::sin(a1);
        const double tx = -std::sin(a1), ty = std::cos(a1);  // along the turn
        const double nx = std::cos(a1), ny = std::sin(a1);   // outward
        cairo_move_to(cr, hx + tx * 12, hy + ty * 12);
        cairo_line_to(cr, hx + nx * 10, hy + ny * 10);
        cairo_line_to(cr, hx - nx * 10, hy - ny * 10);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
}

}  // namespace

WindowArt WindowArt::Make(const ArtBook& book) {
    WindowArt a;
    // The size is given twice, to the book and inside the lambda; change both together, or the
    // drawing no longer fits its picture.
    a.frame = book.MakeSliced("window_frame", 96, 96, {34, 34, 34, 34},
                              [](cairo_t* cr) { DrawFrame(cr, 96, 96); });
    a.ribbon = book.MakeSliced("window_ribbon", 160, 64, {40, 40, 10, 16},
                               [](cairo_t* cr) { DrawRibbon(cr, 160, 64); });
    a.button = book.MakeSliced("window_button", 64, 64, {20, 20, 20, 20},
                               [](cairo_t* cr) { DrawButton(cr, 64, 64); });
    a.closeButton = book.Make("window_close", 56, 56, [](cairo_t* cr) { DrawClose(cr, 56); });
    a.hand = book.Make("window_hand", 56, 76, [](cairo_t* cr) { DrawHand(cr, 56, 76); });
    a.checkMark = book.Make("window_check", 72, 72, [](cairo_t* cr) { DrawCheck(cr, 72); });
    a.arrowLeft =
        book.Make("window_arrow", 120, 48, [](cairo_t* cr) { DrawArrowLeft(cr, 120, 48); });
    a.medal = book.Make("window_medal", 64, 72, [](cairo_t* cr) { DrawMedal(cr, 64); });
    a.spinIcon = book.Make("window_spin", 96, 96, [](cairo_t* cr) { DrawSpin(cr, 96); });
    return a;
}

}  // namespace tw
