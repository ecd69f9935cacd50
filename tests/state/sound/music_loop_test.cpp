/*
 * Checks that a music loop rendered in separate ranges, backwards or on several threads, matches
 * the serially made one. Render() has to be done for every range before Finish() gives the result.
 */
#include "state/sound/music_loop.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

#include "state/sound/sound_effects.h"

namespace tw::sound_recipe {
namespace {

const std::vector<float>& SerialMusic() {
    static const std::vector<float> music = Music();
    return music;
}

bool SameBits(std::span<const float> a, std::span<const float> b) {
    // Comparing bytes is stricter than ==, which would accept 0.0 for -0.0. Sizes are compared
    // first so memcmp stays inside both.
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size_bytes()) == 0;
}

// The loop made by ranges is the serial loop byte for byte, one range or many, whichever
// order they are rendered in.
TEST(MusicLoop, RangesInAnyOrderGiveTheSerialLoopBitForBit) {
    ASSERT_GT(SerialMusic().size(), 0u);
    for (int ranges : {1, 2, 3, 4, 7, 16}) {
        SCOPED_TRACE(testing::Message() << ranges << " ranges");
        MusicLoop loop(ranges);
        ASSERT_EQ(loop.Ranges(), ranges);
        for (int r = ranges; r-- > 0;) loop.Render(r);
        EXPECT_TRUE(SameBits(loop.Finish(), SerialMusic()));
    }
}

TEST(MusicLoop, RangesRenderedOnThreadsAtOnceGiveTheSerialLoop) {
    MusicLoop loop(4);
    {
        // Leaving this block destroys the jthreads, which joins them, so all ranges are rendered
        // before Finish().
        std::vector<std::jthread> threads;
        for (int r = 0; r < loop.Ranges(); ++r)
            threads.emplace_back([&loop, r] { loop.Render(r); });
    }
    EXPECT_TRUE(SameBits(loop.Finish(), SerialMusic()));
}

TEST(MusicLoop, NoRangesMeansOne) {
    EXPECT_EQ(MusicLoop(0).Ranges(), 1);
}

}  // namespace
}  // namespace tw::sound_recipe
