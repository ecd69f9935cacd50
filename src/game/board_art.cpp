/*
 * Draws the board's pictures with Cairo and hands them to the ArtBook under a name and a pixel
 * size. BoardArt::Make pairs each picture with a drawing function, and the captureless lambdas
 * repeat the size so that the function knows its box. Shapes are mostly filled with the path
 * preserved and then stroked, so fill and rim share one outline. Left and down arrows are the
 * up-pointing drawings passed through Rotated.
 */
#include "game/board_art.h"

#include <cmath>
#include <numbers>

#include "game/card_art.h"

namespace tw {
namespace {

constexpr int kCardW = CardArt::kWidth;
constexpr int kCardH = CardArt::kHeight;

// The outline is inset by 2 and the line is 2 wide, so the stroke covers 1 to 3 from the edge and
// is not cut off.
void SlotFrame(cairo_t* cr) {
    art::RoundedRect(cr, 2, 2, kCardW - 4, kCardH - 4, 9);
    art::SetColor(cr, 0, 0, 0, 0.16);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2);
    art::SetColor(cr, 1, 1, 1, 0.22);
    cairo_stroke(cr);
}

void TrophySlot(cairo_t* cr) {
    art::RoundedRect(cr, 3, 3, kCardW - 6, kCardH - 6, 10);
    art::SetColor(cr, 0.98, 0.84, 0.35, 0.10);
    cairo_fill_preserve(cr);
    const double dash[] = {7, 5};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 2.5);
    art::SetColor(cr, 0.98, 0.84, 0.35, 0.75);
    cairo_stroke(cr);
    // Back to solid lines, or the cup's handles below would be dashed too.
    cairo_set_dash(cr, nullptr, 0, 0);
    // A cup on a stem.
    const double cx = kCardW / 2.0, cy = kCardH / 2.0 - 8;
    art::SetColor(cr, 0.98, 0.84, 0.35, 0.55);
    cairo_move_to(cr, cx - 22, cy - 22);
    cairo_line_to(cr, cx + 22, cy - 22);
    cairo_curve_to(cr, cx + 22, cy + 6, cx + 12, cy + 16, cx, cy + 16);
    cairo_curve_to(cr, cx - 12, cy + 16, cx - 22, cy + 6, cx - 22, cy - 22);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_set_line_width(cr, 4);
    cairo_arc(cr, cx - 22, cy - 10, 9, std::numbers::pi / 2, 3 * std::numbers::pi / 2);
    cairo_stroke(cr);
    // Both handles run between the same two angles. Going the negative way passes through 0 and
    // bulges right, while cairo_arc on the left one passes through pi and bulges left.
    cairo_arc_negative(cr, cx + 22, cy - 10, 9, std::numbers::pi / 2, -std::numbers::pi / 2);
    cairo_stroke(cr);
    cairo_rectangle(cr, cx - 4, cy + 16, 8, 14);
    cairo_fill(cr);
    // The foot starts at cy + 29, one unit above the stem's end at cy + 30, so no gap shows
    // between them.
    art::RoundedRect(cr, cx - 16, cy + 29, 32, 8, 3);
    cairo_fill(cr);
}

// A chevron arrow in a w x h box pointing up, white with a dark rim.
void UpArrow(cairo_t* cr, double w, double h) {
    cairo_move_to(cr, w / 2, 2);
    cairo_line_to(cr, w - 2, h * 0.55);
    cairo_line_to(cr, w * 0.68, h * 0.55);
    cairo_line_to(cr, w * 0.68, h - 2);
    cairo_line_to(cr, w * 0.32, h - 2);
    cairo_line_to(cr, w * 0.32, h * 0.55);
    cairo_line_to(cr, 2, h * 0.55);
    cairo_close_path(cr);
    art::SetColor(cr, 1, 1, 1);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.5);
    art::SetColor(cr, 0, 0, 0, 0.45);
    cairo_stroke(cr);
}

