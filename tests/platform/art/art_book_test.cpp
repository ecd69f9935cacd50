#include "platform/art/art_book.h"

#include <gtest/gtest.h>

#include <vector>

namespace tw {
namespace {

std::vector<uint32_t> PixelsOf(const SpriteRef& s) {
    return {s->pixels().begin(), s->pixels().end()};
}

// A picture that depends on its values, so a mixed-up drawing shows.
std::function<void(cairo_t*)> Shade(double r, double g) {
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
            batched.push_back(book.MakeSliced("p", 20, 16, {2, 2, 2, 2}, Shade(i / 24.0, 0.3)));
        }
    }
    for (size_t i = 0; i < single.size(); ++i) {
        ASSERT_TRUE(batched[i]->hasPixels()) << i;
        EXPECT_EQ(PixelsOf(batched[i]), PixelsOf(single[i])) << i;
        EXPECT_EQ(batched[i]->border().left, 2);
    }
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

}  // namespace
}  // namespace tw
