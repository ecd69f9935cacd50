/*
 * Checks that pictures drawn in a batch, or split into bands, have exactly the pixels of the same
 * pictures drawn directly. Each test makes its reference outside a batch, makes the others inside
 * one, and reads their pixels only after the batch's scope has closed.
 */
#include "platform/art/art_book.h"

#include <gtest/gtest.h>

#include <vector>

namespace tw {
namespace {

// Copies the pixels into a vector, so that two pictures compare by value with ==.
std::vector<uint32_t> PixelsOf(const SpriteRef& s) {
    return {s->pixels().begin(), s->pixels().end()};
}

// A picture that depends on its values, so a mixed-up drawing shows.
std::function<void(cairo_t*)> Shade(double r, double g) {
    // The colours are captured by value because a batch may run the drawing after the caller's
    // arguments are gone. The angle 6.3 is just over a full turn, which closes the circle.
    return [r, g](cairo_t* cr) {
        cairo_set_source_rgba(cr, r, g, 0.5, 0.8);
        cairo_arc(cr, 10, 8, 7, 0, 6.3);
        cairo_fill(cr);
    };
}

TEST(ArtBook, PicturesOfABatchAreDrawnLaterElsewhereAndComeOutAsDrawnOneByOne) {
    ArtBook book(true);
    std::vector<SpriteRef> single, batched;
    for (int i = 0; i < 24; ++i) single.push_back(book.Make("p", 20, 16, Shade(i / 24.0, 0.3)));
    {
        ArtBook::Batch batch(book);
        for (int i = 0; i < 24; ++i) {
            // The border is only data on the sprite: the sliced pictures must match the plain ones
            // pixel for pixel.
            batched.push_back(book.MakeSliced("p", 20, 16, {2, 2, 2, 2}, Shade(i / 24.0, 0.3)));
        }
    }
    for (size_t i = 0; i < single.size(); ++i) {
        ASSERT_TRUE(batched[i]->hasPixels()) << i;
        EXPECT_EQ(PixelsOf(batched[i]), PixelsOf(single[i])) << i;
        EXPECT_EQ(batched[i]->border().left, 2);
    }
    // Red differs, 0 against 23/24, so the equalities above can't hold merely because all pictures
    // look alike.
    EXPECT_NE(PixelsOf(batched[0]), PixelsOf(batched[23]));

    // Without pixels a batch draws nothing and starts no thread.
    ArtBook handles(false);
    bool drawn = false;
    {
        ArtBook::Batch batch(handles);
        SpriteRef s = handles.Make("h", 4, 4, [&drawn](cairo_t*) { drawn = true; });
        EXPECT_FALSE(s->hasPixels());
    }
    EXPECT_FALSE(drawn);
}

TEST(ArtBook, APictureDrawnInBandsHasThePixelsOfOneDrawnWhole) {
    // A gradient over the whole picture and lines across it, as the table's felt.
    auto felt = [](cairo_t* cr) {
        cairo_pattern_t* p = cairo_pattern_create_radial(30, 40, 5, 30, 50, 70);
        cairo_pattern_add_color_stop_rgba(p, 0, 0.1, 0.5, 0.3, 1);
        cairo_pattern_add_color_stop_rgba(p, 1, 0.0, 0.2, 0.1, 0.6);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        cairo_pattern_destroy(p);
        // Cairo's default line width is 2, so a line at y + 0.5 reaches from y - 0.5 to y + 1.5
        // and partly covers its outer rows. Bands that cut through a line must still blend those
        // rows alike.
        for (int y = 0; y < 97; y += 8) {
            cairo_move_to(cr, 0, y + 0.5);
            cairo_line_to(cr, 61, y + 0.5);
        }
        cairo_set_source_rgba(cr, 1, 1, 1, 0.3);
        cairo_stroke(cr);
    };
    ArtBook book(true);
    SpriteRef whole = book.Make("felt", 61, 97, felt);
    // Neither 2 nor 7 divides the 97 rows, 97 gives one row to a band, and 500 asks for more bands
    // than there are rows.
    for (int bands : {1, 2, 7, 97, 500}) {
        SpriteRef banded;
        {
            ArtBook::Batch batch(book);
            banded = book.MakeInBands("felt", 61, 97, bands, felt);
        }
        ASSERT_TRUE(banded->hasPixels()) << bands;
        EXPECT_EQ(PixelsOf(banded), PixelsOf(whole)) << bands << " bands";
    }
}

}  // namespace
}  // namespace tw
