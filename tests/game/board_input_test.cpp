#include <algorithm>

#include "board_scene.h"
#include "game/card_scroller_cell_view.h"
#include "game/ghost_card.h"
#include "game/move_card.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "state/game_control.h"
#include "state/main_references.h"
#include "state/move_control.h"
#include "windows/header_footer.h"
#include "windows/main_window.h"

namespace tw {
namespace {

struct BoardInputTest : BoardScene {
    void SetUp() override { ASSERT_TRUE(Settle()) << "the first game never came to rest"; }

    // A movable pile whose slot and first target both show in the view.
    bool FindMove(CardRef& mover, Vec2& from, Vec2& to) const {
        for (const CardRef& pile : engine->cardsCanMoveList) {
            if (Visible(pile, from) && Visible(pile->legalTargets[0], to)) {
                mover = pile;
                return true;
            }
        }
        return false;
    }
    bool LiftedCardHidden() const { return !mouseCard->mouseCard->object().activeSelf(); }
};

TEST_F(BoardInputTest, ADragOntoALegalTargetMovesThePileAsTheModelSays) {
    CardRef mover;
    Vec2 from, to;
    ASSERT_TRUE(FindMove(mover, from, to));
    const CardList expected = Moved(mover->position, mover->legalTargets[0]->position);
    Drag(from, to);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(StartsWith(expected));
    EXPECT_TRUE(LiftedCardHidden());
    EXPECT_EQ(mover->mouseDetect->cardImage->color, (Color{1, 1, 1, 1}));
}

// Gestures that must move nothing and bring the copy back to its slot.
TEST_F(BoardInputTest, TapsAndDropsElsewhereMoveNothing) {
    CardRef mover;
    Vec2 from, to;
    ASSERT_TRUE(FindMove(mover, from, to));
    // A pile that is not one of the mover's targets, and a place with no pile.
    CardRef other;
    Vec2 otherAt;
    for (const CardRef& pile : engine->cardsList) {
        const CardList& t = mover->legalTargets;
        if (pile != mover && std::find(t.begin(), t.end(), pile) == t.end() &&
            Visible(pile, otherAt)) {
            other = pile;
            break;
        }
    }
    ASSERT_TRUE(other);
    const Vec2 empty{270, 170};  // below the last row, above the footer
    ASSERT_LT(engine->cardsList.size(), 15u) << "the rows reach the footer";

    struct Case {
        const char* name;
        std::function<void()> gesture;
    };
    const Case cases[] = {
        {"a tap", [&] { Tap(from); }},
        {"a drop on a pile that is not a target", [&] { Drag(from, otherAt); }},
        {"a drop on the held pile's own slot",
         [&] {
             Drag(from, from + Vec2{0, 30});
         }},
        {"a drop where no pile is", [&] { Drag(from, empty); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CardList before = engine->cardsList;
        bool lifted = false;
        input.Press(from);
        Tick();
        lifted = engine->pointer_down && !LiftedCardHidden();
        input.Release(from);
        Tick();
        ASSERT_TRUE(Settle());
        EXPECT_TRUE(lifted);
        c.gesture();
        ASSERT_TRUE(Settle());
        EXPECT_EQ(engine->cardsList, before);
        EXPECT_TRUE(LiftedCardHidden());
        EXPECT_FALSE(engine->selectedCard);
        Image* image = mover->mouseDetect->cardImage;
        EXPECT_TRUE(image->enabled);
        EXPECT_EQ(image->color, (Color{1, 1, 1, 1}));
        EXPECT_TRUE(GameControl::control->move_timer_on);  // the idle hint counts again
    }
}

// Pictures in use by the move under way, by where they start and end.
std::vector<std::pair<Vec3, Vec3>> Slides() {
    std::vector<std::pair<Vec3, Vec3>> out;
    const int32_t n = Engine::main->move_card_counter;
    for (int32_t k = 0; k < n; ++k) {
        const MoveCard* m = MoveControl::control->moveCards[static_cast<size_t>(k)];
        out.push_back({m->currentPosition, m->targetPosition});
    }
    return out;
}

// Twelve piles that match nowhere (ranks all different, suits alternating), but for
// the listed pile, which takes the rank of the pile to its left.
std::vector<std::pair<int32_t, int32_t>> Row(int piles, int matching) {
    std::vector<std::pair<int32_t, int32_t>> row;
    for (int i = 0; i < piles; ++i) row.push_back({i % 13 + 1, i % 2 + 1});
    row[static_cast<size_t>(matching)].first = row[static_cast<size_t>(matching - 1)].first;
    return row;
}

TEST_F(BoardInputTest, AMoveNearTheLeftEndSlidesEveryPileRightOfItOneSlotLeft) {
    SetRow(Row(12, 1));
    ASSERT_EQ(engine->cardsCanMoveList.size(), 1u);
    // Every slot's position before the move, by pile.
    std::vector<Vec3> slot;
    for (const CardRef& pile : engine->cardsList) {
        ASSERT_NE(SlotOf(pile), nullptr);
        slot.push_back(SlotOf(pile)->object().WorldPosition());
    }
    const CardList expected = Moved(1, 0);
    Vec2 from = slot[1].xy(), to = slot[0].xy();
    std::vector<std::pair<Vec3, Vec3>> slides;
    Drag(from, to);
    ASSERT_TRUE(Settle([&] {
        if (engine->cardsMoving && slides.empty()) slides = Slides();
    }));
    EXPECT_TRUE(StartsWith(expected));
    // Piles 2 to 11 each slide into the slot on their left; pile 3 leaves row 2 for slot 3
    // of row 1.
    ASSERT_EQ(slides.size(), 10u);
    for (size_t k = 0; k < slides.size(); ++k) {
        EXPECT_EQ(slides[k].first, slot[k + 2]) << k;
        EXPECT_EQ(slides[k].second, slot[k + 1]) << k;
    }
}

TEST_F(BoardInputTest, TheRightmostPilesMoveSlidesNothing) {
    SetRow(Row(8, 7));
    const CardList expected = Moved(7, 6);
    Vec2 from, to;
    ASSERT_TRUE(Visible(engine->cardsList[7], from));
    ASSERT_TRUE(Visible(engine->cardsList[6], to));
    bool slid = false;
    Drag(from, to);
    ASSERT_TRUE(Settle([&] { slid = slid || engine->cardsMoving; }));
    EXPECT_TRUE(StartsWith(expected));
    EXPECT_FALSE(slid);
    EXPECT_EQ(engine->move_card_counter, 0);
}

TEST_F(BoardInputTest, ScrollingDuringAHintStopsItAndSendsTheGhostsHome) {
    SetRow(Row(20, 19));  // seven rows: more than the view holds
    ASSERT_GT(list->maxScroll(), 0);
    GhostCard& ghost = *Main_References::control->ghostCardScript;
    // Idle past 3 s: the movable pile's ghost starts to slide.
    for (int i = 0; i < 240 && ghost.ghostCard1->WorldPosition() == ghost.ghostHome1; ++i) Tick();
    ASSERT_TRUE(engine->cards_pulsing);
    ASSERT_NE(ghost.ghostCard1->WorldPosition(), ghost.ghostHome1);
    // Drag the board by a pile that cannot move.
    Vec2 at;
    ASSERT_TRUE(Visible(engine->cardsList[17], at));
    input.Press(at);
    Tick();
    input.Move(at + Vec2{0, -60});
    Tick();
    input.Move(at + Vec2{0, -120});
    Tick();
    EXPECT_TRUE(list->isMoving());
    Tick(2);
    EXPECT_FALSE(engine->cards_pulsing);
    EXPECT_EQ(ghost.ghostCard1->WorldPosition(), ghost.ghostHome1);
    input.Release(at + Vec2{0, -120});
    Tick(90);
    EXPECT_TRUE(GameControl::control->move_timer_on);  // the idle timer runs again
    EXPECT_EQ(engine->cardsList.size(), 20u);
}

}  // namespace
}  // namespace tw

namespace tw {
namespace {

TEST_F(BoardInputTest, WhileCardsAreLeftTheReplayIconIsHiddenAndTheFooterMenuButtonOpensTheMenu) {
    ASSERT_FALSE(engine->deckList.empty());
    HeaderFooter* header = scene.FindComponent<HeaderFooter>(true);
    MainWindow& window = *Main_References::control->mainWindowScript;
    // No restart from where the replay icon shows once the deck is out.
    EXPECT_FALSE(header->iconPlay->object().activeSelf());
    Tap(header->iconPlay->object().WorldPosition().xy());
    Tick(60);
    EXPECT_FALSE(window.window_is_active);
    Tap(header->buttonMenu->object().WorldPosition().xy());
    Tick(60);
    EXPECT_TRUE(window.window_is_active);
    EXPECT_EQ(window.current_window, 7);  // the menu, with its New Game
    EXPECT_TRUE(engine->game_started);
}

}  // namespace
}  // namespace tw

namespace tw {
namespace {

TEST_F(BoardInputTest, AReleaseWhileAWindowMovesInStillEndsTheLift) {
    CardRef mover;
    Vec2 from, to;
    ASSERT_TRUE(FindMove(mover, from, to));
    input.Press(from);
    Tick();
    ASSERT_TRUE(engine->pointer_down);
    // A page comes up while the pile is held; its move-in locks the board.
    MainWindow& window = *Main_References::control->mainWindowScript;
    window.WindowHelp(4);
    Tick();
    ASSERT_FALSE(engine->can_click);
    input.Move(to);
    Tick();
    input.Release(to);
    Tick(30);
    EXPECT_FALSE(mouseCard->is_active);
    EXPECT_TRUE(LiftedCardHidden());
    EXPECT_FALSE(engine->pointer_down);
    EXPECT_EQ(engine->selectedCard, nullptr);
    EXPECT_TRUE(mover->mouseDetect->cardImage->enabled);
    EXPECT_EQ(mover->mouseDetect->cardImage->color, (Color{1, 1, 1, 1}));
    EXPECT_EQ(engine->cardsList[static_cast<size_t>(mover->position)], mover);  // not moved

    // Once the window has closed, the board takes the next drag as usual.
    window.ButtonClose();
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(FindMove(mover, from, to));
    const CardList expected = Moved(mover->position, mover->legalTargets[0]->position);
    Drag(from, to);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(StartsWith(expected));
}

// Each slot's label counts the cards of its pile: a moved pile takes the target's cards.
TEST_F(BoardInputTest, ASlotEmptiedByAMoveShowsNoPileCountAndTheJoinedPileCountsBoth) {
    engine->deckList.clear();  // nothing is dealt into the emptied slot
    engine->deck_count = 0;
    SetRow({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {4, 1}});
    Vec2 from, to;
    ASSERT_TRUE(Visible(engine->cardsList[4], from));
    ASSERT_TRUE(Visible(engine->cardsList[3], to));
    CardScrollerCellView* secondRow = engine->cardsList[4]->mouseDetect->cellViewScript;
    Drag(from, to);
    ASSERT_TRUE(Settle());
    ASSERT_EQ(engine->cardsList.size(), 4u);
    ASSERT_TRUE(secondRow->inUse);
    EXPECT_FALSE(secondRow->cards[1]);
    EXPECT_FALSE(secondRow->pileCount[1]->enabled);
    EXPECT_TRUE(secondRow->pileCount[0]->enabled);  // the slot that still holds a pile
    EXPECT_EQ(secondRow->pileCount[0]->text, "2");
    EXPECT_EQ(engine->cardsList[0]->mouseDetect->cellViewScript->pileCount[0]->text, "1");

    // The joined pile moves on: the lifted copy and its new place count all three.
    ASSERT_TRUE(Visible(engine->cardsList[3], from));
    ASSERT_TRUE(Visible(engine->cardsList[0], to));
    Drag(from, to);
    ASSERT_TRUE(Settle());
    ASSERT_EQ(engine->cardsList.size(), 3u);
    EXPECT_EQ(engine->cardsList[0]->pileCount, 3);
    EXPECT_EQ(engine->cardsList[0]->mouseDetect->cellViewScript->pileCount[0]->text, "3");
}

TEST_F(BoardInputTest, HoldingAPileThroughTheHintStopsItUntilTheNextIdleTimeOut) {
    SetRow({{1, 1}, {2, 2}, {3, 3}, {3, 4}});
    GhostCard& ghost = *Main_References::control->ghostCardScript;
    for (int i = 0; i < 240 && !engine->cards_pulsing; ++i) Tick();
    ASSERT_TRUE(engine->cards_pulsing);
    Vec2 at;
    ASSERT_TRUE(Visible(engine->cardsList[3], at));
    input.Press(at);
    // Held for 5 s: no hint under the held card.
    bool pulsed = false;
    bool ghostOut = false;
    for (int i = 0; i < 300; ++i) {
        Tick();
        if (i > 2) pulsed = pulsed || engine->cards_pulsing;
        if (i > 2) ghostOut = ghostOut || ghost.ghostCard1->WorldPosition() != ghost.ghostHome1;
    }
    EXPECT_FALSE(pulsed);
    EXPECT_FALSE(ghostOut);
    EXPECT_FALSE(GameControl::control->move_timer_on);
    // Put back, the pile is idle again and the hint comes after 3 s.
    input.Release(at);
    Tick(30);
    EXPECT_TRUE(GameControl::control->move_timer_on);
    for (int i = 0; i < 240 && !engine->cards_pulsing; ++i) Tick();
    EXPECT_TRUE(engine->cards_pulsing);
}

}  // namespace
}  // namespace tw
