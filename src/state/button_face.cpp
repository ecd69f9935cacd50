/*
 * Paints a round button face with cairo as a stack of discs, back to front: a soft shadow, a rim,
 * a smaller inner face and a sheen. The Tone supplies the colours, and the blend helper lightens
 * the top of the rim towards the face's bottom colour.
 */
#include "state/button_face.h"

#include <numbers>

namespace tw::face {
namespace {
constexpr double kPi = std::numbers::pi;
}  // namespace

art::Rgb Mix(art::Rgb a, art::Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

void RoundFace(cairo_t* cr, double cx, double cy, double R, Tone t) {
    cairo_arc(cr, cx, cy + 2, R, 0, 2 * kPi);
    art::SetColor(cr, 0, 0, 0, 0.3);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, R, 0, 2 * kPi);
    art::FillVerticalPreserve(cr, cy - R, cy + R, Mix(t.bottom, t.edge, 0.2), t.edge);
    // Cairo joins a new arc to a path still open with a straight line, so the rim's path is
    // dropped first.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, R - 4, 0, 2 * kPi);
    art::FillVerticalPreserve(cr, cy - R, cy + R, t.top, t.bottom);
    cairo_set_line_width(cr, 1);
    art::SetColor(cr, 1, 1, 1, 0.5);
    cairo_stroke(cr);
    // A flattened disc of sheen over the upper half, kept inside the face.
    cairo_save(cr);
    // The squash makes an ellipse; for R = 50 it reaches from 40.8 to 1.2 above the centre.
    // Restoring keeps the path, so the gradient below is set in unscaled coordinates.
    cairo_scale(cr, 1, 0.6);
    cairo_arc(cr, cx, (cy - R * 0.42) / 0.6, R * 0.66, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - R, 0, cy);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0.0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

}  // namespace tw::face
