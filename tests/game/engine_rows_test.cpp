#include <string>
#include <vector>

#include "engine_fixture.h"
#include "game/board_art.h"
#include "game/card_scroller_cell_view.h"
#include "game/mouse_detect.h"
#include "platform/ui/image.h"
#include "scene/scene_board.h"

namespace tw {
namespace {

struct RowsTest : EngineFixture {
    // n piles of distinct cards that match nowhere (suits 1 2 3 4 repeating, all ranks
    // different), laid over the given number of rows.
    void Piles(int n, int rows) {
        std::vector<std::pair<int32_t, int32_t>> row;
        for (int i = 0; i < n; ++i) row.push_back({i % 13 + 1, i % 4 + 1});
        SetRow(row);
        SetRows(rows);
    }
    // The pile index in each slot of the board, -1 for none, row by row.
    std::vector<std::vector<int>> Slots() const {
        std::vector<std::vector<int>> out;
        for (const RowRef& r : board->_data) {
            std::vector<int> slots;
            for (int s = 1; s <= 3; ++s) {
                const CardRef& c = r->Slot(s);
                slots.push_back(c ? c->position : -1);
            }
            out.push_back(slots);
        }
        return out;
    }
};

struct LayoutCase {
    const char* name;
    int piles;
    int rows;
    int32_t mode;
    float center_number;
    bool changing_suit;
    std::vector<int32_t> dealSlotsBefore;  // per row
    // Expected:
    std::vector<std::vector<int>> slots;
    std::vector<int32_t> dealSlots;
    std::vector<bool> resetColors;  // every row starts false
    float reloadAt;                 // outside 0 to 1: the start
};

const LayoutCase kLayoutCases[] = {
    {"deal of the fourth pile onto a new row",
     4,
     2,
     1,
     -1,
     false,
     {2, 0},
     {{0, 1, 2}, {3, -1, -1}},
     {0, 1},
     {false, false},
     1.0f},
    {"deal filling the last row",
     6,
     2,
     1,
     -1,
     false,
     {0, 0},
     {{0, 1, 2}, {3, 4, 5}},
     {0, 3},
     {false, false},
     1.0f},
    {"move, no centre: the end of the list; an emptied row keeps its flags",
     3,
     2,
     0,
     -1,
     false,
     {0, 1},
     {{0, 1, 2}, {-1, -1, -1}},
     {0, 1},
     {true, false},
     1.0f},
    {"move centred on a pile's row",
     7,
     3,
     0,
     1,
     false,
     {0, 0, 1},
     {{0, 1, 2}, {3, 4, 5}, {6, -1, -1}},
     {0, 0, 1},
     {true, true, true},
     1.0f / 3},
    {"before a suit change: the start of the list, deal slots cleared",
     5,
     2,
     0,
     -2,
     true,
     {3, 2},
     {{0, 1, 2}, {3, 4, -1}},
     {0, 0},
     {true, true},
     -1.0f},
    {"mode 0 outside suit change leaves a partial last row's deal slot",
     5,
     2,
     0,
     -1,
     false,
     {0, 2},
     {{0, 1, 2}, {3, 4, -1}},
     {0, 2},
     {true, true},
     1.0f},
};

TEST_F(RowsTest, UpdateCellViewsLaysThePilesOverTheRowsAndReloads) {
    for (const LayoutCase& tc : kLayoutCases) {
        SCOPED_TRACE(tc.name);
        Piles(tc.piles, tc.rows);
        // Stale cards in every slot must go where no pile is left.
        for (size_t r = 0; r < board->_data.size(); ++r) {
            for (int s = 1; s <= 3; ++s) board->_data[r]->Slot(s) = Card(1, 1);
            board->_data[r]->dealSlot = tc.dealSlotsBefore[r];
        }
        engine->center_number = tc.center_number;
        engine->changing_suit = tc.changing_suit;
        engine->cardsArrowsToDisable = {Card(1, 1)};
        engine->cardsToMakeWhite = {nullptr};
        list->ReloadData(0.5f);  // a stale view of fewer rows, half way down

        engine->UpdateCellViews(tc.mode);

        EXPECT_EQ(Slots(), tc.slots);
        std::vector<int32_t> dealSlots;
        std::vector<bool> resetColors;
        for (const RowRef& r : board->_data) {
            dealSlots.push_back(r->dealSlot);
            resetColors.push_back(r->reset_colors);
        }
        EXPECT_EQ(dealSlots, tc.dealSlots);
        EXPECT_EQ(resetColors, tc.resetColors);
        for (const CardRef& c : engine->cardsList) EXPECT_EQ(c->rowNumber, c->position / 3);
        EXPECT_EQ(list->numberOfCells(), tc.rows);
        EXPECT_FLOAT_EQ(ShownAt(), tc.reloadAt < 0 ? 0 : tc.reloadAt);
        EXPECT_EQ(engine->center_number, -1);
        EXPECT_TRUE(engine->cardsArrowsToDisable.empty());
        EXPECT_TRUE(engine->cardsToMakeWhite.empty());
    }
}

TEST_F(RowsTest, TheLeftmostPileIsOnCardRowZeroOfBoardRowOne) {
    Piles(1, 1);
    engine->UpdateCellViews(1);
    EXPECT_EQ(engine->cardsList[0]->rowNumber, 0);
    EXPECT_EQ(board->_data[0]->rowNumber, 1);
    EXPECT_EQ(board->_data[0]->dealSlot, 1);
}

TEST_F(RowsTest, DropEmptyLastRowOnlyWhenTheLastRowHoldsNoPile) {
    const std::pair<int, size_t> cases[] = {{6, 2}, {5, 2}, {4, 2}, {3, 1}};
    for (auto [piles, rowsAfter] : cases) {
        Piles(piles, 2);
        engine->DropEmptyLastRow();
        EXPECT_EQ(board->_data.size(), rowsAfter) << piles << " piles";
        EXPECT_EQ(board->_data.back()->rowNumber, static_cast<int32_t>(rowsAfter));
    }
}

struct CentreCase {
    int piles;
    int movable;  // position of the rightmost movable pile, -1 for none
    float expected;
    bool logged;
};

TEST_F(RowsTest, AssignCenterNumberPicksTheRowOfTheRightmostMovablePile) {
    const CentreCase cases[] = {
        {20, -1, 0, false},  {20, 11, 0, false},  // none, or within the first four rows
        {30, 12, 3, true},                        // far from the end: the row above it
        {15, 12, 6, false},                       // near the end: past the last row
        {30, 24, 11, false},                      // row 8 is not below 10 - 2
        {30, 20, 5, true},
    };
    for (const CentreCase& tc : cases) {
        Piles(tc.piles, (tc.piles + 2) / 3);
        if (tc.movable >= 0) engine->cardsList[tc.movable]->canMove = true;
        engine->cardsList[0]->canMove = true;  // index 0 is never looked at
        LogCapture log;
        engine->AssignCenterNumber();
        EXPECT_EQ(engine->center_number, tc.expected) << tc.piles << " piles, " << tc.movable;
        EXPECT_EQ(log.Contains("HERE WE ARE"), tc.logged);
    }
}

// Two real row views showing piles 0 to 5, with the assist arrows on.
struct ArrowsTest : RowsTest {
    BoardArt art = BoardArt::Make(ArtBook(false));
    CardScrollerCellView* views[2] = {};

