/*
 * Paints the hub's pictures with cairo and stores them in Main_References. PaintHub gives each
 * picture a name, a size and, where it stretches, slice borders, and passes a lambda that calls
 * one of the Draw functions. Those build a picture from back to front, typically shadow, body,
 * edge and then gloss, so the order of the calls decides what stays visible. The cairo context is
 * the state they share: path, source, line width and matrix carry over from step to step, and a
 * plain fill or stroke clears the path while the preserve variants keep it.
 */
#include "state/hub_art.h"

#include "platform/art/suit_shapes.h"

#include <cmath>
#include <numbers>

#include "state/button_face.h"
#include "state/main_references.h"

namespace tw {
namespace {

constexpr double kPi = std::numbers::pi;

using art::Rgb;

using face::kBlue;
using face::kGray;
using face::kGreen;
using face::kRed;
using face::kWhite;
using face::kYellow;
using face::Mix;
using face::RoundFace;
using face::Tone;

constexpr Rgb kGold{0.80, 0.62, 0.22};  // the panels' rim
constexpr Rgb kGoldLight{1.00, 0.88, 0.52};
constexpr Rgb kCream{0.99, 0.96, 0.87};

// A white sheen over the upper part of a face, fading downward.
void Gloss(cairo_t* cr, double x, double y, double w, double h, double r, double strength) {
    art::RoundedRect(cr, x, y, w, h, r);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    // The gradient runs over the sheen's own height, not the whole sprite's, from strength at the
    // top to 0.02 at the bottom. The low end keeps the lower edge of the sheen from showing as a
    // line.
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, strength);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0.02);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // cairo_set_source took its own reference, so this drops only the local one; leaving it out
    // would leak a pattern on each call.
    cairo_pattern_destroy(p);
}

void Shadow(cairo_t* cr, double x, double y, double w, double h, double r, double a) {
    art::RoundedRect(cr, x, y, w, h, r);
    art::SetColor(cr, 0, 0, 0, a);
    cairo_fill(cr);
}

// Fills the current path with a soft white glow centred on (x, y), fading out by radius r
// (a sheen that needs no clip).
void WhiteGlow(cairo_t* cr, double x, double y, double r, double a) {
    cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, r);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, a);
    cairo_pattern_add_color_stop_rgba(p, 0.6, 1, 1, 1, a * 0.5);
    // The last stop has to be fully transparent: cairo extends a gradient's end colour beyond its
    // radius, so any alpha left here would tint the rest of the filled path.
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// ---- Plates, bars and buttons (all sliced: only vertical shading, so edges stretch) ----

// A flat plate: list cells, small buttons and bars.
void DrawPlate(cairo_t* cr, int w, int h, Tone t) {
    const double r = 14;
    Shadow(cr, 1, 3, w - 2, h - 3, r, 0.28);
    // The face ends above the shadow so that a strip of shadow shows below it. With h = 44 the
    // face runs from 1.5 to 40.5, which is also where the gradient ends, while the shadow reaches
    // 44.
    art::RoundedRect(cr, 1.5, 1.5, w - 3, h - 5, r);
    art::FillVerticalPreserve(cr, 1.5, h - 3.5, t.top, t.bottom);
    cairo_set_line_width(cr, 1.5);
    art::SetColor(cr, t.edge, 0.9);
    cairo_stroke(cr);
    Gloss(cr, 5, 4, w - 10, (h - 5) * 0.42, r - 4, 0.45);
}

// A badge: a round plate with a thick darker ring; stretched, it becomes a pill.
void DrawGauge(cairo_t* cr, int w, int h, Tone t) {
    const double r = h / 2.0;
    Shadow(cr, 1, 3, w - 2, h - 3, r, 0.30);
    art::RoundedRect(cr, 1, 1, w - 2, h - 4, r);
    art::FillVerticalPreserve(cr, 1, h - 3, Mix(t.bottom, t.edge, 0.3), t.edge);
    // The fill above keeps its path. Without this reset the ring's outline would join the inner
    // plate's, and both the next fill and the pale stroke would cover the ring too.
    cairo_new_path(cr);
    // The inner plate is inset by 5 more than the ring on each side, and its radius shrinks by the
    // same 5 so that the two curves stay parallel. With h = 64 the ring spans 1 to 61 and the
    // plate 6 to 56.
    art::RoundedRect(cr, 6, 6, w - 12, h - 14, r - 5);
    art::FillVerticalPreserve(cr, 6, h - 8, t.top, t.bottom);
    cairo_set_line_width(cr, 1.2);
    art::SetColor(cr, 1, 1, 1, 0.55);
    cairo_stroke(cr);
    Gloss(cr, 10, 8, w - 20, (h - 14) * 0.45, r - 9, 0.55);
}

// The fill of a slider: a glossy pill.
void DrawFill(cairo_t* cr, int w, int h, Tone t) {
    const double r = h / 2.0;
    art::RoundedRect(cr, 0.5, 0.5, w - 1, h - 1, r);
    art::FillVerticalPreserve(cr, 0.5, h - 0.5, t.top, t.bottom);
    cairo_set_line_width(cr, 1);
    art::SetColor(cr, t.edge, 0.8);
    cairo_stroke(cr);
    Gloss(cr, 3, 2, w - 6, h * 0.4, r - 2, 0.6);
}

// A raised button with a darker lip below the face; bordered ones wear a cream rim.
void DrawButton(cairo_t* cr, int w, int h, Tone t, bool rim) {
    const double r = rim ? 18 : 16;
    Shadow(cr, 1, 5, w - 2, h - 5, r, 0.32);
    // The lip is drawn at nearly full height and the face later covers all but its bottom. For a
    // borderless button with h = 48 the lip ends at 45 and the face at 41, so 4 units of the edge
    // colour remain visible.
    art::RoundedRect(cr, 1, 1, w - 2, h - 4, r);  // lip
    art::SetColor(cr, t.edge);
    cairo_fill(cr);
    double inset = 1;
    if (rim) {
        // The cream rim covers the lip down to h - 7 and is then covered by the face, leaving an
        // even band. With h = 56 the rim spans 1 to 49 and the face 4.5 to 45.5, which leaves 3.5
        // on each side.
        art::RoundedRect(cr, 1, 1, w - 2, h - 8, r);
        art::FillVerticalPreserve(cr, 1, h - 7, kCream, Mix(kCream, t.edge, 0.35));
        cairo_new_path(cr);
        inset = 4.5;
    }
    // One formula serves both kinds of button. With inset 1 the last term is zero and the face is
    // h - 8 high; with inset 4.5 it loses another 7, 3.5 at the top and 3.5 at the bottom. The
    // corner radius shrinks by the same 3.5.
    const double faceH = h - 8 - 2 * (inset - 1);
    art::RoundedRect(cr, inset, inset, w - 2 * inset, faceH, r - (inset - 1));
    art::FillVerticalPreserve(cr, inset, inset + faceH, t.top, t.bottom);
    cairo_set_line_width(cr, 1.2);
    art::SetColor(cr, t.edge, 0.7);
    cairo_stroke(cr);
    Gloss(cr, inset + 5, inset + 2.5, w - 2 * inset - 10, faceH * 0.44, r - inset - 4, 0.55);
}