// Draws an upright picture turned clockwise by whole quarter turns inside a w x h box. The drawing
// is centred on the origin, turned, then moved to the box's centre; Cairo applies the calls in
// reverse order. For the 30 x 26 left arrow with -1 turns, draw gets a 26 x 30 box, and up becomes
// left.
void Rotated(cairo_t* cr, double w, double h, double quarterTurns,
             void (*draw)(cairo_t*, double, double)) {
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_rotate(cr, quarterTurns * std::numbers::pi / 2);
    // Odd turns exchange width and height. The test is against 0 because -1 % 2 is -1 in C++, not
    // 1.
    const bool swap = static_cast<int>(quarterTurns) % 2 != 0;
    const double dw = swap ? h : w, dh = swap ? w : h;
    cairo_translate(cr, -dw / 2, -dh / 2);
    draw(cr, dw, dh);
    cairo_restore(cr);
}

void DoubleChevron(cairo_t* cr, double w, double h) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int i = 0; i < 2; ++i) {
        // At a height of 40 the two chevrons sit around y = 12 and y = 28.
        const double y = h * (0.3 + 0.4 * i);
        cairo_move_to(cr, w * 0.12, y + h * 0.18);
        cairo_line_to(cr, w * 0.5, y - h * 0.12);
        cairo_line_to(cr, w * 0.88, y + h * 0.18);
        cairo_set_line_width(cr, 8);
        art::SetColor(cr, 0, 0, 0, 0.35);
        // The wider dark stroke goes first and keeps the path; the 5-wide white one over it leaves
        // a rim of 1.5 on either side.
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 5);
        art::SetColor(cr, 1, 1, 1);
        cairo_stroke(cr);
    }
}

void HintArrow(cairo_t* cr, double w, double h) {
    // Points down: a broad shaft and a head, golden with a dark outline.
    cairo_move_to(cr, w * 0.3, 3);
    cairo_line_to(cr, w * 0.7, 3);
    cairo_line_to(cr, w * 0.7, h * 0.5);
    cairo_line_to(cr, w - 3, h * 0.5);
    cairo_line_to(cr, w / 2, h - 3);
    cairo_line_to(cr, 3, h * 0.5);
    cairo_line_to(cr, w * 0.3, h * 0.5);
    cairo_close_path(cr);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgb(fill, 0, 1.0, 0.86, 0.20);
    cairo_pattern_add_color_stop_rgb(fill, 1, 0.96, 0.62, 0.05);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern while it is the source, so this only
    // gives up ours.
    cairo_pattern_destroy(fill);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 3);
    art::SetColor(cr, 0.35, 0.20, 0.02);
    cairo_stroke(cr);
}

// The bar is more opaque at its outer edge and carries a 2-pixel gold line on its inner one: a top
// bar 90 high has the line at y = 88, a bottom bar at y = 0.
void Bar(cairo_t* cr, int w, int h, bool top) {
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgba(fill, 0, 0.03, 0.12, 0.08, top ? 0.92 : 0.55);
    cairo_pattern_add_color_stop_rgba(fill, 1, 0.03, 0.12, 0.08, top ? 0.55 : 0.92);
    cairo_set_source(cr, fill);
    cairo_paint(cr);
    cairo_pattern_destroy(fill);
    art::SetColor(cr, 0.80, 0.62, 0.22, 0.8);
    cairo_rectangle(cr, 0, top ? h - 2 : 0, w, 2);
    cairo_fill(cr);
}

void Button(cairo_t* cr, int w, int h) {
    // The radius is almost half the height, which gives rounded ends: 20 for a button 44 high.
    art::RoundedRect(cr, 1.5, 1.5, w - 3, h - 3, h / 2.0 - 2);
    art::FillVerticalPreserve(cr, 0, h, {0.99, 0.93, 0.70}, {0.86, 0.68, 0.28});
    cairo_set_line_width(cr, 2);
    art::SetColor(cr, 0.45, 0.30, 0.06);
    cairo_stroke(cr);
}

