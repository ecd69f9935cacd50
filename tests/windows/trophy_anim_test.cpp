#include <algorithm>
#include <string>
#include <vector>

#include "../game/game_flow_scene.h"
#include "platform/ui/text.h"

namespace tw {
namespace {

using TrophyTest = GameFlowTest;

TEST_F(TrophyTest, TheTrophyIsChosenByThePilesLeftAndTheSuitChange) {
    GameFlowScene& g = Launch();
    ASSERT_TRUE(g.StartFirstGame());
    TrophyAnim& trophy = *g.trophy;
    struct Case {
        const char* name;
        std::vector<std::pair<int32_t, int32_t>> row;
        bool changed;
        SpriteRef Main_References::*picture;
        int32_t slot;
    };
    const Case cases[] = {
        {"one pile", {{5, 1}}, false, &Main_References::trophyDiamond, 0},
        {"one pile after the change", {{5, 1}}, true, &Main_References::trophyGold, 1},
        {"two piles", {{5, 1}, {9, 2}}, true, &Main_References::trophySilver, 2},
        {"three piles", {{5, 1}, {9, 2}, {3, 3}}, false, &Main_References::trophyBronze, 3},
        {"four piles keep the last choice",
         {{5, 1}, {9, 2}, {3, 3}, {7, 4}},
         false,
         &Main_References::trophyBronze,
         3},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        g.Lay(tc.row);
        g.engine->already_changed = tc.changed;
        trophy.StartRoutine(trophy.TrophyFade(g.engine->cardsList.back()->mouseDetect));
        EXPECT_EQ(trophy.image->sprite, g.refs->*tc.picture);
        EXPECT_EQ(trophy.target_index, tc.slot);
        EXPECT_TRUE(trophy.image->enabled);
        EXPECT_EQ(trophy.image->color.a, 0);  // fading in from transparent
        EXPECT_EQ(trophy.object().WorldPosition(),
                  g.engine->cardsList.back()->mouseDetect->rect->WorldPosition());
        trophy.StopAllRoutines();
    }
}

TEST_F(TrophyTest, TheSwellGrowsToThreeTimesAndBackAndIsSkippedWithoutASound) {
    GameFlowScene& g = Launch();
    ASSERT_TRUE(g.StartFirstGame());
    TrophyAnim& trophy = *g.trophy;
    const Vec3 rest = trophy.object().localScale;
    // Without an audio device the award sound lasts 0 s: no swell, and no division by it.
    RoutineRef none = trophy.StartRoutine(trophy.TrophySwell(0));
    EXPECT_TRUE(none.done());
    EXPECT_EQ(trophy.object().localScale, rest);

    RoutineRef swell = trophy.StartRoutine(trophy.TrophySwell(1));
    float biggest = 0;
    for (int i = 0; i < 70 && !swell.done(); ++i) {
        g.Frame();
        biggest = std::max(biggest, trophy.object().localScale.x);
    }
    EXPECT_TRUE(swell.done());
    EXPECT_NEAR(biggest, 3, 0.1f);
    EXPECT_EQ(trophy.object().localScale, rest);  // exactly
}

// A finished game's trophy, followed frame by frame from the last pile to its slot and
// the five rounds of its points on the header.
struct Delivery {
    bool faded = false;                // it appeared over the last pile
    float biggest = 0;                 // its largest scale while the award sound played
    bool reachedSlot = false;          // it ended its flight on its header slot
    std::vector<std::string> ratings;  // the rating label's texts, each change once
    int greenSlot = 0;                 // frames its header slot showed green
    int greenRating = 0;               // frames the rating background showed green
};

Delivery Follow(GameFlowScene& g, int32_t slot) {
    Delivery d;
    TrophyAnim& trophy = *g.trophy;
    Image* slotBackground =
        trophy.trophyRects[static_cast<size_t>(slot)]->parent()->GetComponent<Image>();
    const Vec3 slotAt = trophy.trophyRects[static_cast<size_t>(slot)]->WorldPosition();
    d.ratings.push_back(g.header->ratingText->text);
    const int32_t delivered = g.Deliveries();
    Vec3 lastShown;
    bool shown = false;
    for (int i = 0; i < 60 * 30; ++i) {
        g.Frame();
        if (trophy.image->enabled) {
            d.faded = d.faded || trophy.image->color.a > 0.9f;
            d.biggest = std::max(d.biggest, trophy.object().localScale.x);
            lastShown = trophy.object().WorldPosition();
            shown = true;
        }
        if (g.header->ratingText->text != d.ratings.back()) {
            d.ratings.push_back(g.header->ratingText->text);
        }
        if (slotBackground->sprite == g.refs->sliderBackgroundGreen) ++d.greenSlot;
        if (trophy.ratingBackground->sprite == g.refs->sliderBackgroundGreen) ++d.greenRating;
        if (g.Deliveries() > delivered && trophy.flashCount() >= 5) break;
    }
    const Vec3 gap = lastShown - slotAt;
    d.reachedSlot = shown && std::abs(gap.x) < 8 && std::abs(gap.y) < 8;
    return d;
}

TEST_F(TrophyTest, ADiamondFliesToItsSlotAndFlashesItsPointsFiveTimes) {
    GameFlowScene& g = Launch();
    ASSERT_TRUE(g.StartFirstGame());
    TrophyAnim& trophy = *g.trophy;
    const Vec3 homeLocal = trophy.object().localPosition;
    const Vec3 homeScale = trophy.object().localScale;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(g.RunUntil([&] { return g.engine->game_started && g.Idle(); }));
        g.Lay({{5, 1}, {5, 2}});
        g.Move(1, 0);  // one pile left, no suit change: a diamond
        const Delivery d = Follow(g, 0);
        EXPECT_TRUE(d.faded);
        EXPECT_NEAR(d.biggest, 3, 0.15f);
        EXPECT_TRUE(d.reachedSlot);
        const std::string rating = round == 0 ? "5,000" : "10,000";
        std::vector<std::string> expected{round == 0 ? "0" : "5,000"};  // before the flash
        for (int i = 0; i < 5; ++i) {
            expected.push_back("+5,000");
            expected.push_back(rating);
        }
        EXPECT_EQ(d.ratings, expected);
        EXPECT_NEAR(d.greenSlot, 5 * 30, 6);  // five half-seconds of green
        EXPECT_EQ(d.greenSlot, d.greenRating);
        EXPECT_EQ(trophy.flashCount(), 5);
        EXPECT_EQ(g.header->textTrophiesDiamond->text, std::to_string(round + 1));
        // Back at rest, exactly, every time.
        EXPECT_FALSE(trophy.image->enabled);
        EXPECT_EQ(trophy.object().localPosition, homeLocal);
        EXPECT_EQ(trophy.object().localScale, homeScale);
        EXPECT_EQ(trophy.object().WorldPosition(), trophy.homePos);
    }
}

TEST_F(TrophyTest, ABronzeFromARestartedStuckGameFlashesPlusOneHundred) {
    GameFlowScene& g = Launch(7);
    ASSERT_TRUE(g.StartFirstGame());
    g.gc->games_played = 1;  // no first-game page over the stuck game
    g.Lay({{5, 1}, {5, 2}, {9, 3}, {2, 4}});
    g.Move(1, 0);  // three piles, no move: stuck
    ASSERT_TRUE(g.WaitIdle());
    ASSERT_EQ(g.engine->cardsList.size(), 3u);
    ASSERT_TRUE(g.TapNewGame());  // the replay icon, and "New Game" on its question
    const Delivery d = Follow(g, 3);
    EXPECT_TRUE(d.reachedSlot);
    ASSERT_GE(d.ratings.size(), 3u);
    EXPECT_EQ(d.ratings[1], "+100");
    EXPECT_EQ(d.ratings[2], "100");
    EXPECT_EQ(g.header->textTrophiesBronze->text, "1");
    EXPECT_EQ(g.trophy->target_index, 3);
}

}  // namespace
}  // namespace tw
