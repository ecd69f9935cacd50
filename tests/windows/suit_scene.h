#pragma once

#include <string>

#include "../game/game_flow_scene.h"
#include "platform/ui/text.h"
#include "windows/window_suit.h"

namespace tw {

// The program's whole scene with injected pointer input, for the suit change: a game
// laid into a stuck position (deck empty, no move) and played through the board's slots,
// the suit window's buttons and the window's pages.
struct SuitChangeTest : GameFlowTest {
    GameFlowScene* g = nullptr;
    WindowSuit* suit = nullptr;

    // Launches the program's scene (again on the same folder: the save file is read back)
    // and plays to the first game's turn.
    void Start(uint64_t seed = 7) {
        Launch(seed);
        g = game.get();
        suit = g->scene.FindComponent<WindowSuit>(true);
        ASSERT_NE(suit, nullptr);
        ASSERT_TRUE(g->StartFirstGame());
    }
    void Tap(const SceneObject& o) { g->Tap(o); }
    // The slot that shows the pile, scrolled into view.
    SceneObject& SlotOf(size_t pile) {
        MouseDetect* slot = g->engine->cardsList.at(pile)->mouseDetect;
        EXPECT_NE(slot, nullptr);
        return slot->object();
    }
    // Which suits (1 to 4) the window offers now, as "1234" with "-" for those it refuses.
    std::string Offered() const {
        std::string s;
        for (int32_t i = 0; i < 4; ++i) {
            s += suit->buttonSuit[static_cast<size_t>(i)]->interactable ? static_cast<char>('1' + i)
                                                                        : '-';
        }
        return s;
    }
    // A stuck row with the deck empty, the player holding `count` suit changes.
    void LayStuck(const std::vector<std::pair<int32_t, int32_t>>& row, int32_t count = 3) {
        g->gc->suit_change_count = count;
        g->Lay(row);
        ASSERT_TRUE(g->engine->can_draw);  // no move
        g->Run(0.1f);
    }
    // Enters the mode (the header's suit-change button) and picks the pile's card.
    void Pick(size_t pile) {
        if (!g->engine->changing_suit) g->mainWindow->ButtonSuitChange();
        ASSERT_TRUE(g->engine->changing_suit);
        Tap(SlotOf(pile));
        g->Run(0.6f);
        ASSERT_TRUE(suit->viewing_card);
    }
};

// Stuck: no two piles one or three apart share a suit or a rank. Suits: 1 hearts,
// 2 spades, 3 diamonds, 4 clubs.
inline const std::vector<std::pair<int32_t, int32_t>> kStuckRow = {{2, 1},  {5, 2}, {9, 3},
                                                                   {12, 2}, {7, 1}, {4, 4}};

}  // namespace tw