// A ribbon banner with folded tails at both ends.
void DrawBanner(cairo_t* cr, int w, int h, Tone t) {
    const double top = 6, bottom = h - 18, tailTop = 20, tailBottom = h - 4;
    const double bandL = 30, tail = 52;
    const Rgb tailColor = Mix(t.bottom, t.edge, 0.45);
    for (int side = 0; side < 2; ++side) {
        cairo_save(cr);
        // The second pass mirrors the context, so x becomes w - x and the left tail's coordinates
        // draw the right one. The save and restore around each pass keep the mirroring away from
        // the band.
        if (side == 1) {
            cairo_translate(cr, w, 0);
            cairo_scale(cr, -1, 1);
        }
        cairo_move_to(cr, 3, tailTop + 3);  // shadow of the tail
        cairo_line_to(cr, tail, tailTop + 3);
        cairo_line_to(cr, tail, tailBottom + 2);
        cairo_line_to(cr, 3, tailBottom + 2);
        cairo_line_to(cr, 16, (tailTop + tailBottom) / 2 + 2.5);
        cairo_close_path(cr);
        art::SetColor(cr, 0, 0, 0, 0.25);
        cairo_fill(cr);
        cairo_move_to(cr, 2, tailTop);
        cairo_line_to(cr, tail, tailTop);
        cairo_line_to(cr, tail, tailBottom);
        cairo_line_to(cr, 2, tailBottom);
        cairo_line_to(cr, 15, (tailTop + tailBottom) / 2);
        cairo_close_path(cr);
        art::FillVerticalPreserve(cr, tailTop, tailBottom, Mix(t.bottom, t.top, 0.2), tailColor);
        cairo_set_line_width(cr, 1.2);
        art::SetColor(cr, t.edge, 0.8);
        cairo_stroke(cr);
        // The triangle hangs below the band, between its lower edge and the foot of the tail, so
        // it looks like ribbon turning back behind. With h = 70 its corners are (30, 52), (52, 52)
        // and (52, 66).
        cairo_move_to(cr, bandL, bottom);  // the fold, in shade
        cairo_line_to(cr, tail, bottom);
        cairo_line_to(cr, tail, tailBottom);
        cairo_close_path(cr);
        art::SetColor(cr, t.edge);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // The band comes after both tails because it has to hide their inner ends, which reach x = 52
    // while the band starts at 30.
    Shadow(cr, bandL, top + 3, w - 2 * bandL, bottom - top, 5, 0.3);
    art::RoundedRect(cr, bandL, top, w - 2 * bandL, bottom - top, 5);
    art::FillVerticalPreserve(cr, top, bottom, t.top, t.bottom);
    cairo_set_line_width(cr, 1.5);
    art::SetColor(cr, t.edge, 0.9);
    cairo_stroke(cr);
    Gloss(cr, bandL + 4, top + 2, w - 2 * bandL - 8, (bottom - top) * 0.42, 3, 0.45);
    // Stitched seams along the band.
    cairo_set_line_width(cr, 1);
    art::SetColor(cr, 1, 1, 1, 0.5);
    for (double y : {top + 5.5, bottom - 5.5}) {
        cairo_move_to(cr, bandL + 6, y);
        cairo_line_to(cr, w - bandL - 6, y);
    }
    cairo_stroke(cr);
}

// The header and footer bars' frame: a deep coloured bar with a double gold rim.
void DrawFrame(cairo_t* cr, int w, int h, Rgb top, Rgb bottom) {
    const double r = 20;
    Shadow(cr, 2, 4, w - 4, h - 5, r, 0.4);
    art::RoundedRect(cr, 2, 2, w - 4, h - 6, r);
    art::FillVerticalPreserve(cr, 2, h - 4, top, bottom);
    // A stroke is centred on its path, so this 4-wide rim on a rectangle inset by 2 covers exactly
    // 0 to 4. A smaller inset or a wider line would be cut off at the sprite's edge.
    cairo_set_line_width(cr, 4);
    art::SetColor(cr, kGold);
    cairo_stroke(cr);
    // A thin light line over the middle of the wide rim makes it look rounded; the third
    // rectangle, at 9, is the separate inner rim.
    art::RoundedRect(cr, 2.5, 2.5, w - 5, h - 7, r);
    cairo_set_line_width(cr, 1);
    art::SetColor(cr, kGoldLight, 0.8);
    cairo_stroke(cr);
    art::RoundedRect(cr, 9, 9, w - 18, h - 20, r - 7);
    cairo_set_line_width(cr, 1.5);
    art::SetColor(cr, kGold, 0.65);
    cairo_stroke(cr);
    Gloss(cr, 10, 10, w - 20, (h - 20) * 0.4, r - 9, 0.16);
}

// A plaque with a gold rim: the player's place among friends.
void DrawPlaque(cairo_t* cr, int w, int h, Tone t) {
    const double r = 14;
    Shadow(cr, 1, 3, w - 2, h - 3, r, 0.3);
    art::RoundedRect(cr, 1.5, 1.5, w - 3, h - 5, r);
    // The whole plaque is first filled with gold, and the coloured field then covers its middle.
    // With h = 56 the gold ends at 52.5 and the field at 49, so the gold rim is 3.5 wide at the
    // bottom as on the other sides.
    art::FillVerticalPreserve(cr, 1.5, h - 3.5, kGoldLight, Mix(kGold, Rgb{0.5, 0.35, 0.05}, 0.3));
    cairo_new_path(cr);
    art::RoundedRect(cr, 5, 5, w - 10, h - 12, r - 4);
    art::FillVerticalPreserve(cr, 5, h - 7, Mix(t.top, t.bottom, 0.35), t.edge);
    cairo_set_line_width(cr, 1.2);
    art::SetColor(cr, 0, 0, 0, 0.25);
    cairo_stroke(cr);
    Gloss(cr, 8, 7, w - 16, (h - 12) * 0.42, r - 7, 0.35);
}

// A tile a profile trophy sits on, with a silver or gold double rim.
void DrawTile(cairo_t* cr, int w, int h, Tone t, Rgb rim) {
    const double r = 18;
    Shadow(cr, 1, 4, w - 2, h - 4, r, 0.3);
    // The geometry matches DrawFrame's, with the wide rim at inset 2 and the thin one at 9; only
    // the radius, the colours and the gloss differ. Both rims take the same colour, the inner one
    // at lower opacity.
    art::RoundedRect(cr, 2, 2, w - 4, h - 6, r);
    art::FillVerticalPreserve(cr, 2, h - 4, t.top, t.bottom);
    cairo_set_line_width(cr, 4);
    art::SetColor(cr, rim);
    cairo_stroke(cr);
    art::RoundedRect(cr, 9, 9, w - 18, h - 20, r - 7);
    cairo_set_line_width(cr, 1.5);
    art::SetColor(cr, rim, 0.7);
    cairo_stroke(cr);
    Gloss(cr, 10, 10, w - 20, (h - 20) * 0.45, r - 9, 0.4);
}

// ---- Trophies ----

struct Metal {
    Rgb light, mid, dark;
};

constexpr Metal kGoldMetal{{1.00, 0.94, 0.60}, {0.96, 0.74, 0.20}, {0.62, 0.40, 0.05}};
constexpr Metal kSilverMetal{{1.00, 1.00, 1.00}, {0.76, 0.79, 0.84}, {0.42, 0.45, 0.52}};
constexpr Metal kBronzeMetal{{0.99, 0.78, 0.55}, {0.78, 0.47, 0.23}, {0.45, 0.24, 0.09}};

// Sets a diagonal metal sheen across the box, light at the top left.
void MetalSource(cairo_t* cr, double x, double y, double size, Metal m, bool flip = false) {
    // Flipping swaps the end points, so the light comes from the lower right and a surface looks
    // sunk instead of raised. Only the source is set here; the caller supplies the path, and its
    // box should match the one passed, or the stops fall in the wrong places.
    cairo_pattern_t* p = flip ? cairo_pattern_create_linear(x + size, y + size, x, y)
                              : cairo_pattern_create_linear(x, y, x + size, y + size);
    cairo_pattern_add_color_stop_rgb(p, 0, m.light.r, m.light.g, m.light.b);
    cairo_pattern_add_color_stop_rgb(p, 0.45, m.mid.r, m.mid.g, m.mid.b);
    cairo_pattern_add_color_stop_rgb(p, 1, m.dark.r, m.dark.g, m.dark.b);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner) {
    // The ten corners lie 36 degrees apart and alternate between the outer and inner radius. The
    // first angle is -90 degrees, which points up because y grows downward, so the star stands on
    // two points. The path is only built here; the caller fills it.
    for (int i = 0; i < 10; ++i) {
        double a = -kPi / 2 + i * kPi / 5;
        double rr = i % 2 == 0 ? outer : inner;
        if (i == 0) {
            cairo_move_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
        } else {
            cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
        }
    }
    cairo_close_path(cr);
}

// A four-pointed glint.
void Sparkle(cairo_t* cr, double cx, double cy, double s, double a) {
    cairo_move_to(cr, cx, cy - s);
    // Both control points of each curve sit at 12% of s from the centre, which pulls the sides
    // inward and leaves four thin points. With s = 10 the first curve runs from 10 above the
    // centre to 10 right of it, bending towards (1.2, -1.2).
    cairo_curve_to(cr, cx + s * 0.12, cy - s * 0.12, cx + s * 0.12, cy - s * 0.12, cx + s, cy);
    cairo_curve_to(cr, cx + s * 0.12, cy + s * 0.12, cx + s * 0.12, cy + s * 0.12, cx, cy + s);
    cairo_curve_to(cr, cx - s * 0.12, cy + s * 0.12, cx - s * 0.12, cy + s * 0.12, cx - s, cy);
    cairo_curve_to(cr, cx - s * 0.12, cy - s * 0.12, cx - s * 0.12, cy - s * 0.12, cx, cy - s);
    cairo_close_path(cr);
    art::SetColor(cr, 1, 1, 1, a);
    cairo_fill(cr);
}

// A medal on a V of ribbon; s is the sprite's size (drawn on a 160 grid).
void DrawMedal(cairo_t* cr, int s, Metal m, Rgb ribbon) {
    // From here on all coordinates are in the 160 grid, whatever the sprite's size. The divisor is
    // a double because integer division would make the scale 0 for any s below 160.
    cairo_scale(cr, s / 160.0, s / 160.0);
    const double cx = 80, cy = 102, R = 50;
    // Ribbon straps, the left one over the right.
    for (int side : {1, 0}) {
        cairo_save(cr);
        if (side == 1) {
            cairo_translate(cr, 160, 0);
            cairo_scale(cr, -1, 1);
        }
        cairo_move_to(cr, 34, 6);
        cairo_line_to(cr, 70, 6);
        cairo_line_to(cr, 102, 80);
        cairo_line_to(cr, 66, 80);
        cairo_close_path(cr);
        art::FillVerticalPreserve(cr, 6, 80, Mix(ribbon, Rgb{1, 1, 1}, side == 0 ? 0.15 : 0.0),
                                  Mix(ribbon, Rgb{0, 0, 0}, side == 0 ? 0.25 : 0.4));
        cairo_set_line_width(cr, 1.5);
        art::SetColor(cr, Mix(ribbon, Rgb{0, 0, 0}, 0.5));
        cairo_stroke(cr);
        cairo_move_to(cr, 47, 6);  // a pale stripe down the strap
        cairo_line_to(cr, 57, 6);
        cairo_line_to(cr, 89, 80);
        cairo_line_to(cr, 79, 80);
        cairo_close_path(cr);
        art::SetColor(cr, 1, 1, 1, side == 0 ? 0.7 : 0.5);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_arc(cr, cx + 2, cy + 4, R, 0, 2 * kPi);  // shadow
    art::SetColor(cr, 0, 0, 0, 0.3);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, R, 0, 2 * kPi);
    MetalSource(cr, cx - R, cy - R, 2 * R, m);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2);
    art::SetColor(cr, m.dark);
    cairo_stroke(cr);
    // Beaded ring, then the inner field shaded the other way so it looks sunk.
    for (int i = 0; i < 28; ++i) {
        double a = i * 2 * kPi / 28;
        // Without a new sub-path, cairo would join each bead to the one before with a straight
        // line, and the fill would include the shapes between them.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + (R - 6) * std::cos(a), cy + (R - 6) * std::sin(a), 1.8, 0, 2 * kPi);
    }
    art::SetColor(cr, m.light, 0.8);
    cairo_fill(cr);
    // The field's radius is 38 and the beads lie on a circle of 44 with radius 1.8, so they stay
    // clear of it on a plain ring of metal.
    const double inner = R - 12;
    cairo_arc(cr, cx, cy, inner, 0, 2 * kPi);
    MetalSource(cr, cx - inner, cy - inner, 2 * inner, m, true);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.5);
    art::SetColor(cr, m.dark, 0.8);
    cairo_stroke(cr);
    // The same star is drawn twice: first dark and shifted down and right as its shadow, then in
    // metal with the light from the upper left, so that it stands out from the sunk field.
    StarPath(cr, cx + 1.5, cy + 2.5, 26, 11);
    art::SetColor(cr, m.dark, 0.7);
    cairo_fill(cr);
    StarPath(cr, cx, cy, 26, 11);
    MetalSource(cr, cx - 26, cy - 26, 52, m);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.2);
    art::SetColor(cr, m.dark, 0.6);
    cairo_stroke(cr);
    // Sheen across the upper left of the disc.
    cairo_arc(cr, cx, cy, R - 1, 0, 2 * kPi);
    // The disc itself is the filled path, which keeps the glow off the ribbon. The glow's centre
    // is about 40 from the disc's centre and its radius is 46, so it would otherwise run well past
    // the edge at 50.
    WhiteGlow(cr, cx - 26, cy - 30, 46, 0.3);
    Sparkle(cr, cx + 30, cy - 32, 10, 0.9);
}

