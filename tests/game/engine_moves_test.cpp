/*
 * Checks what the engine's scan for legal moves writes into a row of piles and what else a scan
 * sets off. The larger tests loop over a table of cases on a single fixture, so engine, window and
 * settings state carries from one case to the next; each case therefore lays its row and plants
 * its starting state before it calls FindLegalMoves. The scan's own output comes first, then the
 * idle timer, popups and reminders that follow a found move. The last tests ask about a trial suit
 * without a scan and add a second engine to the scene.
 */
#include <string>
#include <vector>

#include "engine_fixture.h"

namespace tw {
namespace {

// Flags of one pile: M canMove, 1 canMoveOne, 3 canMoveThree, T isTarget, o isTargetOfOne.
std::string Flags(const PlayingCard& c) {
    // Letters are appended in a fixed order, so one string compares all five flags at once; a pile
    // with none gives an empty string.
    std::string s;
    if (c.canMove) s += 'M';
    if (c.canMoveOne) s += '1';
    if (c.canMoveThree) s += '3';
    if (c.isTarget) s += 'T';
    if (c.isTargetOfOne) s += 'o';
    return s;
}

// Turns piles into their row positions, keeping list order, so an expected list also pins the
// order. The numbers count from 0 at the left and are valid because SetRow renumbers the row.
std::vector<int32_t> Positions(const CardList& list) {
    std::vector<int32_t> out;
    for (const CardRef& c : list) out.push_back(c->position);
    return out;
}

// The outer vectors of flags and targets run parallel to row, one entry per pile; targets and
// movable hold positions in the row.
struct MoveCase {
    const char* name;
    std::vector<std::pair<int32_t, int32_t>> row;  // (rank, suit), left to right
    std::vector<std::string> flags;
    std::vector<std::vector<int32_t>> targets;
    std::vector<int32_t> movable;
    bool can_draw;
};

// A pile moves left onto its neighbour or the pile three places away when rank or suit agrees. In
// the fourth case (9,1) at position 3 matches (2,1) at 0 by suit and (9,3) at 2 by rank, giving
// M13 and targets 0, 2. Only the neighbour at 2 also gets the o. Dealing is open just in the rows
// without a mover.
const MoveCase kMoveCases[] = {
    {"one pile", {{7, 2}}, {""}, {{}}, {}, true},
    {"same rank, other suit", {{5, 1}, {5, 2}}, {"To", "M1"}, {{}, {0}}, {1}, false},
    {"same suit three apart",
     {{2, 1}, {5, 2}, {9, 3}, {12, 1}},
     {"T", "", "", "M3"},
     {{}, {}, {}, {0}},
     {3},
     false},
    {"neighbour and three apart: farther first",
     {{2, 1}, {5, 2}, {9, 3}, {9, 1}},
     {"T", "", "To", "M13"},
     {{}, {}, {}, {0, 2}},
     {3},
     false},
    {"several movers, rightmost first; a target of both sides",
     {{4, 1}, {4, 2}, {7, 3}, {11, 1}, {11, 4}},
     {"To", "M1", "", "M3To", "M1"},
     {{}, {0}, {}, {0}, {3}},
     {4, 3, 1},
     false},
    {"nothing matches",
     {{1, 1}, {2, 2}, {3, 3}, {5, 4}},
     {"", "", "", ""},
     {{}, {}, {}, {}},
     {},
     true},
};

using LegalMovesTest = EngineFixture;

TEST_F(LegalMovesTest, ScanGivesFlagsTargetsMoversAndTheDealGate) {
    for (const MoveCase& tc : kMoveCases) {
        SCOPED_TRACE(tc.name);
        // SetRow makes new cards for each case, so stale flags and targets have to be planted by
        // hand.
        SetRow(tc.row);
        // Leftovers of an earlier scan must not survive.
        engine->can_draw = !tc.can_draw;
        engine->cardsCanMoveList = {Card(1, 1)};
        for (const CardRef& c : engine->cardsList) {
            c->canMove = c->canMoveOne = c->canMoveThree = c->isTarget = c->isTargetOfOne = true;
            c->legalTargets = {Card(1, 1)};
        }
        engine->FindLegalMoves();

        // Stops here on a size mismatch, since the loop indexes both lists with the same i.
        ASSERT_EQ(engine->cardsList.size(), tc.flags.size());
        for (size_t i = 0; i < tc.flags.size(); ++i) {
            EXPECT_EQ(Flags(*engine->cardsList[i]), tc.flags[i]) << "pile " << i;
            EXPECT_EQ(Positions(engine->cardsList[i]->legalTargets), tc.targets[i]) << "pile " << i;
        }
        EXPECT_EQ(Positions(engine->cardsCanMoveList), tc.movable);
        EXPECT_EQ(engine->can_draw, tc.can_draw);
    }
}

// Compares the references themselves: a copy of a pile would carry the right position and still
// fail here.
TEST_F(LegalMovesTest, TargetsAreThePilesThemselves) {
    SetRow({{2, 1}, {5, 2}, {9, 3}, {9, 1}});
    engine->FindLegalMoves();
    const CardList& targets = engine->cardsList[3]->legalTargets;
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_EQ(targets[0], engine->cardsList[0]);
    EXPECT_EQ(targets[1], engine->cardsList[2]);
    EXPECT_EQ(engine->cardsCanMoveList[0], engine->cardsList[3]);
}

// What a scan that finds a move releases, by the state before it.
struct ReleaseCase {
    const char* name;
    bool hasMove;
    bool already_changed;
    bool show_intro_popups;
    int32_t popup_minor_trophy;
    std::vector<int32_t> queue;
    bool check_for_lasts;
    // Expected:
    bool timerRestarted;
    bool help14Queued;  // the one-time help check ran and queued page 14
    std::vector<int32_t> minorPopups;
    std::vector<int32_t> pagesShown;
    std::vector<int32_t> queueAfter;
    int32_t lastChecks;
};

// At most one thing opens per scan, in the order of the rows. In the first row page 14 is queued,
// but the minor trophy takes the turn, so 14 stays in the queue; in the third, 14 shows and 15
// waits for a later scan.
const ReleaseCase kReleaseCases[] = {
    {"minor trophy first", true, false, true, 2, {}, true, true, true, {2}, {}, {14}, 0},
    {"help page queued, then shown", true, false, true, 0, {}, true, true, true, {}, {14}, {}, 0},
    {"then the queue, one page",
     true,
     false,
     false,
     0,
     {14, 15},
     true,
     true,
     false,
     {},
     {14},
     {15},
     0},
    {"then the reminders", true, false, false, 0, {}, true, true, false, {}, {}, {}, 1},
    {"nothing due", true, false, false, 0, {}, false, true, false, {}, {}, {}, 0},
    {"after the suit change", true, true, true, 2, {14}, true, false, false, {}, {}, {14}, 0},
    {"no move", false, false, true, 2, {14}, true, false, false, {}, {}, {14}, 0},
};

TEST_F(LegalMovesTest, AScanThatFindsAMoveRestartsTheIdleTimerAndReleasesOnePopup) {
    for (const ReleaseCase& tc : kReleaseCases) {
        SCOPED_TRACE(tc.name);
        // Two 3s side by side make a move; (3,1) and (4,2) share neither rank nor suit.
        SetRow(tc.hasMove ? std::vector<std::pair<int32_t, int32_t>>{{3, 1}, {3, 2}}
                          : std::vector<std::pair<int32_t, int32_t>>{{3, 1}, {4, 2}});
        // A nonzero start makes a restart visible as a drop to 0.
        gameControl->move_timer = 2.5f;
        gameControl->move_timer_on = false;
        // Due for the rank reminder: a check restamps it.
        gameControl->last_checked_rank = UtcDateTime::Now() - TimeSpan::FromDays(3);
        // Help14 is a stored one-time mark; without clearing it, an earlier case would keep page
        // 14 from being queued again.
        scene.settings().SetInt("Help14", 0);
        // Clears the window an earlier case may have opened, so the checks below see just this
        // scan's result.
        mainWindow->window_is_active = false;
        mainWindow->current_window = 0;
        mainWindow->current_help_window = 0;
        engine->already_changed = tc.already_changed;
        engine->show_intro_popups = tc.show_intro_popups;
        engine->popup_minor_trophy = tc.popup_minor_trophy;
        engine->check_for_lasts = tc.check_for_lasts;
        mainWindow->pending_popup_window = tc.queue;

        engine->FindLegalMoves();

        // A window that opens stops the idle timer again.
        const bool windowOpened = !tc.minorPopups.empty() || !tc.pagesShown.empty();
        EXPECT_EQ(gameControl->move_timer_on, tc.timerRestarted && !windowOpened);
        EXPECT_EQ(gameControl->move_timer, tc.timerRestarted ? 0.0f : 2.5f);
        EXPECT_EQ(scene.settings().GetInt("Help14"), tc.help14Queued ? 1 : 0);
        // The minor-trophy popup is sub-window 5; a help page shows on sub-window 9.
        EXPECT_EQ(mainWindow->current_window,
                  !tc.minorPopups.empty() ? 5 : (!tc.pagesShown.empty() ? 9 : 0));
        EXPECT_EQ(mainWindow->current_help_window, tc.pagesShown.empty() ? 0 : tc.pagesShown[0]);
        EXPECT_EQ(mainWindow->pending_popup_window, tc.queueAfter);
        // The stamp was set three days back, so a difference of 0 days means the reminder check
        // ran.
        EXPECT_EQ(WholeDaysBetween(gameControl->last_checked_rank, UtcDateTime::Now()) == 0,
                  tc.lastChecks == 1);
        EXPECT_EQ(engine->popup_minor_trophy, tc.minorPopups.empty() ? tc.popup_minor_trophy : 0);
        // The request for reminders is used up only when they get their turn; behind a popup or
        // page it stays set.
        EXPECT_EQ(engine->check_for_lasts, tc.check_for_lasts && tc.lastChecks == 0);
    }
}

struct SuitCase {
    int32_t position;
    int32_t suit;
    bool expected;
};

TEST_F(LegalMovesTest, PossibleMovesLookOneAndThreePlacesToEitherSideAtSuitsOnly) {
    // Suits 1 2 3 4 1 2; every rank is 7, which must not count.
    SetRow({{7, 1}, {7, 2}, {7, 3}, {7, 4}, {7, 1}, {7, 2}});
    // For the middle pile at 2, suit 2 is found at 1 and 5 and suit 4 at 3, while suit 1 lies only
    // at 0 and 4, both two places away.
    const SuitCase cases[] = {
        // Leftmost: only positions 1 and 3.
        {0, 2, true},
        {0, 4, true},
        {0, 3, false},
        {0, 1, false},
        // Rightmost: only positions 4 and 2.
        {5, 1, true},
        {5, 3, true},
        {5, 4, false},
        {5, 2, false},
        // Middle: 1, 3 and 5, never 0 or 4 (two away).
        {2, 2, true},
        {2, 4, true},
        {2, 1, false},
    };
    for (const SuitCase& tc : cases) {
        EXPECT_EQ(engine->HasPossibleMoves(*engine->cardsList[tc.position], tc.suit), tc.expected)
            << "position " << tc.position << " suit " << tc.suit;
    }
}

}  // namespace
}  // namespace tw

namespace tw {
namespace {

// The second engine must mark its object for destruction as soon as it is added. Engine::main is
// checked again after the tick, because the removal must not disturb the first engine's
// registration either.
TEST_F(LegalMovesTest, ASecondEngineDestroysItsOwnObjectAndTheFirstStays) {
    SceneObject& second = scene.CreateObject("Engine2");
    second.AddComponent<Engine>();
    EXPECT_EQ(Engine::main, engine);
    EXPECT_TRUE(second.destroyPending());
    scene.Tick(1.0f / 60.0f);
    EXPECT_EQ(Engine::main, engine);
}

}  // namespace
}  // namespace tw
