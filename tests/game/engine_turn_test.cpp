#include <string>
#include <vector>

#include "game_flow_scene.h"
#include "platform/anim/panel_animator.h"
#include "platform/ui/text.h"

namespace tw {
namespace {

bool RowHasMove(const CardList& row, size_t count) {
    auto match = [&](size_t a, size_t b) {
        return row[a]->suit == row[b]->suit || row[a]->rank == row[b]->rank;
    };
    for (size_t i = 1; i < count; ++i) {
        if (match(i, i - 1) || (i >= 3 && match(i, i - 3))) return true;
    }
    return false;
}

using TurnFlowTest = GameFlowTest;

TEST_F(TurnFlowTest, DealingStopsAtTheFirstLegalMove) {
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        GameFlowScene& g = Launch(seed);
        ASSERT_TRUE(g.StartFirstGame());
        const CardList& row = g.engine->cardsList;
        EXPECT_EQ(row.size() + g.engine->deckList.size(), 52u);
        EXPECT_EQ(g.engine->deck_count, static_cast<int32_t>(g.engine->deckList.size()));
        // Every flight landed: the deal card is back on the deck, face down, and the last
        // pile dealt shows in its slot.
        EXPECT_EQ(g.deal->object().WorldPosition(), g.deal->homePosition);
        EXPECT_EQ(g.deal->object().localScale, g.deal->homeScale);
        EXPECT_TRUE(g.deal->dealCardImage->enabled);
        EXPECT_FALSE(g.deal->dealCardUnderImage->enabled);
        const MouseDetect* last = row.back()->mouseDetect;
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(last->card, row.back());
        EXPECT_TRUE(last->cardImage->enabled);
        // No move before the last deal, one after it (unless the whole deck went out).
        EXPECT_FALSE(RowHasMove(row, row.size() - 1));
        EXPECT_EQ(g.engine->can_draw, g.engine->deckList.empty() && !RowHasMove(row, row.size()));
        EXPECT_TRUE(g.engine->can_click_buttons);
        EXPECT_TRUE(g.gc->move_timer_on);  // the player's turn: the idle timer runs
    }
}

TEST_F(TurnFlowTest, AMoveThatLeavesNoMoveDealsByItselfUntilTheGameIsStuck) {
    GameFlowScene& g = Launch();
    ASSERT_TRUE(g.StartFirstGame());
    g.gc->games_played = 0;
    // One move, dragged by the player; then (9,3) and (2,2) are dealt without a tap and
    // open no move.
    g.Lay({{5, 1}, {5, 2}}, {{2, 2}, {9, 3}});
    g.Drag(1, 0);
    ASSERT_TRUE(g.WaitIdle());

    EXPECT_TRUE(g.engine->deckList.empty());  // both cards dealt
    ASSERT_EQ(g.engine->cardsList.size(), 3u);
    EXPECT_EQ(g.engine->cardsList[0]->rank, 5);
    EXPECT_EQ(g.engine->cardsList[0]->suit, 2);
    EXPECT_EQ(g.drops, 1);
    EXPECT_EQ(g.engine->combo_count, 0);  // reset by the deal
    EXPECT_EQ(g.engine->selectedCard, nullptr);
    EXPECT_EQ(g.engine->targetCard, nullptr);

    // Stuck: the suit change is offered and the game stays open.
    EXPECT_FALSE(g.header->locks_active);  // unlocked
    EXPECT_TRUE(g.header->iconLock1->isOut() ||
                g.header->iconLock1->state() == PanelAnimator::State::MovingOut);
    EXPECT_TRUE(g.header->suit_change_flashing);
    EXPECT_TRUE(g.header->replay_icon_flashing);
    EXPECT_EQ(g.arrowActivations, 1);
    EXPECT_TRUE(g.ArrowAbove(&g.header->buttonSuitChange->object(), 0));
    EXPECT_EQ(g.PageShown(), 18);  // the player's first game
    EXPECT_TRUE(g.engine->practiceStringBuilt);
    EXPECT_EQ(g.engine->suitChangePracticeString, "5-2,9-3,2-2|");
    g.Run(10);
    EXPECT_TRUE(g.engine->game_started);
    EXPECT_TRUE(g.awards.empty());  // no finish
    EXPECT_EQ(g.trophyAppearances, 0);
    EXPECT_EQ(g.gc->games_played, 0);

    // The suit change opens a move; the move that follows ends the game (two piles:
    // silver), and the practice string is not rebuilt.
    g.ChangeSuit(2, 3);
    ASSERT_FALSE(g.engine->can_draw);
    ASSERT_TRUE(g.MoveFirst());
    ASSERT_TRUE(g.RunUntil([&] { return !g.engine->game_started; }));
    EXPECT_EQ(g.engine->last_trophy_earned, 3);
    EXPECT_EQ(g.engine->combo_count, 0);
    EXPECT_EQ(g.engine->suitChangePracticeString, "5-2,9-3,2-2|");
    EXPECT_EQ(g.gc->games_played, 1);
}

struct ComboCase {
    const char* name;
    int32_t runBeforeDeal;  // moves before a deal
    bool dealThenOneMore;   // a deal, then one more move
    int32_t popups;
};

TEST_F(TurnFlowTest, TheComboPopupComesAfterARunOfTenMovesWithoutADeal) {
    const ComboCase cases[] = {
        {"10 moves", 10, false, 1},
        {"9 moves", 9, false, 0},
        {"9 moves, a deal and 1", 9, true, 0},
    };
    for (const ComboCase& tc : cases) {
        SCOPED_TRACE(tc.name);
        GameFlowScene& g = Launch();
        ASSERT_TRUE(g.StartFirstGame());
        // runBeforeDeal + 1 piles of one suit: every move leaves another until one pile
        // is left; then (13, 1) opens one more move or (13, 4) none, and (12, 3) none.
        std::vector<std::pair<int32_t, int32_t>> row;
        for (int32_t r = 1; r <= tc.runBeforeDeal + 1; ++r) row.push_back({r, 1});
        std::vector<std::pair<int32_t, int32_t>> deck = {{12, 3}};
        deck.push_back(tc.dealThenOneMore ? std::pair{13, 1} : std::pair{13, 4});
        g.Lay(row, deck);

        // The combo reward is sub-window 6; the deal waits until it is closed.
        int popups = 0;
        auto play = [&] {
            ASSERT_TRUE(g.MoveFirst());
            ASSERT_TRUE(g.RunUntil([&] {
                return g.Idle() ||
                       (g.mainWindow->window_is_active && g.mainWindow->current_window == 6);
            }));
            if (g.mainWindow->window_is_active && g.mainWindow->current_window == 6) {
                ++popups;
                EXPECT_NE(g.mainWindow->comboWindowText->text.find("for completing 10 moves"),
                          std::string::npos);
                EXPECT_EQ(g.engine->deckList.size(), 2u);  // nothing dealt while it shows
                g.Run(1.0f);
                g.mainWindow->ButtonClose();
                ASSERT_TRUE(g.WaitIdle());
            }
        };
        for (int32_t m = 0; m < tc.runBeforeDeal; ++m) play();
        if (tc.dealThenOneMore) {
            EXPECT_EQ(g.engine->deckList.size(), 1u);  // one card dealt
            play();
        }
        EXPECT_EQ(popups, tc.popups);
        EXPECT_TRUE(g.engine->deckList.empty());  // the deck was dealt out after the run
    }
}

TEST_F(TurnFlowTest, AfterTheSuitChangeMovesCountNoCombo) {
    GameFlowScene& g = Launch();
    ASSERT_TRUE(g.StartFirstGame());
    std::vector<std::pair<int32_t, int32_t>> row;
    for (int32_t r = 1; r <= 12; ++r) row.push_back({r, 1});
    g.Lay(row);
    g.engine->already_changed = true;
    g.engine->FindLegalMoves();
    for (int m = 0; m < 11; ++m) {
        ASSERT_TRUE(g.MoveFirst());
        ASSERT_TRUE(g.RunUntil([&] { return g.engine->selectedCard == nullptr; }));
        ASSERT_TRUE(g.RunUntil([&] { return g.Idle() || !g.engine->game_started; }));
        EXPECT_EQ(g.engine->combo_count, 0);
    }
    EXPECT_EQ(g.Later("PopupComboWindow"), 0);
    EXPECT_FALSE(g.engine->game_started);
    EXPECT_EQ(g.engine->last_trophy_earned, 2);  // one pile after the change: gold
}

TEST_F(TurnFlowTest, TheIdleHintFiresOncePerThreeSecondsAndOnlyWithAssistArrows) {
    for (bool arrows : {true, false}) {
        SCOPED_TRACE(arrows);
        GameFlowScene& g = Launch(3);
        ASSERT_TRUE(g.StartFirstGame());
        ASSERT_FALSE(g.engine->cardsCanMoveList.empty());
        g.engine->assist_arrows = arrows;
        g.Run(2.9f);
        EXPECT_FALSE(g.engine->cards_pulsing);
        g.Run(0.2f);
        EXPECT_EQ(g.engine->cards_pulsing, arrows);
        EXPECT_FALSE(g.gc->move_timer_on);
        g.Run(5);  // fired once: the pulses still run and nothing restarted the timer
        EXPECT_EQ(g.engine->cards_pulsing, arrows);
        EXPECT_FALSE(g.gc->move_timer_on);
    }
}

}  // namespace
}  // namespace tw
