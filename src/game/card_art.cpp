#include "game/card_art.h"

#include "game/card_art_court.h"
#include "platform/art/suit_shapes.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <numbers>
#include <string>
#include <vector>

#include "platform/render/fonts.h"

namespace tw {
namespace {

enum Suit { kHearts = 1, kSpades = 2, kDiamonds = 3, kClubs = 4 };

using art::Rgb;

constexpr Rgb kRed{0.78, 0.06, 0.12};
constexpr Rgb kBlack{0.09, 0.09, 0.11};
constexpr Rgb kBlue{0.05, 0.33, 0.80};
constexpr Rgb kGreen{0.02, 0.50, 0.17};

Rgb SuitColor(int suit, bool assist) {
    switch (suit) {
        case kHearts:
            return kRed;
        case kSpades:
            return kBlack;
        case kDiamonds:
            return assist ? kBlue : kRed;
        default:
            return assist ? kGreen : kBlack;
    }
}

// A filled suit of the given height centred on (cx, cy).
void DrawSuit(cairo_t* cr, int suit, double cx, double cy, double size, Rgb color) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, size, size);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    art::SuitPath(cr, suit == kHearts     ? art::SuitShape::Heart
                      : suit == kSpades   ? art::SuitShape::Spade
                      : suit == kDiamonds ? art::SuitShape::Diamond
                                          : art::SuitShape::Club);
    cairo_restore(cr);
    art::SetColor(cr, color);
    cairo_fill(cr);
}

std::string RankLabel(int rank) {
    switch (rank) {
        case 1:
            return "A";
        case 11:
            return "J";
        case 12:
            return "Q";
        case 13:
            return "K";
        default:
            return std::to_string(rank);
    }
}

// A label's glyphs in bold DejaVu, as coverage (the platform's fonts, not Cairo's own
// text, which would go through fontconfig and its process-wide caches), with its ink's
// extent.
struct LabelMask {
    int width = 0, height = 0, stride = 0;
    std::vector<unsigned char> alpha;  // height rows of `stride` bytes
    int inkLeft = 0, inkRight = -1, inkTop = 0;
};

LabelMask MakeLabelMask(Fonts& fonts, const std::string& text, int size) {
    LabelMask m;
    TTF_Font* font = fonts.Get(size, true);
    if (font == nullptr) return m;  // logged by the fonts
    SDL_Surface* rendered =
        TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (rendered == nullptr) return m;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (argb == nullptr) return m;
    m.width = argb->w;
    m.height = argb->h;
    m.stride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, m.width);
    m.alpha.assign(static_cast<size_t>(m.stride) * m.height, 0);
    m.inkLeft = m.width;
    m.inkTop = m.height;
    for (int y = 0; y < m.height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(
            static_cast<const unsigned char*>(argb->pixels) + static_cast<size_t>(y) * argb->pitch);
        for (int x = 0; x < m.width; ++x) {
            const auto a = static_cast<unsigned char>(row[x] >> 24);
            m.alpha[static_cast<size_t>(y) * m.stride + x] = a;
            if (a != 0) {
                m.inkLeft = std::min(m.inkLeft, x);
                m.inkRight = std::max(m.inkRight, x);
                m.inkTop = std::min(m.inkTop, y);
            }
        }
    }
    SDL_FreeSurface(argb);
    return m;
}

// The rank labels, rendered once by whichever card is drawn first: the fonts are used by
// one thread at a time, and not at all when every card is stored.
class RankLabels {
  public:
    const LabelMask& Get(int rank) {
        std::call_once(made_, [this] {
            {
                Fonts fonts;
                for (int r = 1; r <= 13; ++r)
                    masks_[r - 1] = MakeLabelMask(fonts, RankLabel(r), 36);
            }
            // Likely a drawing thread: SDL keeps its per-thread data until asked.
            SDL_TLSCleanup();
        });
        return masks_[rank - 1];
    }

  private:
    std::once_flag made_;
    std::array<LabelMask, 13> masks_;
};

// Draws a label with the top centre of its ink at (cx, top), squeezed horizontally by
// squeeze; the coverage is used as a mask, so the edges stay anti-aliased.
void DrawLabel(cairo_t* cr, const LabelMask& m, Rgb color, double cx, double top,
               double squeeze = 1.0) {
    if (m.inkRight < 0) return;
    cairo_surface_t* mask = cairo_image_surface_create_for_data(
        const_cast<unsigned char*>(m.alpha.data()), CAIRO_FORMAT_A8, m.width, m.height, m.stride);
    cairo_save(cr);
    cairo_translate(cr, cx, top);
    cairo_scale(cr, squeeze, 1.0);
    art::SetColor(cr, color);
    cairo_mask_surface(cr, mask, -(m.inkLeft + m.inkRight + 1) / 2.0, -m.inkTop);
    cairo_restore(cr);
    cairo_surface_destroy(mask);
}

void CardOutline(cairo_t* cr, double w, double h) {
    art::RoundedRect(cr, 1, 1, w - 3, h - 3, 9);
}

