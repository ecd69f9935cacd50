#include <gtest/gtest.h>

#include <vector>

#include "platform/render/damage_tracker.h"

namespace tw {
namespace {

const int kA = 0, kB = 0, kC = 0;  // three elements, told apart by address

DrawnItem Item(const int* source, PixelBox box, uint64_t hash = 1, bool exact = true) {
    return DrawnItem{source, 0, hash, box, exact};
}

struct Frames {
    DamageTracker tracker{100, 100};
    void Show(std::vector<DrawnItem> items, bool force = false) { tracker.Update(items, force); }
};

TEST(DamageTracker, ChangedItemsGiveTheirOldAndNewBoxesAndNothingElse) {
    Frames f;
    const PixelBox background{0, 0, 100, 100};
    f.Show({Item(&kA, background), Item(&kB, {10, 10, 20, 20}), Item(&kC, {70, 70, 80, 80})});
    EXPECT_TRUE(f.tracker.full());  // the first frame

    // Nothing changed: nothing to draw.
    f.Show({Item(&kA, background), Item(&kB, {10, 10, 20, 20}), Item(&kC, {70, 70, 80, 80})});
    EXPECT_FALSE(f.tracker.full());
    EXPECT_TRUE(f.tracker.boxes().empty());

    // B moves a little (old and new boxes merge), C changes colour in place.
    f.Show({Item(&kA, background), Item(&kB, {15, 10, 25, 20}), Item(&kC, {70, 70, 80, 80}, 2)});
    EXPECT_EQ(f.tracker.boxes(), (std::vector<PixelBox>{{10, 10, 25, 20}, {70, 70, 80, 80}}));

    // C goes away: its box is cleared.
    f.Show({Item(&kA, background), Item(&kB, {15, 10, 25, 20})});
    EXPECT_EQ(f.tracker.boxes(), (std::vector<PixelBox>{{70, 70, 80, 80}}));
}

TEST(DamageTracker, ReorderingForcingOrCoveringMostOfTheCanvasDrawsTheWhole) {
    struct Case {
        const char* what;
        std::vector<DrawnItem> next;
        bool force;
    };
    const std::vector<DrawnItem> first{Item(&kA, {0, 0, 30, 30}), Item(&kB, {20, 20, 40, 40})};
    const Case cases[] = {
        {"swapped", {Item(&kB, {20, 20, 40, 40}), Item(&kA, {0, 0, 30, 30})}, false},
        {"forced", first, true},
        {"most of it", {Item(&kA, {0, 0, 30, 30}), Item(&kB, {0, 0, 95, 95})}, false},
    };
    for (const Case& c : cases) {
        Frames f;
        f.Show(first);
        f.Show(c.next, c.force);
        EXPECT_TRUE(f.tracker.full()) << c.what;
        EXPECT_EQ(f.tracker.boxes(), (std::vector<PixelBox>{{0, 0, 100, 100}})) << c.what;
    }
}

TEST(DamageTracker, AStretchedItemThatABoxReachesIsTakenWhole) {
    Frames f;
    // C is stretched (a clip would resample it); A sits on it and changes.
    f.Show({Item(&kC, {10, 10, 50, 40}, 1, false), Item(&kA, {45, 35, 55, 45})});
    f.Show({Item(&kC, {10, 10, 50, 40}, 1, false), Item(&kA, {45, 35, 55, 45}, 2)});
    EXPECT_EQ(f.tracker.boxes(), (std::vector<PixelBox>{{10, 10, 55, 45}}));
    // An exact item under the box is cut, not taken whole.
    f.Show({Item(&kB, {0, 0, 100, 20}), Item(&kA, {45, 5, 55, 15})});
    f.Show({Item(&kB, {0, 0, 100, 20}), Item(&kA, {45, 5, 55, 15}, 3)});
    EXPECT_EQ(f.tracker.boxes(), (std::vector<PixelBox>{{45, 5, 55, 15}}));
}

}  // namespace
}  // namespace tw
