/*
 * Traces the card suits as cairo paths from fixed curves and arcs, about one unit high and with y
 * growing downwards. SuitPath only appends to the context's current path; it neither clears, fills
 * nor strokes it, so the caller sets the transform before the call and paints after it. The spade
 * and the club are unions of overlapping pieces standing on a shared stem.
 */
#include "platform/art/suit_shapes.h"

#include <initializer_list>
#include <numbers>
#include <utility>

namespace tw::art {
namespace {

// A flared foot from a point at y 0.02 to a base 0.44 wide at y 0.5. The tip starts inside the
// body above it, so no gap shows between them.
void StemPath(cairo_t* cr) {
    cairo_move_to(cr, 0, 0.02);
    cairo_curve_to(cr, 0.02, 0.26, 0.1, 0.42, 0.22, 0.5);
    cairo_line_to(cr, -0.22, 0.5);
    cairo_curve_to(cr, -0.1, 0.42, -0.02, 0.26, 0, 0.02);
    cairo_close_path(cr);
}

}  // namespace

void SuitPath(cairo_t* cr, SuitShape suit) {
    switch (suit) {
        case SuitShape::Heart:
            cairo_move_to(cr, 0, 0.5);
            cairo_curve_to(cr, -0.12, 0.36, -0.5, 0.14, -0.5, -0.14);
            cairo_curve_to(cr, -0.5, -0.5, -0.06, -0.56, 0, -0.26);
            cairo_curve_to(cr, 0.06, -0.56, 0.5, -0.5, 0.5, -0.14);
            cairo_curve_to(cr, 0.5, 0.14, 0.12, 0.36, 0, 0.5);
            cairo_close_path(cr);
            break;
        case SuitShape::Diamond:
            cairo_move_to(cr, 0, -0.5);
            cairo_curve_to(cr, 0.12, -0.3, 0.26, -0.14, 0.4, 0);
            cairo_curve_to(cr, 0.26, 0.14, 0.12, 0.3, 0, 0.5);
            cairo_curve_to(cr, -0.12, 0.3, -0.26, 0.14, -0.4, 0);
            cairo_curve_to(cr, -0.26, -0.14, -0.12, -0.3, 0, -0.5);
            cairo_close_path(cr);
            break;
        case SuitShape::Spade:
            cairo_move_to(cr, 0, -0.5);
            cairo_curve_to(cr, 0.1, -0.34, 0.5, -0.12, 0.5, 0.12);
            cairo_curve_to(cr, 0.5, 0.4, 0.12, 0.44, 0.02, 0.2);
            cairo_line_to(cr, -0.02, 0.2);
            cairo_curve_to(cr, -0.12, 0.44, -0.5, 0.4, -0.5, 0.12);
            cairo_curve_to(cr, -0.5, -0.12, -0.1, -0.34, 0, -0.5);
            cairo_close_path(cr);
            // The stem turns the same way round as the body, so where they overlap the winding
            // count is 2 and stays filled; opposite turns would cancel to a hole.
            StemPath(cr);
            break;
        case SuitShape::Club: {
            const double r = 0.235;
            const double turn = 2 * std::numbers::pi;
            for (auto [x, y] : {std::pair{0.0, -0.25}, {-0.255, 0.08}, {0.255, 0.08}}) {
                // Without a new subpath, cairo_arc would first draw a line from the current point
                // to the start of the circle.
                cairo_new_sub_path(cr);
                cairo_arc(cr, x, y, r, 0, turn);
            }
            // The lower circles stop 0.04 short of each other (centres 0.51 apart, radii 0.235);
            // this disc closes the gap in the middle.
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0, 0, 0.14, 0, turn);
            StemPath(cr);
            break;
        }
    }
}

}  // namespace tw::art