void MenuButton(cairo_t* cr, int w, int h) {
    Button(cr, w, h);
    art::SetColor(cr, 0.30, 0.18, 0.03);
    for (int i = -1; i <= 1; ++i) {
        // The bars are 5 high and 9 apart, which leaves gaps of 4. At a height of 52 they start at
        // 14.5, 23.5 and 32.5.
        art::RoundedRect(cr, w * 0.3, h / 2.0 + i * 9 - 2.5, w * 0.4, 5, 2.5);
        cairo_fill(cr);
    }
}

void DeckShadow(cairo_t* cr, int w, int h) {
    // Two card edges peeking out under the deck card.
    for (int i = 2; i >= 1; --i) {
        // The deeper card is drawn first so that the nearer one covers it. It is also shifted
        // further and darker: in the 76-wide picture the right edges fall at 75 and 73.
        art::RoundedRect(cr, 1 + 2 * i, 1 + 2 * i, w - 6, h - 6, 6);
        art::SetColor(cr, 0.93 - 0.08 * i, 0.91 - 0.08 * i, 0.86 - 0.08 * i);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1);
        art::SetColor(cr, 0, 0, 0, 0.4);
        cairo_stroke(cr);
    }
}

void Badge(cairo_t* cr, int w, int h) {
    // The radius is exactly half the inset height, so the ends are full half circles: 16 for a
    // badge 34 high.
    art::RoundedRect(cr, 1, 1, w - 2, h - 2, h / 2.0 - 1);
    art::SetColor(cr, 0.04, 0.16, 0.10, 0.85);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2);
    art::SetColor(cr, 0.80, 0.62, 0.22);
    cairo_stroke(cr);
}

}  // namespace

// The size given to book.Make and the one inside its lambda must be changed together, or the
// drawing no longer fits its picture.
BoardArt BoardArt::Make(const ArtBook& book) {
    BoardArt a;
    a.slotFrame = book.Make("slot frame", kCardW, kCardH, SlotFrame);
    a.trophySlot = book.Make("trophy slot", kCardW, kCardH, TrophySlot);
    a.assistUp = book.Make("assist up", 26, 30, [](cairo_t* cr) { UpArrow(cr, 26, 30); });
    a.assistLeft =
        book.Make("assist left", 30, 26, [](cairo_t* cr) { Rotated(cr, 30, 26, -1, UpArrow); });
    a.visArrowUp = book.Make("rows above", 44, 40, [](cairo_t* cr) { DoubleChevron(cr, 44, 40); });
    // Two quarter turns make a half turn, so width and height stay as they are and the chevrons
    // point down.
    a.visArrowDown =
        book.Make("rows below", 44, 40, [](cairo_t* cr) { Rotated(cr, 44, 40, 2, DoubleChevron); });
    a.hintArrow = book.Make("hint arrow", 64, 84, [](cairo_t* cr) { HintArrow(cr, 64, 84); });
    a.headerBar = book.Make("header bar", 540, 90, [](cairo_t* cr) { Bar(cr, 540, 90, true); });
    a.footerBar = book.Make("footer bar", 540, 110, [](cairo_t* cr) { Bar(cr, 540, 110, false); });
    a.headerButton =
        book.Make("all-time button", 150, 44, [](cairo_t* cr) { Button(cr, 150, 44); });
    a.menuButton = book.Make("menu button", 64, 52, [](cairo_t* cr) { MenuButton(cr, 64, 52); });
    a.deckShadow = book.Make("deck stack", kDeckWidth, kDeckHeight,
                             [](cairo_t* cr) { DeckShadow(cr, kDeckWidth, kDeckHeight); });
    a.counterBadge = book.Make("deck counter", 64, 34, [](cairo_t* cr) { Badge(cr, 64, 34); });
    return a;
}

}  // namespace tw
