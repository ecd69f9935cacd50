#include "board_scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "state/main_references.h"
#include "windows/header_footer.h"
#include "windows/main_window.h"
#include "windows/trophy_anim.h"

namespace tw {
namespace {

// Seed 18 deals a game that the simple rule below plays down to two piles.
struct WholeGame : BoardScene {
    WholeGame() : BoardScene(18) {}

    // Brings a pile into view by dragging the board by its left margin.
    void ScrollTo(const CardRef& pile) {
        Vec2 at;
        for (int i = 0; i < 20 && !Visible(pile, at); ++i) {
            const bool above = SlotOf(pile) == nullptr
                                   ? pile->position < engine->cardsList.back()->position
                                   : at.y > list->object().WorldPosition().y;
            const Vec2 grip{14, 480};
            input.Press(grip);
            Tick();
            for (int k = 1; k <= 4; ++k) {
                input.Move(grip + Vec2{0, above ? -40.0f * k : 40.0f * k});
                Tick();
            }
            input.Release(grip + Vec2{0, above ? -160.0f : 160.0f});
            Tick(30);
        }
    }
};

TEST_F(WholeGame, ASeededGamePlayedThroughThePointerEndsInItsFinish) {
    ASSERT_TRUE(Settle());
    int moves = 0;
    // The rule: the rightmost movable pile onto its first target, by dragging.
    while (!engine->cardsCanMoveList.empty()) {
        const CardRef mover = engine->cardsCanMoveList.front();
        const CardRef target = mover->legalTargets.front();
        ScrollTo(target);
        ScrollTo(mover);
        Vec2 from, to;
        ASSERT_TRUE(Visible(mover, from) && Visible(target, to)) << "move " << moves;
        const CardList expected = Moved(mover->position, target->position);
        Drag(from, to);
        ASSERT_TRUE(Settle()) << "move " << moves;
        ASSERT_TRUE(StartsWith(expected)) << "move " << moves;
        ++moves;
    }
    EXPECT_TRUE(engine->deckList.empty());
    ASSERT_EQ(engine->cardsList.size(), 2u);
    EXPECT_GT(moves, 20);

    // Two piles and the suit change unused: the game is stuck and stays open until the
    // player restarts it; the restart asks first (page 32), and once confirmed grades the
    // game silver and plays its finish.
    EXPECT_TRUE(engine->game_started);
    MainWindow& window = *Main_References::control->mainWindowScript;
    for (int i = 0; i < 12 && window.window_is_active; ++i) {  // the first game's page 18
        window.Clicked();
        Tick(42);
    }
    ASSERT_FALSE(window.window_is_active);
    HeaderFooter& bar = *Main_References::control->headerFooterScript;
    // The header at the stuck end: the replay icon in the deck counter's place, the card
    // back on the deck, the suit-change locks open.
    EXPECT_TRUE(bar.iconPlay->object().activeSelf());
    EXPECT_EQ(bar.drawCardImage->sprite, Main_References::control->cardBackSprite);
    EXPECT_FALSE(bar.locks_active);
    // The replay icon offers the next game.
    Tap(bar.iconPlay->object().WorldPosition().xy());
    EXPECT_TRUE(window.window_is_active && window.current_window == 9 &&
                window.current_help_window == 32);
    engine->StartRoutine(engine->CallButtonStart());  // confirmed
    Tick();
    EXPECT_FALSE(engine->game_started);
    EXPECT_EQ(engine->last_trophy_earned, 3);
    const Vec3 centre = engine->centerTarget->WorldPosition();
    MouseDetect* last = engine->cardsList[1]->mouseDetect;
    Tick(125);  // the 2 s flight
    EXPECT_EQ(last->object().WorldPosition(), centre);
    EXPECT_FALSE(engine->cardsList[0]->mouseDetect->object().activeSelf());
    // The award, the shrink, the fresh board and its trophy slots, then the next game.
    bool freshBoard = false;
    for (int i = 0; i < 900 && !engine->game_started; ++i) {
        Tick();
        freshBoard = freshBoard || (board->_data.size() == 1 && !board->_data[0]->card1);
    }
    EXPECT_TRUE(freshBoard);
    EXPECT_EQ(engine->objectsToEnable.size(), 4u);
    ASSERT_TRUE(engine->game_started);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(last->object().activeSelf());  // shown again for the new game
    EXPECT_LT(engine->deckList.size(), 52u);
    // The silver trophy lands in its header slot (no sound here, so no swell) and the
    // header counts it.
    TrophyAnim& trophy = *engine->trophyAnim;
    for (int i = 0; i < 900 && trophy.flashCount() < 5; ++i) Tick();
    EXPECT_EQ(bar.textTrophiesSilver->text, "1");
    EXPECT_EQ(bar.ratingText->text, "300");
    EXPECT_FALSE(trophy.image->enabled);
    EXPECT_EQ(trophy.object().WorldPosition(), trophy.homePos);
}

}  // namespace
}  // namespace tw