void DrawBlank(cairo_t* cr, double w, double h) {
    // A soft shadow to the lower right lifts the card off the felt.
    art::RoundedRect(cr, 2.5, 2.5, w - 3, h - 3, 9);
    art::SetColor(cr, 0, 0, 0, 0.28);
    cairo_fill(cr);
    CardOutline(cr, w, h);
    art::FillVerticalPreserve(cr, 0, h, {1.0, 1.0, 0.99}, {0.95, 0.94, 0.91});
    cairo_set_line_width(cr, 1.2);
    art::SetColor(cr, 0.55, 0.55, 0.58);
    cairo_stroke(cr);
}

void DrawFace(cairo_t* cr, RankLabels& labels, int suit, int rank, bool assist, double w,
              double h) {
    DrawBlank(cr, w, h);
    const Rgb ink = SuitColor(suit, assist);

    // Corner index: a large rank and its suit, read first when the cards overlap.
    DrawLabel(cr, labels.Get(rank), ink, 27, 9, rank == 10 ? 0.84 : 1.0);
    DrawSuit(cr, suit, w - 22, 24, 26, ink);

    const double cx = w / 2;
    const double cy = h * 0.655;
    if (rank >= 11) {
        // A framed panel, tinted with the suit's colour, holding the court's own figure.
        const double x = 14, y = 54, pw = w - 29, ph = h - 66;
        art::RoundedRect(cr, x, y, pw, ph, 6);
        art::SetColor(cr, ink, 0.09);
        cairo_fill_preserve(cr);
        cairo_save(cr);
        cairo_clip(cr);
        DrawCourtFigure(cr, suit, rank, ink, x, y, pw, ph);
        cairo_restore(cr);
        art::RoundedRect(cr, x, y, pw, ph, 6);
        cairo_set_line_width(cr, 1.6);
        art::SetColor(cr, 0.78, 0.60, 0.18);
        cairo_stroke(cr);
    } else {
        DrawSuit(cr, suit, cx, cy, rank == 1 ? 74 : 62, ink);
    }
}

void DrawBack(cairo_t* cr, double w, double h) {
    DrawBlank(cr, w, h);
    // Inner field: deep red with a fine gold lattice.
    const double inset = 7;
    art::RoundedRect(cr, inset, inset, w - 2 * inset - 1, h - 2 * inset - 1, 5);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_pattern_t* field = cairo_pattern_create_radial(w / 2, h / 2, 8, w / 2, h / 2, h * 0.6);
    cairo_pattern_add_color_stop_rgb(field, 0, 0.72, 0.12, 0.16);
    cairo_pattern_add_color_stop_rgb(field, 1, 0.45, 0.05, 0.09);
    cairo_set_source(cr, field);
    cairo_fill(cr);
    cairo_pattern_destroy(field);
    cairo_set_line_width(cr, 1.0);
    art::SetColor(cr, 0.98, 0.82, 0.45, 0.35);
    for (double d = -h; d < w + h; d += 11) {
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d + h, h);
        cairo_move_to(cr, d, h);
        cairo_line_to(cr, d + h, 0);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    art::RoundedRect(cr, inset + 3, inset + 3, w - 2 * inset - 7, h - 2 * inset - 7, 4);
    cairo_set_line_width(cr, 1.4);
    art::SetColor(cr, 0.98, 0.85, 0.50, 0.9);
    cairo_stroke(cr);

    // Centre medallion with the four suits.
    cairo_arc(cr, w / 2, h / 2, 25, 0, 2 * std::numbers::pi);
    art::SetColor(cr, 0.99, 0.96, 0.88);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2);
    art::SetColor(cr, 0.85, 0.65, 0.22);
    cairo_stroke(cr);
    const double o = 10;
    DrawSuit(cr, kHearts, w / 2 - o, h / 2 - o, 15, kRed);
    DrawSuit(cr, kSpades, w / 2 + o, h / 2 - o, 15, kBlack);
    DrawSuit(cr, kClubs, w / 2 - o, h / 2 + o, 15, kBlack);
    DrawSuit(cr, kDiamonds, w / 2 + o, h / 2 + o, 15, kRed);
}

}  // namespace

CardArt CardArt::Make(const ArtBook& book) {
    CardArt a;
    RankLabels labels;
    const ArtBook::Batch batch(book);  // closed before the labels go
    const int w = kWidth;
    const int h = kHeight;
    for (int suit = 1; suit <= 4; ++suit) {
        for (int rank = 1; rank <= 13; ++rank) {
            const int index = (suit - 1) * 13 + rank - 1;
            const std::string name = "card-" + std::to_string(suit) + "-" + std::to_string(rank);
            a.faces[index] = book.Make(name, w, h, [&labels, suit, rank](cairo_t* cr) {
                DrawFace(cr, labels, suit, rank, false, w, h);
            });
            a.colorFaces[index] =
                book.Make(name + "-assist", w, h, [&labels, suit, rank](cairo_t* cr) {
                    DrawFace(cr, labels, suit, rank, true, w, h);
                });
        }
    }
    a.back = book.Make("card-back", w, h, [](cairo_t* cr) { DrawBack(cr, w, h); });
    return a;
}

}  // namespace tw