// The diamond trophy: a brilliant-cut gem held up by a silver cup stand.
void DrawDiamondTrophy(cairo_t* cr, int s) {
    cairo_scale(cr, s / 160.0, s / 160.0);
    const Metal stand = kSilverMetal;
    // Base, stem and handles.
    art::RoundedRect(cr, 44, 134, 72, 20, 5);
    art::SetColor(cr, 0, 0, 0, 0.3);
    cairo_fill(cr);
    art::RoundedRect(cr, 42, 130, 76, 20, 5);
    MetalSource(cr, 42, 110, 76, stand);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.5);
    art::SetColor(cr, stand.dark);
    cairo_stroke(cr);
    art::RoundedRect(cr, 50, 122, 60, 10, 3);
    MetalSource(cr, 50, 100, 60, stand, true);
    cairo_fill_preserve(cr);
    cairo_stroke(cr);
    cairo_move_to(cr, 72, 100);
    cairo_line_to(cr, 88, 100);
    cairo_line_to(cr, 92, 123);
    cairo_line_to(cr, 68, 123);
    cairo_close_path(cr);
    MetalSource(cr, 60, 96, 40, stand);
    cairo_fill_preserve(cr);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int side = 0; side < 2; ++side) {
        // The sign mirrors the handle about x = 80 by negating the offsets, so no change to the
        // matrix is needed and the line widths stay as given.
        double d = side == 0 ? -1 : 1;
        cairo_move_to(cr, 80 + d * 56, 52);
        cairo_curve_to(cr, 80 + d * 76, 56, 80 + d * 70, 92, 80 + d * 22, 100);
        // Three strokes on one path, each narrower and lighter than the last, make the handle look
        // like a round tube: 9 dark, 5 mid, 1.5 light, which leaves 2 units of dark on either
        // side. The first two must preserve the path for the next.
        cairo_set_line_width(cr, 9);
        art::SetColor(cr, stand.dark);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 5);
        art::SetColor(cr, stand.mid);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 1.5);
        art::SetColor(cr, stand.light);
        cairo_stroke(cr);
    }
    // The gem: a crown from the table down to the girdle, then the pavilion to its point.
    const double tableY = 18, girdleY = 50, tipY = 112;
    // The gem is symmetrical about x = 80. Its pavilion narrows by one unit on each side for every
    // unit down: 62 wide on each side at y = 50, and a point at y = 112.
    const double tableL = 52, tableR = 108, girdleL = 18, girdleR = 142;
    const Rgb ice{0.86, 0.95, 1.00}, sky{0.55, 0.80, 1.00}, deep{0.20, 0.45, 0.88};
    cairo_move_to(cr, tableL, tableY);
    cairo_line_to(cr, tableR, tableY);
    cairo_line_to(cr, girdleR, girdleY);
    cairo_line_to(cr, 80, tipY);
    cairo_line_to(cr, girdleL, girdleY);
    cairo_close_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 2, 4);
    art::SetColor(cr, 0, 0, 0, 0.25);
    cairo_fill_preserve(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    // Crown facets: alternating light and mid triangles between table and girdle.
    const double crownX[] = {girdleL, 49, 80, 111, girdleR};
    const double tableX[] = {tableL, 66, 94, tableR};
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, crownX[i], girdleY);
        cairo_line_to(cr, tableX[i], tableY);
        cairo_line_to(cr, crownX[i + 1], girdleY);
        cairo_close_path(cr);
        art::SetColor(cr, i % 2 == 0 ? ice : sky);
        cairo_fill(cr);
        // Each round draws an upright triangle and then the inverted one to its right, seven
        // facets in all. The last round has no inverted one, as tableX[i + 1] would read past the
        // end of the array.
        if (i < 3) {
            cairo_move_to(cr, tableX[i], tableY);
            cairo_line_to(cr, tableX[i + 1], tableY);
            cairo_line_to(cr, crownX[i + 1], girdleY);
            cairo_close_path(cr);
            art::SetColor(cr, i % 2 == 0 ? Mix(sky, deep, 0.3) : ice);
            cairo_fill(cr);
        }
    }
    // Pavilion facets fan out from the point, darker toward the sides.
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, crownX[i], girdleY);
        cairo_line_to(cr, crownX[i + 1], girdleY);
        cairo_line_to(cr, 80, tipY);
        cairo_close_path(cr);
        // The shades are not symmetrical: the left facet is the darkest and the third one the
        // lightest, so the gem seems lit from one side.
        const Rgb shades[] = {deep, sky, Mix(sky, ice, 0.6), Mix(deep, sky, 0.5)};
        art::SetColor(cr, shades[i]);
        cairo_fill(cr);
    }
    // Outline and facet edges.
    cairo_move_to(cr, tableL, tableY);
    cairo_line_to(cr, tableR, tableY);
    cairo_line_to(cr, girdleR, girdleY);
    cairo_line_to(cr, 80, tipY);
    cairo_line_to(cr, girdleL, girdleY);
    cairo_close_path(cr);
    cairo_move_to(cr, girdleL, girdleY);
    cairo_line_to(cr, girdleR, girdleY);
    // Only the three inner girdle points need a line to the tip, since the outer two are already
    // joined to it by the outline.
    for (int i = 1; i < 4; ++i) {
        cairo_move_to(cr, crownX[i], girdleY);
        cairo_line_to(cr, 80, tipY);
    }
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, crownX[i], girdleY);
        cairo_line_to(cr, tableX[i], tableY);
        // The last step is left out because the edge from the table's right end to the girdle's
        // right end belongs to the outline.
        if (i < 3) cairo_line_to(cr, crownX[i + 1], girdleY);
    }
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 1.6);
    art::SetColor(cr, 0.10, 0.25, 0.60, 0.85);
    cairo_stroke(cr);
    Sparkle(cr, 62, 30, 13, 0.95);
    Sparkle(cr, 112, 66, 8, 0.8);
    Sparkle(cr, 132, 16, 9, 0.9);
}

