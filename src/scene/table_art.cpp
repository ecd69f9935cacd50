#include "scene/table_art.h"

#include <cmath>

#include "platform/render/sdl_renderer.h"

namespace tw {
namespace {

void DrawFelt(cairo_t* cr, int w, int h) {
    cairo_pattern_t* felt =
        cairo_pattern_create_radial(w * 0.5, h * 0.42, w * 0.1, w * 0.5, h * 0.5, h * 0.75);
    cairo_pattern_add_color_stop_rgb(felt, 0.0, 0.10, 0.46, 0.27);
    cairo_pattern_add_color_stop_rgb(felt, 0.65, 0.05, 0.33, 0.19);
    cairo_pattern_add_color_stop_rgb(felt, 1.0, 0.02, 0.17, 0.10);
    cairo_set_source(cr, felt);
    cairo_paint(cr);
    cairo_pattern_destroy(felt);

    // A faint woven texture so the felt does not look like flat paint: every other row
    // lighter, every other column darker. The lines of a set never touch, so each set is
    // one stroke.
    cairo_set_line_width(cr, 1);
    for (int y = 0; y < h; y += 8) {
        cairo_move_to(cr, 0, y + 0.5);
        cairo_line_to(cr, w, y + 0.5);
    }
    art::SetColor(cr, 1, 1, 1, 0.018);
    cairo_stroke(cr);
    for (int x = 0; x < w; x += 8) {
        cairo_move_to(cr, x + 0.5, 0);
        cairo_line_to(cr, x + 0.5, h);
    }
    art::SetColor(cr, 0, 0, 0, 0.025);
    cairo_stroke(cr);
}

void DrawPanel(cairo_t* cr, int w, int h) {
    const double r = 22;
    art::RoundedRect(cr, 3, 5, w - 6, h - 8, r);  // shadow
    art::SetColor(cr, 0, 0, 0, 0.35);
    cairo_fill(cr);
    art::RoundedRect(cr, 2, 2, w - 6, h - 8, r);
    art::FillVerticalPreserve(cr, 0, h, {0.99, 0.97, 0.90}, {0.93, 0.89, 0.78});
    cairo_set_line_width(cr, 4);
    art::SetColor(cr, 0.80, 0.62, 0.22);
    cairo_stroke(cr);
    art::RoundedRect(cr, 9, 9, w - 20, h - 22, r - 7);
    cairo_set_line_width(cr, 1.5);
    art::SetColor(cr, 0.80, 0.62, 0.22, 0.6);
    cairo_stroke(cr);
}

}  // namespace

TableArt TableArt::Make(const ArtBook& book) {
    TableArt a;
    const ArtBook::Batch batch(book);
    const int w = SdlRenderer::kCanvasWidth;
    const int h = SdlRenderer::kCanvasHeight;
    // The largest picture: drawn in bands (the felt depends on nothing but the position).
    a.tableBackground = book.MakeInBands("table", w, h, 8, [](cairo_t* cr) { DrawFelt(cr, w, h); });
    a.roundedPanel = book.Make("panel", 420, 260, [](cairo_t* cr) { DrawPanel(cr, 420, 260); });
    return a;
}

}  // namespace tw
