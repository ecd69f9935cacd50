#include <gtest/gtest.h>

#include <cmath>

#include "game/card_scroller_cell_view.h"
#include "state/player_data.h"
#include "suit_scene.h"
#include "window_pages_fixture.h"

namespace tw {
namespace {

TEST_F(SuitChangeTest, TheButtonRefusesWithPage12Or16AndLeavesTheModeAlone) {
    struct Case {
        const char* what;
        std::vector<std::pair<int32_t, int32_t>> row;
        std::vector<std::pair<int32_t, int32_t>> deck;
        int32_t count;
        int32_t page;
    };
    const Case cases[] = {
        {"cards left in the deck", kStuckRow, {{3, 3}}, 2, 12},
        {"cards left, no suit change held", kStuckRow, {{3, 3}}, 0, 16},
        {"none held", kStuckRow, {}, 0, 16},
        {"one pile left", {{6, 2}}, {}, 2, 12},
        {"a move left", {{6, 2}, {6, 3}}, {}, 2, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start();
        g->gc->suit_change_count = c.count;
        g->Lay(c.row, c.deck);
        g->mainWindow->ButtonSuitChange();
        g->Run(0.8f);
        EXPECT_FALSE(g->engine->changing_suit);
        EXPECT_EQ(g->PageShown(), c.page);
    }
}

TEST_F(SuitChangeTest, OnlyTheSuitsOfTheNeighboursAreOfferedAtBothEndsOfTheRow) {
    Start();
    LayStuck(kStuckRow);
    // The leftmost pile (hearts) sees spades one and three places to its right; the
    // rightmost (clubs) sees hearts one place and diamonds three places to its left.
    struct Case {
        size_t pile;
        const char* offered;
    };
    for (const Case c : {Case{0, "-2--"}, Case{5, "1-3-"}, Case{2, "-2-4"}}) {
        SCOPED_TRACE(c.pile);
        Pick(c.pile);
        EXPECT_EQ(Offered(), c.offered);
        suit->CancelSuitChange();
        g->Run(1.0f);
        EXPECT_TRUE(suit->suit_change_buttons_moved_out);
    }
}

TEST_F(SuitChangeTest, TheFlipSwapsTheFaceExactlyAtTheQuarterTurnAndSpendsOneSuitChange) {
    Start();
    LayStuck(kStuckRow, 3);
    Pick(0);
    const CardRef card = g->engine->cardsList[0];
    const SpriteRef before = suit->cardSprite->sprite;
    const SpriteRef after = g->engine->cardSprites[(2 - 1) * 13 + (2 - 1)];  // 2 of spades
    ASSERT_NE(before, after);
    Tap(suit->buttonSuit[1]->object());  // spades

    // Up to the quarter turn the old face shows, then the new one; the picture narrows
    // to nothing at the turn.
    bool reachedTurn = false;
    for (int frame = 0; frame < 90 && suit->viewing_card; ++frame) {
        const float angle = suit->cardAngles.y;
        const float width = suit->cardSprite->object().localScale.x;
        EXPECT_NEAR(width, std::abs(std::cos(angle * 3.14159265f / 180)), 1e-4f);
        if (angle >= 90) reachedTurn = true;
        EXPECT_EQ(suit->cardSprite->sprite, reachedTurn ? after : before) << frame;
        g->Frame();
    }
    EXPECT_TRUE(reachedTurn);
    ASSERT_TRUE(g->RunUntil([&] { return !g->engine->changing_suit; }, 3));
    g->Run(0.2f);
    EXPECT_EQ(card->suit, 2);
    EXPECT_TRUE(card->suitChanged);
    EXPECT_TRUE(g->engine->already_changed);
    EXPECT_EQ(g->gc->suit_change_count, 2);
    EXPECT_EQ(g->header->suitChangeCountText->text, "2");  // the header shows the stock
    ASSERT_EQ(g->engine->topRowList.size(), 3u);
    EXPECT_EQ(g->engine->topRowList[0], g->engine->cardsList[0]);
    // The change opened a move: the spades now match.
    EXPECT_FALSE(g->engine->can_draw);
    EXPECT_TRUE(card->mouseDetect->cardImage->enabled);

    // The count was saved: the next launch reads it back.
    Start();
    EXPECT_EQ(GameControl::control->suit_change_count, 2);
}

TEST_F(SuitChangeTest, CancelBringsTheCardBackUnchangedAndKeepsTheMode) {
    Start();
    LayStuck(kStuckRow, 3);
    Pick(3);
    Image* slotImage = g->engine->cardsList[3]->mouseDetect->cardImage;
    EXPECT_FALSE(slotImage->enabled);  // the enlarged copy stands in for it
    suit->CancelSuitChange();
    g->Run(1.0f);
    EXPECT_TRUE(slotImage->enabled);
    EXPECT_FALSE(suit->cardRect->activeSelf());
    EXPECT_TRUE(g->engine->changing_suit);
    EXPECT_TRUE(g->engine->can_click);
    EXPECT_EQ(g->engine->cardsList[3]->suit, 2);
    EXPECT_EQ(g->gc->suit_change_count, 3);
    // Another card may be chosen; pressed again, the button leaves the mode.
    Pick(1);
    suit->CancelSuitChange();
    g->Run(1.0f);
    g->mainWindow->ButtonSuitChange();
    EXPECT_FALSE(g->engine->changing_suit);
    EXPECT_TRUE(g->gc->move_timer_on);
    EXPECT_TRUE(g->header->replay_icon_flashing);
}

TEST_F(SuitChangeTest, TheSlotOfTheCardBeingChangedShowsNoTrophyMarker) {
    Start();
    LayStuck(kStuckRow, 3);
    Tap(g->header->buttonSuitChange->object());
    ASSERT_TRUE(g->engine->changing_suit);
    for (size_t pile = 0; pile < 3; ++pile) {  // the first row, over the trophy markers
        SCOPED_TRACE(pile);
        Tap(SlotOf(pile));
        g->Run(0.6f);
        ASSERT_TRUE(suit->viewing_card);
        const MouseDetect& slot = *g->engine->cardsList[pile]->mouseDetect;
        EXPECT_FALSE(slot.cardImage->enabled);  // the card is in the window
        const Image* marker = slot.cellViewScript->trophySlotImages[pile];
        ASSERT_NE(marker, nullptr);
        EXPECT_FALSE(marker->object().activeInHierarchy()) << "a trophy slot shows in its place";
        Tap(g->header->buttonSuitChangeCancel->object());
        g->Run(1.0f);
        ASSERT_FALSE(suit->viewing_card);
    }
    // A first-row slot without a pile shows its marker.
    g->Lay({{2, 1}, {5, 2}});
    g->Run(0.1f);
    const CardScrollerCellView& row = *g->engine->cardsList[0]->mouseDetect->cellViewScript;
    EXPECT_TRUE(row.trophySlotImages[2]->object().activeInHierarchy());
    EXPECT_FALSE(row.trophySlotImages[1]->object().activeInHierarchy());
}

TEST_F(SuitChangeTest, APressOnAnotherSlotIsRefusedWhileACardIsShownOrMovingIn) {
    Start();
    LayStuck(kStuckRow, 3);
    g->mainWindow->ButtonSuitChange();
    SceneObject& first = SlotOf(0);
    SceneObject& second = SlotOf(4);
    Image* firstImage = g->engine->cardsList[0]->mouseDetect->cardImage;
    Tap(first);
    Tap(second);  // while the first card flies in
    g->Run(0.6f);
    ASSERT_TRUE(suit->viewing_card);
    Tap(second);  // while it is shown
    g->Run(0.6f);
    EXPECT_EQ(suit->targetCard, g->engine->cardsList[0]->mouseDetect);
    EXPECT_TRUE(g->engine->cardsList[4]->mouseDetect->cardImage->enabled);
    suit->CancelSuitChange();
    g->Run(1.0f);
    EXPECT_TRUE(firstImage->enabled);
}

TEST_F(SuitChangeTest, ANewGameAfterTheSuitChangeButtonStartsOutsideTheMode) {
    Start();
    LayStuck(kStuckRow, 3);
    Tap(g->header->buttonSuitChange->object());
    ASSERT_TRUE(g->engine->changing_suit);
    // The menu's New Game asks first; its question's New Game deals the next game.
    ASSERT_TRUE(g->TapMenuNewGame());
    g->Run(0.6f);
    ASSERT_EQ(g->PageShown(), 32);
    Tap(*g->PageButton(32, "ButtonNewGame"));
    ASSERT_TRUE(g->RunUntil(
        [&] {
            return g->mainWindow->window_closed && g->engine->game_started && g->Idle() &&
                   !g->engine->deckList.empty();
        },
        20));
    EXPECT_FALSE(g->engine->changing_suit);
    // The header's normal look: no caption, no cancel button.
    EXPECT_FALSE(g->header->suitChangeHeader->activeSelf());
    EXPECT_FALSE(g->header->buttonSuitChangeCancel->object().activeSelf());
    // A tap on a pile picks no card to change.
    Tap(SlotOf(0));
    g->Run(0.6f);
    EXPECT_FALSE(suit->viewing_card);
    EXPECT_FALSE(suit->cardRect->activeSelf());
    EXPECT_EQ(g->gc->suit_change_count, 3);
}

TEST_F(SuitChangeTest, ATapReleasedBeforeTheBoardShowsTheChangeSpendsNoSecond) {
    Start();
    LayStuck(kStuckRow, 3);
    Pick(0);
    Tap(suit->buttonSuit[1]->object());  // spades
    // A press on another pile while the card flies back, the window gone; released in the
    // frame the card has landed, before the board is refreshed.
    ASSERT_TRUE(g->RunUntil([&] { return !suit->suit_change_buttons_moved_out; }, 3));
    ASSERT_TRUE(g->RunUntil([&] { return suit->suit_change_buttons_moved_out; }, 3));
    ASSERT_TRUE(suit->viewing_card);
    const Vec2 at = SlotOf(4).WorldPosition().xy();
    g->input.Press(at);
    g->Frame();
    ASSERT_TRUE(g->RunUntil([&] { return !suit->viewing_card; }, 3));
    ASSERT_TRUE(g->engine->changing_suit);
    g->input.Release(at);
    g->Frame();
    g->Run(1.0f);
    EXPECT_FALSE(suit->viewing_card);
    EXPECT_FALSE(suit->cardRect->activeSelf());
    EXPECT_FALSE(g->engine->changing_suit);
    EXPECT_EQ(g->gc->suit_change_count, 2);
}

TEST_F(SuitChangeTest, AWindowThatMovesInWhileTheCardFliesBackDoesNotGiveTheBoardBack) {
    Start();
    LayStuck(kStuckRow, 3);
    Pick(0);
    Tap(g->header->buttonSuitChangeCancel->object());  // the card flies back unchanged
    // A reminder comes up meanwhile, as the player state opens one.
    g->mainWindow->InvokeReminderWindowNotLoggedIn(17);
    const Button* settingsPlus = g->mainWindow->plusMinusButtons.front();
    ASSERT_TRUE(g->RunUntil([&] { return settingsPlus->interactable; }, 1));  // moved in
    ASSERT_TRUE(suit->viewing_card);                                          // still in flight
    EXPECT_FALSE(g->engine->can_click);
    // A second card is not picked while the first one flies.
    Tap(SlotOf(4));
    ASSERT_TRUE(g->RunUntil([&] { return !suit->viewing_card; }, 2));
    EXPECT_EQ(suit->targetCard, g->engine->cardsList[0]->mouseDetect);
    EXPECT_TRUE(g->engine->can_click);  // the card has landed: the board is the player's
}

// Through the window: one pile left after a suit change earns gold, without one diamond.
TEST_F(SuitChangeTest, OnePileLeftEarnsGoldAfterASuitChangeAndDiamondWithout) {
    Start();
    LayStuck({{5, 1}, {9, 2}}, 1);
    Pick(1);
    EXPECT_EQ(Offered(), "1---");
    Tap(suit->buttonSuit[0]->object());
    ASSERT_TRUE(g->RunUntil([&] { return !g->engine->changing_suit && g->Idle(); }, 4));
    EXPECT_EQ(g->gc->suit_change_count, 0);
    const int32_t deliveries = g->Deliveries();
    g->Drag(1, 0);
    ASSERT_TRUE(g->FinishPlayed(deliveries));
    EXPECT_EQ(g->engine->last_trophy_earned, 2);

    // The gold's popup closed, the next game dealt.
    ASSERT_TRUE(g->RunUntil([&] { return g->mainWindow->window_is_active; }, 10));
    ASSERT_TRUE(g->CloseWindow());
    ASSERT_TRUE(g->RunUntil([&] { return g->engine->game_started && g->Idle(); }, 30));
    g->Lay({{5, 1}, {9, 1}});
    g->Run(0.2f);
    ASSERT_TRUE(g->Idle());
    const int32_t next = g->Deliveries();
    g->Drag(1, 0);
    ASSERT_TRUE(g->FinishPlayed(next));
    EXPECT_EQ(g->engine->last_trophy_earned, 1);
}

// Pictures of the window with suits refused and in the middle of the flip (build folder).
TEST(SuitWindowScreenshot, DrawsTheChoiceAndTheFlip) {
    testing::TempFolder folder;
    DrawnScene d(folder.path());
    ASSERT_TRUE(d.sdl.ok()) << d.sdl.error();
    auto input = std::make_unique<PointerInput>(d.scene);
    Engine& engine = *Engine::main;
    engine.cardsList = GameFlowScene::Cards(kStuckRow);
    engine.deckList.clear();
    engine.deck_count = 0;
    engine.RenumberPositions();
    engine.AssignSprites();
    auto& board = *Main_References::control->cardScrollerController;
    board.SetData();
    while (board._data.size() * 3 < engine.cardsList.size()) board.AddCellView();
    engine.FindLegalMoves();
    engine.UpdateCellViews(0);
    d.Run(0.2f);
    auto tap = [&](const SceneObject& o) {
        const Vec3 at = o.WorldPosition();
        input->Press({at.x, at.y});
        d.Run(0);
        input->Release({at.x, at.y});
        d.Run(0);
    };
    Main_References::control->mainWindowScript->ButtonSuitChange();
    tap(engine.cardsList[5]->mouseDetect->object());
    d.Run(1.0f);
    WindowSuit& suit = *Main_References::control->windowSuitScript;
    ASSERT_TRUE(suit.viewing_card);
    EXPECT_TRUE(d.Shot("suit_window_choice"));
    tap(suit.buttonSuit[0]->object());
    d.Run(0.38f);
    EXPECT_GT(suit.cardAngles.y, 20);
    EXPECT_TRUE(d.Shot("suit_window_flip"));
    input.reset();
}

}  // namespace
}  // namespace tw