// ---- Suits, icons and faces ----

using art::SuitShape;

void DrawSuitIcon(cairo_t* cr, int s, SuitShape suit) {
    const bool red = suit == SuitShape::Heart || suit == SuitShape::Diamond;
    const Rgb top = red ? Rgb{0.94, 0.22, 0.26} : Rgb{0.30, 0.31, 0.36};
    const Rgb bottom = red ? Rgb{0.70, 0.04, 0.10} : Rgb{0.05, 0.05, 0.07};
    // With the winding rule, parts of a shape that overlap and turn the same way fill as one area;
    // the even-odd rule would leave a hole where they overlap.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Cairo transforms points as they are added, so the shape keeps its place and size after the
    // restore. Undoing the scale before the stroke matters: the line width would otherwise be
    // multiplied by s * 0.84 as well.
    auto path = [&](double dx, double dy) {
        cairo_save(cr);
        cairo_translate(cr, s / 2.0 + dx, s / 2.0 + dy);
        cairo_scale(cr, s * 0.84, s * 0.84);
        art::SuitPath(cr, suit);
        cairo_restore(cr);
    };
    path(1, 2.5);  // shadow
    art::SetColor(cr, 0, 0, 0, 0.3);
    cairo_fill(cr);
    // A cream outline keeps the dark suits readable on the felt and the bars.
    path(0, 0);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Half of this stroke falls inside the shape, where the fill that follows covers it. At s = 72
    // the line is about 5 wide, so roughly 2.5 of cream stays visible outside.
    cairo_set_line_width(cr, s * 0.07);
    art::SetColor(cr, kCream);
    cairo_stroke_preserve(cr);
    art::FillVerticalPreserve(cr, s * 0.1, s * 0.9, top, bottom);
    // The fill keeps its path, so it is cleared before the shape is built again for the sheen. The
    // glow then stays within the suit and does not touch the cream outline outside it.
    cairo_new_path(cr);
    // Sheen on the upper left.
    path(0, 0);
    WhiteGlow(cr, s * 0.36, s * 0.3, s * 0.26, 0.3);
}

