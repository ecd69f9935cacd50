#include <gtest/gtest.h>

#include <fstream>

#include "../data/temp_folder.h"
#include "platform/art/art_book.h"
#include "platform/art/art_cache.h"
#include "platform/core/log.h"

namespace tw {
namespace {

// Two pictures of one name and a third; counts the pictures actually drawn.
struct Pictures {
    int drawn = 0;
    std::vector<SpriteRef> made;
    void Make(const ArtBook& book) {
        auto fill = [this](double r) {
            return [this, r](cairo_t* cr) {
                ++drawn;
                cairo_set_source_rgba(cr, r, 0.5, 0.25, 1);
                cairo_paint(cr);
            };
        };
        made = {book.Make("tile", 4, 3, fill(1)), book.Make("tile", 4, 3, fill(0)),
                book.Make("bar", 8, 2, fill(0.5))};
    }
};

TEST(ArtCache, ARunAfterTheFirstTakesThePicturesItStoredInsteadOfDrawingThem) {
    testing::TempFolder folder;
    Pictures first;
    {
        ArtBook book(true);
        ArtCache cache(folder.path());
        book.UseCache(&cache);
        first.Make(book);
        cache.Save();
        ASSERT_TRUE(std::filesystem::exists(cache.file()));
    }
    EXPECT_EQ(first.drawn, 3);

    Pictures second;
    ArtBook book(true);
    ArtCache cache(folder.path());
    book.UseCache(&cache);
    second.Make(book);
    EXPECT_EQ(second.drawn, 0);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(second.made[i]->pixels(), first.made[i]->pixels()) << "picture " << i;
        EXPECT_EQ(second.made[i]->width(), first.made[i]->width());
    }
    // Both tiles keep their own pixels: same name, told apart by their order.
    EXPECT_NE(second.made[0]->pixels(), second.made[1]->pixels());
}

TEST(ArtCache, ADamagedOrResizedStoreIsDrawnAgainAndWrittenAnew) {
    testing::TempFolder folder;
    std::filesystem::path file;
    {
        ArtBook book(true);
        ArtCache cache(folder.path());
        book.UseCache(&cache);
        Pictures().Make(book);
        cache.Save();
        file = cache.file();
    }
    // Cut short: refused as a whole, with a log line.
    std::filesystem::resize_file(file, std::filesystem::file_size(file) - 5);
    LogCapture log;
    Log::SetEchoToStderr(false);
    {
        Pictures again;
        ArtBook book(true);
        ArtCache cache(folder.path());
        book.UseCache(&cache);
        again.Make(book);
        EXPECT_EQ(again.drawn, 3);
        cache.Save();
    }
    Log::SetEchoToStderr(true);
    EXPECT_TRUE(log.Contains("damaged"));
    // Written anew; a picture whose size changed is drawn, the others are taken.
    ArtBook book(true);
    ArtCache cache(folder.path());
    book.UseCache(&cache);
    int drawn = 0;
    auto count = [&](cairo_t*) { ++drawn; };
    book.Make("tile", 4, 3, count);
    book.Make("tile", 5, 3, count);
    book.Make("bar", 8, 2, count);
    EXPECT_EQ(drawn, 1);
}

}  // namespace
}  // namespace tw