    void SetUp() override {
        engine->assist_arrows = true;
        // 2h 5s 9d | 4c 4s 8h: the 4 of spades may move onto the 4 of clubs (one left)
        // and onto the 5 of spades (three left).
        SetRow({{2, 1}, {5, 2}, {9, 3}, {4, 4}, {4, 2}, {8, 1}});
        engine->FindLegalMoves();
        SceneObject& holder = scene.CreateObject("Rows");
        for (int v = 0; v < 2; ++v) {
            views[v] = &MakeBoardRow(scene, holder, art);
            CardRowData row;
            row.rowNumber = v + 1;
            row.card1 = engine->cardsList[v * 3];
            row.card2 = engine->cardsList[v * 3 + 1];
            row.card3 = engine->cardsList[v * 3 + 2];
            views[v]->SetData(row);  // shown without colours, as while dealing
        }
        engine->cardsArrowsToDisable.clear();
    }
    // The enabled arrows of a row: "slot:index" and b(lue) or g(rey).
    static std::vector<std::string> Shown(const CardScrollerCellView& view) {
        std::vector<std::string> out;
        const std::vector<Image*>* slots[] = {&view.slot1Arrows, &view.slot2Arrows,
                                              &view.slot3Arrows};
        for (int s = 0; s < 3; ++s) {
            for (size_t i = 0; i < slots[s]->size(); ++i) {
                const Image* a = (*slots[s])[i];
                if (a == nullptr || !a->enabled) continue;
                out.push_back(std::to_string(s + 1) + ":" + std::to_string(i) +
                              (a->color == view.colorArrowBlue ? "b" : "g"));
            }
        }
        return out;
    }
};

using Arrows = std::vector<std::string>;

TEST_F(ArrowsTest, ShowAllArrowsRedrawsEveryListedRow) {
    EXPECT_EQ(Shown(*views[1]), Arrows{});
    engine->cardsArrowsToDisable = {engine->cardsList[4], engine->cardsList[3],
                                    Card(3, 3)};  // a pile no view shows is passed over
    engine->ShowAllArrows();
    EXPECT_EQ(Shown(*views[0]), Arrows{});
    EXPECT_EQ(Shown(*views[1]), (Arrows{"2:0b", "2:3b"}));
    EXPECT_EQ(engine->cardsArrowsToDisable.size(), 3u);  // mode 0 lists nothing more
}

TEST_F(ArrowsTest, ShowArrowsForTargetsOnlyGreysTheOthersAndShowsTheHeldPile) {
    views[1]->SetArrows(1);
    ASSERT_EQ(Shown(*views[1]), (Arrows{"2:0b", "2:3b"}));
    engine->ShowArrowsForTargetsOnly(engine->cardsList[4]);
    // Greyed, then the held pile's own in blue again.
    EXPECT_EQ(Shown(*views[1]), (Arrows{"2:0b", "2:3b"}));
    engine->ShowArrowsForTargetsOnly(engine->cardsList[2]);  // no move: its row is grey
    EXPECT_EQ(Shown(*views[1]), (Arrows{"2:0g", "2:3g"}));
    EXPECT_EQ(Shown(*views[0]), Arrows{});
}

TEST_F(ArrowsTest, AllCardsWhiteTintsEverySlotPictureOfTheRow) {
    for (CardScrollerCellView* v : views) {
        for (Image* image : v->spriteCard) image->color = Color{1, 1, 1, 0};
    }
    engine->cardsList.push_back(Card(6, 6));  // not shown anywhere yet
    engine->AllCardsWhite();
    for (CardScrollerCellView* v : views) {
        for (Image* image : v->spriteCard) EXPECT_EQ(image->color, (Color{1, 1, 1, 1}));
    }
}

}  // namespace
}  // namespace tw