// Strokes the glyph path dark and wide first, then fills it white, for an even outline.
void WhiteGlyph(cairo_t* cr, Tone t, double outline) {
    // The white fill covers the inner half of the stroke, so the visible outline is half of the
    // width passed: DrawPlay's 5 leaves 2.5 at s = 64. The caller's path is used up here.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, outline);
    art::SetColor(cr, t.edge, 0.85);
    cairo_stroke_preserve(cr);
    art::SetColor(cr, 1, 1, 1);
    cairo_fill(cr);
}

void DrawPlay(cairo_t* cr, int s) {
    const double c = s / 2.0, R = s / 2.0 - 2;
    RoundFace(cr, c, c - 1, R, kGreen);
    // The glyph's measures are given for a 64-unit sprite and scaled by k. At s = 64 the
    // triangle's corners are (23, 17), (47, 31) and (23, 45), centred vertically on the face at c
    // - 1.
    const double k = s / 64.0;
    cairo_move_to(cr, c - 9 * k, c - 15 * k);
    cairo_line_to(cr, c + 15 * k, c - 1);
    cairo_line_to(cr, c - 9 * k, c + 13 * k);
    cairo_close_path(cr);
    WhiteGlyph(cr, kGreen, 5 * k);
}

void DrawReplay(cairo_t* cr, int s) {
    const double c = s / 2.0, cy = c - 1, R = s / 2.0 - 2;
    RoundFace(cr, c, cy, R, kGreen);
    const double k = s / 64.0, r = 13 * k, w = 6.5 * k;
    // A clockwise band round the centre, open at the top, its head running into the gap.
    const double start = -kPi / 2 + 0.8, end = 1.5 * kPi - 0.5;
    const double ax = c + r * std::cos(end), ay = cy + r * std::sin(end);
    const double tx = -std::sin(end), ty = std::cos(end);  // clockwise tangent
    const double nx = std::cos(end), ny = std::sin(end);
    const double head = 10.5 * k;
    auto band = [&] {
        cairo_arc(cr, c, cy, r + w / 2, start, end);
        // The inner edge is traced backwards from end to start, so the two arcs and the lines
        // joining them close into a band instead of a full ring.
        cairo_arc_negative(cr, c, cy, r - w / 2, end, start);
        cairo_close_path(cr);
    };
    auto tip = [&] {
        // The point lies 12 units ahead of the band's end along the tangent. The base sits 1 unit
        // behind that end, so head and band overlap, and it reaches 10.5 to either side against
        // the band's 3.25.
        cairo_move_to(cr, ax + tx * 12 * k, ay + ty * 12 * k);
        cairo_line_to(cr, ax - tx * k + nx * head, ay - ty * k + ny * head);
        cairo_line_to(cr, ax - tx * k - nx * head, ay - ty * k - ny * head);
        cairo_close_path(cr);
    };
    // Both outlined first, then both filled, so the joint shows no seam.
    band();
    tip();
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 4 * k);
    art::SetColor(cr, kGreen.edge, 0.85);
    cairo_stroke(cr);
    art::SetColor(cr, 1, 1, 1);
    // The stroke cleared the path, so both shapes are built again. Each is filled on its own,
    // which keeps their overlap solid white whichever way either outline turns.
    band();
    cairo_fill(cr);
    tip();
    cairo_fill(cr);
}

