#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "../data/temp_folder.h"
#include "platform/art/art_book.h"
#include "platform/art/art_cache.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"

namespace tw {
namespace {

std::vector<uint32_t> PixelsOf(const SpriteRef& s) {
    return {s->pixels().begin(), s->pixels().end()};
}

// Two pictures of one name and a third of more than a page; counts the pictures actually drawn.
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
                book.Make("bar", 64, 32, fill(0.5))};
    }
};

// One run of the program's art: a book that pixels its pictures, with the cache of `folder`.
struct ArtRun {
    ArtBook book{true};
    ArtCache cache;
    explicit ArtRun(const std::filesystem::path& folder) : cache(folder) { book.UseCache(&cache); }
};

TEST(ArtCache, ARunAfterTheFirstTakesThePicturesItStoredInsteadOfDrawingThem) {
    testing::TempFolder folder;
    Pictures first;
    {
        ArtRun run(folder.path());
        first.Make(run.book);
        run.cache.Save();
        ASSERT_TRUE(std::filesystem::exists(run.cache.file()));
    }
    EXPECT_EQ(first.drawn, 3);

    Pictures second;
    ArtRun run(folder.path());
    second.Make(run.book);
    EXPECT_EQ(second.drawn, 0);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(PixelsOf(second.made[i]), PixelsOf(first.made[i])) << "picture " << i;
        EXPECT_EQ(second.made[i]->width(), first.made[i]->width());
        // Used where they lie in the file, each picture on pages of its own.
        EXPECT_EQ(reinterpret_cast<uintptr_t>(second.made[i]->pixels().data()) % 4096, 0u);
    }
    // Both tiles keep their own pixels: same name, told apart by their order.
    EXPECT_NE(PixelsOf(second.made[0]), PixelsOf(second.made[1]));
    // Given back once in a texture, the pixels still read the same, from the file.
    std::vector<uint32_t> before = PixelsOf(second.made[2]);
    second.made[2]->ReleaseMemory();
    EXPECT_EQ(PixelsOf(second.made[2]), before);
}

TEST(ArtCache, WrittenInTheBackgroundTheDrawnPicturesMoveOntoTheFileBetweenFrames) {
    testing::TempFolder folder;
    Scene scene;
    ArtRun run(folder.path());
    ArtCache& cache = run.cache;
    Pictures drawn;
    drawn.Make(run.book);
    std::vector<std::vector<uint32_t>> before;
    for (const SpriteRef& s : drawn.made) {
        EXPECT_TRUE(s->ownsPixels());
        before.push_back(PixelsOf(s));
    }
    cache.SaveInBackground(scene);
    for (int frame = 0; frame < 2000 && drawn.made[2]->ownsPixels(); ++frame) {
        scene.Tick(1.0f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(std::filesystem::exists(cache.file()));
    for (size_t i = 0; i < drawn.made.size(); ++i) {
        EXPECT_FALSE(drawn.made[i]->ownsPixels()) << i;
        EXPECT_EQ(PixelsOf(drawn.made[i]), before[i]) << i;
    }
    cache.Save();  // nothing left to write

    Pictures again;
    ArtRun next(folder.path());
    again.Make(next.book);
    EXPECT_EQ(again.drawn, 0);
}

TEST(ArtCache, ADamagedOrResizedStoreIsDrawnAgainAndWrittenAnew) {
    testing::TempFolder folder;
    std::filesystem::path file;
    {
        ArtRun run(folder.path());
        Pictures().Make(run.book);
        run.cache.Save();
        file = run.cache.file();
    }
    // Cut short: refused as a whole, with a log line.
    std::filesystem::resize_file(file, std::filesystem::file_size(file) - 5);
    LogCapture log;
    Log::SetEchoToStderr(false);
    {
        Pictures again;
        ArtRun run(folder.path());
        again.Make(run.book);
        EXPECT_EQ(again.drawn, 3);
        run.cache.Save();
    }
    Log::SetEchoToStderr(true);
    EXPECT_TRUE(log.Contains("damaged"));
    // Written anew; a picture whose size changed is drawn, the others are taken.
    ArtRun run(folder.path());
    int drawn = 0;
    auto count = [&](cairo_t*) { ++drawn; };
    run.book.Make("tile", 4, 3, count);
    run.book.Make("tile", 5, 3, count);
    run.book.Make("bar", 64, 32, count);
    EXPECT_EQ(drawn, 1);
}

}  // namespace
}  // namespace tw