void FaceDisc(cairo_t* cr, double c, double R) {
    // c serves as both x and y. With the faces' s = 72 and R = 33 the shadow's lowest point is 36
    // + 2.5 + 33 = 71.5, just inside the sprite, so a larger radius or offset would be cut off.
    cairo_arc(cr, c + 1, c + 2.5, R, 0, 2 * kPi);
    art::SetColor(cr, 0, 0, 0, 0.3);
    cairo_fill(cr);
    cairo_arc(cr, c, c, R, 0, 2 * kPi);
    // The inner circle is shifted up and left to place the highlight there, while the outer circle
    // is the disc itself, so the darkest stop falls exactly on its rim.
    cairo_pattern_t* p = cairo_pattern_create_radial(c - R * 0.3, c - R * 0.4, R * 0.1, c, c, R);
    cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.94, 0.55);
    cairo_pattern_add_color_stop_rgb(p, 0.7, 0.99, 0.80, 0.25);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.93, 0.62, 0.10);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_set_line_width(cr, 1.5);
    art::SetColor(cr, 0.70, 0.42, 0.05);
    cairo_stroke(cr);
}

const Rgb kInk{0.36, 0.20, 0.05};

void DrawFaceDead(cairo_t* cr, int s) {
    const double c = s / 2.0, k = s / 72.0;
    FaceDisc(cr, c, c - 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 4 * k);
    art::SetColor(cr, kInk);
    // Both crosses are gathered into one path and stroked together after the loop. The positions
    // are for a 72-unit face: at that size the eyes are centred at x = 24 and 48, y = 30.
    for (double ex : {c - 12 * k, c + 12 * k}) {
        const double ey = c - 6 * k, d = 5.5 * k;
        cairo_move_to(cr, ex - d, ey - d);
        cairo_line_to(cr, ex + d, ey + d);
        cairo_move_to(cr, ex + d, ey - d);
        cairo_line_to(cr, ex - d, ey + d);
    }
    cairo_stroke(cr);
    // A wobbly flat mouth with the tongue out.
    cairo_arc(cr, c + 5 * k, c + 14 * k, 5 * k, 0, kPi);
    art::SetColor(cr, 0.93, 0.36, 0.42);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.5 * k);
    art::SetColor(cr, kInk);
    cairo_stroke(cr);
    cairo_move_to(cr, c - 13 * k, c + 14 * k);
    cairo_curve_to(cr, c - 6 * k, c + 10 * k, c + 2 * k, c + 17 * k, c + 13 * k, c + 13 * k);
    cairo_set_line_width(cr, 3.5 * k);
    cairo_stroke(cr);
}

void DrawFaceShy(cairo_t* cr, int s) {
    const double c = s / 2.0, k = s / 72.0;
    FaceDisc(cr, c, c - 3);
    for (double bx : {c - 17 * k, c + 17 * k}) {  // blush
        cairo_save(cr);
        cairo_translate(cr, bx, c + 7 * k);
        // The flattened scale turns the circle into an ellipse, 7 units by 4.2 in radius at s =
        // 72. It is undone before the next cheek, so the scales do not multiply.
        cairo_scale(cr, 1, 0.6);
        cairo_arc(cr, 0, 0, 7 * k, 0, 2 * kPi);
        cairo_restore(cr);
        art::SetColor(cr, 0.98, 0.40, 0.45, 0.55);
        cairo_fill(cr);
    }
    // Eyes glancing down and to the side, under raised, worried brows.
    for (double ex : {c - 12 * k, c + 12 * k}) {
        cairo_save(cr);
        // Both eyes move left by the same 3 units, which makes them glance sideways rather than
        // cross. At s = 72 they sit at x = 21 and 45, and the glints lie further up and left
        // within them.
        cairo_translate(cr, ex - 3 * k, c - 3 * k);
        cairo_scale(cr, 0.8, 1);
        cairo_arc(cr, 0, 0, 4.2 * k, 0, 2 * kPi);
        cairo_restore(cr);
        art::SetColor(cr, kInk);
        cairo_fill(cr);
        cairo_arc(cr, ex - 4.3 * k, c - 4.8 * k, 1.3 * k, 0, 2 * kPi);
        art::SetColor(cr, 1, 1, 1, 0.9);
        cairo_fill(cr);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 2.5 * k);
    art::SetColor(cr, kInk);
    // The brows' inner ends are 3 units higher than the outer ones, which gives the worried look;
    // swapping the two heights would make the face look angry.
    cairo_move_to(cr, c - 19 * k, c - 12 * k);
    cairo_line_to(cr, c - 8 * k, c - 15 * k);
    cairo_move_to(cr, c + 8 * k, c - 15 * k);
    cairo_line_to(cr, c + 19 * k, c - 12 * k);
    cairo_stroke(cr);
    // A small, sideways smile.
    cairo_move_to(cr, c - 10 * k, c + 13 * k);
    cairo_curve_to(cr, c - 6 * k, c + 17 * k, c - 1 * k, c + 17 * k, c + 3 * k, c + 13 * k);
    cairo_set_line_width(cr, 3 * k);
    cairo_stroke(cr);
}

// Head and shoulders of a person, centred on x, with the head's centre at y.
void PersonPath(cairo_t* cr, double x, double y, double head) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, head, 0, 2 * kPi);
    // The shoulders start a quarter of a head radius below the head, so a gap stands in for the
    // neck. With head = 8.5 they begin 10.6 below the head's centre, end 25.5 below it and reach
    // about 16 to each side.
    const double sw = head * 1.9, top = y + head * 1.25, bottom = y + head * 3.0;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x - sw, bottom);
    cairo_curve_to(cr, x - sw, top, x - sw * 0.45, top, x, top);
    cairo_curve_to(cr, x + sw * 0.45, top, x + sw, top, x + sw, bottom);
    cairo_close_path(cr);
}

void DrawSocial(cairo_t* cr, int s) {
    const double c = s / 2.0, k = s / 72.0;
    RoundFace(cr, c, c - 1, c - 2, kBlue);
    cairo_save(cr);
    // The clip keeps the figures inside the face's rim. At s = 72 it has radius 30, and the front
    // figure's lower left corner lies about 31 from the centre, so it is trimmed slightly. A clip
    // can only shrink, so the restore at the end is what lifts it.
    cairo_arc(cr, c, c - 1, c - 6, 0, 2 * kPi);
    cairo_clip(cr);
    // The friend behind, then the one in front with a gap cut round him.
    PersonPath(cr, c + 9 * k, c - 8 * k, 7 * k);
    art::SetColor(cr, 0.85, 0.92, 1.0);
    cairo_fill(cr);
    PersonPath(cr, c - 5 * k, c - 4 * k, 8.5 * k);
    // The stroke in the face's own lower blue cuts the gap. Half of its width is covered by the
    // white fill, leaving 2 units between the figures at s = 72.
    cairo_set_line_width(cr, 4 * k);
    art::SetColor(cr, kBlue.bottom);
    cairo_stroke_preserve(cr);
    art::SetColor(cr, 1, 1, 1);
    cairo_fill(cr);
    cairo_restore(cr);
}

// A chunky arrow pointing right, in the buttons' yellow with their darker edge and sheen.
void DrawArrowRight(cairo_t* cr, int w, int h, Tone t) {
    const double m = 3, shaft = h * 0.26, headX = w * 0.52;
    auto path = [&](double dy) {
        cairo_move_to(cr, m, h / 2.0 - shaft + dy);
        cairo_line_to(cr, headX, h / 2.0 - shaft + dy);
        cairo_line_to(cr, headX, m + dy);
        cairo_line_to(cr, w - m, h / 2.0 + dy);
        // The head's lower corner stops 2 units short of the mirror of its upper one, making room
        // for the shadow. With h = 40 the corners are at 3 and 35, and the shadow, shifted by 2,
        // ends at 37, again 3 from the edge.
        cairo_line_to(cr, headX, h - m - 2 + dy);
        cairo_line_to(cr, headX, h / 2.0 + shaft + dy);
        cairo_line_to(cr, m, h / 2.0 + shaft + dy);
        cairo_close_path(cr);
    };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    path(2);
    art::SetColor(cr, 0, 0, 0, 0.28);
    cairo_fill(cr);
    path(0);
    art::FillVerticalPreserve(cr, m, h - m, t.top, t.bottom);
    cairo_set_line_width(cr, 2.2);
    art::SetColor(cr, t.edge);
    cairo_stroke(cr);
    // A sheen along the upper half of the shaft and head.
    cairo_move_to(cr, m + 4, h / 2.0 - shaft + 3);
    cairo_line_to(cr, headX + 2, h / 2.0 - shaft + 3);
    cairo_line_to(cr, headX + 2, m + 7);
    cairo_line_to(cr, w - m - 9, h / 2.0 - 2);
    cairo_line_to(cr, m + 4, h / 2.0 - 2);
    cairo_close_path(cr);
    art::SetColor(cr, 1, 1, 1, 0.35);
    cairo_fill(cr);
}

}  // namespace

void PaintHub(Main_References& refs, const ArtBook& book) {
    // Every picture's drawing holds its own values, so they are drawn side by side.
    const ArtBook::Batch batch(book);
    // The size appears twice, in the picture's request and in the drawing call, and the two must
    // agree. The borders of 18 enclose the corners, which end at 1.5 + 14 = 15.5, and leave 60
    // columns and 8 rows to stretch.
    auto plate = [&](const char* name, Tone t) {
        return book.MakeSliced(name, 96, 44, {18, 18, 18, 18},
                               [t](cairo_t* cr) { DrawPlate(cr, 96, 44, t); });
    };
    refs.sliderBackgroundYellow = plate("slider-bg-yellow", kYellow);
    refs.sliderBackgroundGreen = plate("slider-bg-green", kGreen);
    refs.sliderBackgroundWhite = plate("slider-bg-white", kWhite);
    refs.sliderBackgroundGray = plate("slider-bg-gray", kGray);
    refs.sliderBackgroundRed = plate("slider-bg-red", kRed);

    auto gauge = [&](const char* name, Tone t) {
        // The ends are half circles of radius 32, so the side borders of 33 just hold them. Only 6
        // columns and 4 rows are left in the middle, which is enough because the shading does not
        // change from left to right there.
        return book.MakeSliced(name, 72, 64, {33, 33, 30, 30},
                               [t](cairo_t* cr) { DrawGauge(cr, 72, 64, t); });
    };
    refs.gaugeBackgroundYellow = gauge("gauge-bg-yellow", kYellow);
    refs.gaugeBackgroundWhite = gauge("gauge-bg-white", kWhite);

    auto fill = [&](const char* name, Tone t) {
        return book.MakeSliced(name, 48, 22, {11, 11, 10, 10},
                               [t](cairo_t* cr) { DrawFill(cr, 48, 22, t); });
    };
    refs.sliderFillYellow = fill("slider-fill-yellow", kYellow);
    refs.sliderFillRed = fill("slider-fill-red", kRed);
    refs.sliderFillGray = fill("slider-fill-gray", kGray);

    // Being constexpr, the size can be read in the lambdas below without a capture. At 160 the
    // trophies' scale is exactly 1, so their grid units are the sprite's own units.
    constexpr int ts = 160;
    refs.trophyDiamond =
        book.Make("trophy-diamond", ts, ts, [](cairo_t* cr) { DrawDiamondTrophy(cr, ts); });
    refs.trophyGold = book.Make("trophy-gold", ts, ts, [](cairo_t* cr) {
        DrawMedal(cr, ts, kGoldMetal, {0.84, 0.13, 0.17});
    });
    refs.trophySilver = book.Make("trophy-silver", ts, ts, [](cairo_t* cr) {
        DrawMedal(cr, ts, kSilverMetal, {0.18, 0.40, 0.82});
    });
    refs.trophyBronze = book.Make("trophy-bronze", ts, ts, [](cairo_t* cr) {
        DrawMedal(cr, ts, kBronzeMetal, {0.10, 0.56, 0.50});
    });

    auto frame = [&](const char* name, Rgb top, Rgb bottom) {
        // Both rims' corners end 22 units in, at 2 + 20 and 9 + 13, so borders of 30 keep them
        // from being stretched. A larger radius or inset in DrawFrame has to stay within that.
        return book.MakeSliced(name, 540, 110, {30, 30, 30, 30},
                               [=](cairo_t* cr) { DrawFrame(cr, 540, 110, top, bottom); });
    };
    refs.levelFrameDefault = frame("level-frame-default", {0.07, 0.32, 0.20}, {0.02, 0.16, 0.10});
    refs.levelFrameSuitChange =
        frame("level-frame-suit-change", {0.24, 0.30, 0.66}, {0.10, 0.12, 0.36});
    refs.levelFrameCurrent = frame("level-frame-current", {0.62, 0.12, 0.16}, {0.32, 0.04, 0.07});

    // The suits, the faces and the social icon share this size. The latter two divide by 72, so
    // their k is 1 here and their offsets can be read directly as sprite units.
    constexpr int ss = 72;
    auto suit = [&](const char* name, SuitShape su) {
        return book.Make(name, ss, ss, [=](cairo_t* cr) { DrawSuitIcon(cr, ss, su); });
    };
    refs.suitHeart = suit("suit-heart", SuitShape::Heart);
    refs.suitSpade = suit("suit-spade", SuitShape::Spade);
    refs.suitClub = suit("suit-club", SuitShape::Club);
    refs.suitDiamond = suit("suit-diamond", SuitShape::Diamond);

    constexpr int is = 64;
    refs.iconPlay = book.Make("icon-play", is, is, [](cairo_t* cr) { DrawPlay(cr, is); });
    refs.iconReplay = book.Make("icon-replay", is, is, [](cairo_t* cr) { DrawReplay(cr, is); });
    refs.arrowRight =
        book.Make("arrow-right", 54, 40, [](cairo_t* cr) { DrawArrowRight(cr, 54, 40, kYellow); });

    auto button = [&](const char* name, int w, int h, SliceBorder b, Tone t, bool rim) {
        return book.MakeSliced(name, w, h, b, [=](cairo_t* cr) { DrawButton(cr, w, h, t, rim); });
    };
    // The borders add up to 42 of the 48 rows, leaving 6 to stretch; the rimmed set below leaves 6
    // of 56 as well. Raising either set must not use up those middle rows.
    const SliceBorder badge{20, 20, 20, 22};
    refs.buttonBorderlessYellow = button("button-borderless-yellow", 80, 48, badge, kYellow, false);
    refs.buttonborderlessRed = button("button-borderless-red", 80, 48, badge, kRed, false);
    refs.buttonBorderlessGreen = button("button-borderless-green", 80, 48, badge, kGreen, false);
    const SliceBorder rimmed{24, 24, 24, 26};
    refs.buttonGreen = button("button-green", 160, 56, rimmed, kGreen, true);
    refs.buttonYellow = button("button-yellow", 160, 56, rimmed, kYellow, true);
    refs.buttonGray = button("button-gray", 160, 56, rimmed, kGray, true);
    refs.buttonBlue = button("button-blue", 160, 56, rimmed, kBlue, true);

    auto banner = [&](const char* name, Tone t) {
        // Side borders of 64 hold the folded tails, which reach in to 52, so a wider banner
        // stretches only the 272 columns of the plain band with its seams.
        return book.MakeSliced(name, 400, 70, {64, 64, 22, 22},
                               [t](cairo_t* cr) { DrawBanner(cr, 400, 70, t); });
    };
    refs.bannerGreen = banner("banner-green", kGreen);
    refs.bannerRed = banner("banner-red", kRed);
    refs.bannerYellow = banner("banner-yellow", kYellow);

    refs.iconFaceDead = book.Make("face-dead", ss, ss, [](cairo_t* cr) { DrawFaceDead(cr, ss); });
    refs.iconFaceShy = book.Make("face-shy", ss, ss, [](cairo_t* cr) { DrawFaceShy(cr, ss); });
    refs.iconSocial = book.Make("icon-social", ss, ss, [](cairo_t* cr) { DrawSocial(cr, ss); });

    auto plaque = [&](const char* name, Tone t) {
        return book.MakeSliced(name, 120, 56, {22, 22, 22, 22},
                               [t](cairo_t* cr) { DrawPlaque(cr, 120, 56, t); });
    };
    refs.levelBackgroundGreen = plaque("level-bg-green", kGreen);
    refs.levelBackgroundRed = plaque("level-bg-red", kRed);

    const Tone icy{{0.93, 0.97, 1.00}, {0.68, 0.80, 0.95}, {0.40, 0.52, 0.70}};
    const Tone amber{{1.00, 0.95, 0.78}, {0.96, 0.78, 0.42}, {0.62, 0.42, 0.10}};
    // The two tiles differ only in their tone and rim colour. The corners end 20 units in, within
    // the borders of 30.
    refs.profileTrophyBackgroundType1 =
        book.MakeSliced("profile-trophy-bg-1", 112, 112, {30, 30, 30, 30}, [=](cairo_t* cr) {
            DrawTile(cr, 112, 112, icy, {0.62, 0.68, 0.78});
        });
    refs.profileTrophyBackgroundType2 =
        book.MakeSliced("profile-trophy-bg-2", 112, 112, {30, 30, 30, 30},
                        [=](cairo_t* cr) { DrawTile(cr, 112, 112, amber, kGold); });
}

}  // namespace tw
