#include <limits>
#include <string>
#include <vector>

#include "../support/social_session.h"
#include "game_flow_scene.h"
#include "platform/anim/panel_animator.h"
#include "platform/ui/text.h"
#include "windows/window_suit.h"

namespace tw {
namespace {

using ResultsTest = GameFlowTest;

struct GradeCase {
    const char* name;
    size_t piles;
    bool changed;
    int32_t grade;
    int32_t GameControl::*counter;
    int32_t GameControl::*other;
};

TEST_F(ResultsTest, EachGradeRaisesItsCountersSavesAndAnimates) {
    const GradeCase cases[] = {
        {"diamond", 1, false, 1, &GameControl::trophies_diamond,
         &GameControl::trophies_diamond_other},
        {"gold", 1, true, 2, &GameControl::trophies_gold, &GameControl::trophies_gold_other},
        {"silver", 2, false, 3, &GameControl::trophies_silver, &GameControl::trophies_silver_other},
        {"silver after the change", 2, true, 3, &GameControl::trophies_silver,
         &GameControl::trophies_silver_other},
        {"bronze", 3, true, 4, &GameControl::trophies_bronze, &GameControl::trophies_bronze_other},
        {"none", 4, false, 0, nullptr, nullptr},
    };
    for (const GradeCase& tc : cases) {
        SCOPED_TRACE(tc.name);
        testing::TempFolder fresh;
        GameFlowScene g(fresh.path(), 11);
        g.scene.settings().SetInt("IntroRules", 1);
        ASSERT_TRUE(g.RunUntil([&] { return g.engine->game_started && g.Idle(); }));
        g.social->internet_verified = true;
        test::SocialSession session;
        session.Set(g.scene, true);
        std::vector<std::pair<int32_t, int32_t>> row = {{1, 1}, {2, 2}, {3, 3}, {4, 4}};
        row.resize(tc.piles);
        g.Lay(row);
        g.engine->already_changed = tc.changed;
        g.engine->HandleResults();
        // The server takes the save at once, so the finish does not wait for it.
        g.engine->server_save_success = tc.grade != 0;

        EXPECT_EQ(g.engine->last_trophy_earned, tc.grade);
        if (tc.counter != nullptr) {
            EXPECT_EQ(g.gc->*tc.counter, 1);
            EXPECT_EQ(g.gc->*tc.other, 1);
        }
        EXPECT_EQ(g.gc->GetTotalTrophies(), tc.grade != 0 ? 1 : 0);
        EXPECT_EQ(g.scene.settings().GetInt("FirstMedal"), tc.grade);
        EXPECT_EQ(g.SavedGrades(),
                  tc.grade != 0 ? std::vector<int32_t>{tc.grade} : std::vector<int32_t>{});
        EXPECT_EQ(g.web->save_id.size(), tc.grade != 0 ? 5u : 0u);
        EXPECT_EQ(g.engine->popup_diamond, tc.grade == 1);
        EXPECT_EQ(g.gc->games_played, 1);
        EXPECT_EQ(g.gc->games_played_other, 1);
        EXPECT_EQ(g.gc->games_played_current, 1);
        EXPECT_EQ(g.gc->advert_counter, 1);
        EXPECT_FALSE(g.engine->game_started);
        EXPECT_TRUE(g.engine->already_changed_and_finished);
        EXPECT_FALSE(g.gc->move_timer_on);
        // Up to three piles play the finish of their grade: its award sound, its trophy.
        // The game server's save reply, which the finish waits for once logged in.
        g.engine->server_save_success = true;
        if (tc.piles <= 3) {
            EXPECT_TRUE(g.FinishPlayed(0));
        } else {
            g.Run(4);
        }
        EXPECT_EQ(g.awards,
                  tc.piles <= 3 ? std::vector<int32_t>{tc.grade} : std::vector<int32_t>{});
        EXPECT_EQ(g.Deliveries(), tc.piles <= 3 ? 1 : 0);
    }
}

TEST_F(ResultsTest, OfflineOrLoggedOutNothingIsSentButTheResultIsKept) {
    GameFlowScene& g = Launch();
    ASSERT_TRUE(g.StartFirstGame());
    g.social->internet_verified = true;  // online, but not logged in
    g.Lay({{1, 1}});
    g.engine->HandleResults();
    EXPECT_TRUE(g.SavedGrades().empty());
    EXPECT_EQ(g.gc->trophies_diamond_other, 1);
    EXPECT_EQ(g.gc->games_played_current, 0);
    // The finish does not wait for a save and leads to the next game.
    ASSERT_TRUE(g.RunUntil([&] { return g.engine->game_started && g.Idle(); }, 20));
    EXPECT_NE(g.mainWindow->current_window, 11);  // no "no internet" popup
}

TEST_F(ResultsTest, TheFinishWaitsForTheServerOnlyForALoggedInPlayerAndAlwaysGoesOn) {
    struct Case {
        const char* name;
        bool loggedIn;
        bool failedBefore;  // the last save request had already failed
        bool popup;         // the "no internet" popup came up
        const char* logLine;
    };
    const Case cases[] = {
        {"logged out", false, false, false, ""},
        {"logged in, the save taken", true, false, true, "SaveSuccess"},
        {"logged in, the save failed before", true, true, true, "ServerSaveError"},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        GameFlowScene& g = Launch();
        ASSERT_TRUE(g.StartFirstGame());
        g.social->internet_verified = true;
        g.social->first_login_success = true;
        test::SocialSession session;
        session.Set(g.scene, tc.loggedIn);
        g.engine->server_save_error = tc.failedBefore;
        g.Lay({{1, 1}, {2, 2}});
        g.engine->HandleResults();
        bool popup = false;
        const bool next = g.RunUntil(
            [&] {
                popup = popup || g.mainWindow->current_window == 11;
                // The game server takes the save once the finish waits for it.
                if (popup && !tc.failedBefore) g.engine->server_save_success = true;
                return g.engine->game_started && g.Idle();
            },
            20);
        EXPECT_TRUE(next);
        EXPECT_EQ(popup, tc.popup);
        if (*tc.logLine != '\0') {
            EXPECT_TRUE(log.Contains(tc.logLine));
        }
        EXPECT_FALSE(g.engine->waiting_internet_window);
        // The first row's slots came back for the new game.
        for (const CardRef& pile : g.engine->cardsList) {
            ASSERT_NE(pile->mouseDetect, nullptr);
            EXPECT_TRUE(pile->mouseDetect->object().activeInHierarchy());
        }
    }
}

struct MinorCase {
    size_t piles;
    bool changed;
    int32_t GameControl::*counter;
    int32_t before;
    int32_t popup;
    int32_t share;
};

TEST_F(ResultsTest, EveryFifthGoldTenthSilverAndTwentiethBronzeIsAnnounced) {
    const MinorCase cases[] = {
        {1, true, &GameControl::trophies_gold, 4, 1, 2},
        {1, true, &GameControl::trophies_gold, 9, 1, 2},
        {1, true, &GameControl::trophies_gold, 14, 1, 2},
        {1, true, &GameControl::trophies_gold, 5, 0, 0},
        {2, false, &GameControl::trophies_silver, 9, 2, 3},
        {2, false, &GameControl::trophies_silver, 4, 0, 0},
        {3, false, &GameControl::trophies_bronze, 19, 3, 4},
        {3, false, &GameControl::trophies_bronze, 9, 0, 0},
        {1, false, &GameControl::trophies_diamond, 4, 0, 0},
    };
    for (const MinorCase& tc : cases) {
        SCOPED_TRACE(tc.before);
        GameFlowScene& g = Launch();
        ASSERT_TRUE(g.StartFirstGame());
        g.gc->*tc.counter = tc.before;
        std::vector<std::pair<int32_t, int32_t>> row = {{1, 1}, {2, 2}, {3, 3}};
        row.resize(tc.piles);
        g.Lay(row);
        g.engine->already_changed = tc.changed;
        g.engine->popup_minor_trophy = 0;
        g.engine->share_type = 0;
        g.engine->HandleResults();
        EXPECT_EQ(g.engine->popup_minor_trophy, tc.popup);
        EXPECT_EQ(g.engine->share_type, tc.share);
        // Not the player's first trophy: "FirstMedal" stays unset.
        EXPECT_EQ(g.scene.settings().GetInt("FirstMedal"), 0);
    }
}

TEST_F(ResultsTest, ThePracticeStringListsThePilesLeftToRight) {
    GameFlowScene& g = Launch();
    ASSERT_TRUE(g.StartFirstGame());
    g.Lay({{5, 2}, {12, 2}, {1, 4}});
    g.engine->BuildPracticeString();
    EXPECT_EQ(g.engine->suitChangePracticeString, "5-2,12-2,1-4|");
    EXPECT_TRUE(g.engine->practiceStringBuilt);
    g.engine->cardsList.clear();
    g.engine->BuildPracticeString();
    EXPECT_EQ(g.engine->suitChangePracticeString, "|");
    g.social->internet_verified = true;
    g.engine->ButtonSavePracticeString(3);
    EXPECT_EQ(g.engine->practice_string_difficulty, 3);
    EXPECT_EQ(g.Sent("save_practice").size(), 1u);
}

TEST_F(ResultsTest, TheDevelopersSwitchShowsTheMenusPracticeStringButtons) {
    for (bool developer : {false, true}) {
        SCOPED_TRACE(developer);
        game.reset();
        game = std::make_unique<GameFlowScene>(folder.path(), 7, std::vector<std::string>{},
                                               nullptr, false, developer);
        GameFlowScene& g = *game;
        ASSERT_TRUE(g.StartFirstGame());
        g.social->internet_verified = true;
        auto developerButton = [&] {
            SceneObject* row = g.mainWindow->subWindows.at(6)->FindChild("DeveloperControls");
            return row != nullptr ? row->FindChild("ButtonPracticeHard") : nullptr;
        };
        if (developer) {
            // Before the game was stuck there is no practice string of this game to send.
            g.Tap(g.header->buttonMenu->object());
            g.Run(0.6f);
            ASSERT_NE(developerButton(), nullptr);
            g.Tap(*developerButton());
            EXPECT_TRUE(g.Sent("save_practice").empty());
            EXPECT_TRUE(log.Contains("No practice string"));
            ASSERT_TRUE(g.CloseWindow());
        }
        // Stuck: the practice string is built; then the menu's developer button sends it.
        g.Lay({{2, 1}, {5, 2}, {9, 3}});
        g.engine->StartRoutine(g.engine->DrawCard());
        ASSERT_TRUE(g.WaitIdle());
        ASSERT_TRUE(g.CloseWindow());  // the first game's page on the suit change
        g.Tap(g.header->buttonMenu->object());
        g.Run(0.6f);
        ASSERT_EQ(g.mainWindow->current_window, 7);
        SceneObject* hard = developerButton();
        ASSERT_NE(hard, nullptr);
        EXPECT_EQ(hard->activeInHierarchy(), developer);
        if (developer) g.Tap(*hard);
        const std::vector<HttpRequest> sent = g.Sent("save_practice");
        ASSERT_EQ(sent.size(), developer ? 1u : 0u);
        if (developer) {
            std::string practice, difficulty;
            for (const HttpField& f : sent[0].form) {
                if (f.name == "practice_string") practice = f.value;
                if (f.name == "difficulty") difficulty = f.value;
            }
            EXPECT_EQ(practice, "2-1,5-2,9-3|");
            EXPECT_EQ(difficulty, "3");
        }
    }
}

struct FailCase {
    const char* name;
    size_t pile;
    int32_t suit;
    bool topChanged;
    int32_t suits;
    int32_t page;
};

TEST_F(ResultsTest, AFailedGameAfterTheSuitChangeSaysWhyByItsTopRowAndSuits) {
    // A stuck row of five; each change opens moves that leave four piles.
    const FailCase cases[] = {
        {"top row untouched", 3, 2, false, 4, 11},
        {"four suits left", 1, 2, true, 4, 9},
        {"three suits left", 4, 1, true, 3, 6},
    };
    for (const FailCase& tc : cases) {
        SCOPED_TRACE(tc.name);
        GameFlowScene& g = Launch();
        ASSERT_TRUE(g.StartFirstGame());
        const int32_t played = g.gc->games_played;  // the save file outlives each case
        g.Lay({{6, 3}, {4, 1}, {11, 4}, {12, 1}, {8, 2}});
        g.engine->StartRoutine(g.engine->DrawCard());  // finds the game stuck
        ASSERT_TRUE(g.WaitIdle());
        ASSERT_TRUE(g.engine->game_started);
        // Taking the suit change ends the stuck game's arrow at its button.
        g.arrow->arrow_animation = false;
        ASSERT_TRUE(g.RunUntil([&] { return !g.arrow->arrow_is_active; }, 2));
        g.ChangeSuit(tc.pile, tc.suit);
        while (g.engine->game_started) {
            ASSERT_TRUE(g.MoveFirst());
            ASSERT_TRUE(g.RunUntil([&] { return g.Idle() || !g.engine->game_started; }));
        }
        EXPECT_EQ(g.engine->cardsList.size(), 4u);
        EXPECT_EQ(g.engine->TopRowChangedSinceSuitChange(), tc.topChanged);
        EXPECT_EQ(g.engine->CountSuitsInRow(), tc.suits);
        EXPECT_EQ(g.PageShown(), tc.page);
        EXPECT_EQ(g.engine->last_trophy_earned, 0);
        EXPECT_TRUE(g.ArrowAbove(&g.header->iconPlay->object(), 10));
        g.Run(4);
        EXPECT_TRUE(g.awards.empty());  // no finish
        EXPECT_EQ(g.trophyAppearances, 0);
        EXPECT_EQ(g.gc->games_played, played + 1);
    }
}

// The OK of the help page shown: the page's own, or the left one of the tip pair.
void TapPageOk(GameFlowScene& g) {
    const bool pair = g.mainWindow->buttonOkTips->activeInHierarchy();
    g.Tap(pair ? *g.mainWindow->buttonOkTips->FindChild("ButtonTipsOk")
               : g.mainWindow->buttonOkHelp->object());
}

// Closes the pages shown, one OK after another; false when a window stays.
bool ClosePages(GameFlowScene& g) {
    for (int i = 0; i < 6 && g.mainWindow->window_is_active; ++i) {
        TapPageOk(g);
        g.Run(0.7f);
    }
    return g.mainWindow->window_closed;
}

// The suit change as the player makes it: the header's button, the pile's slot, the
// suit's button in the suit window; true once the board shows the change.
bool ChangeSuitByHand(GameFlowScene& g, size_t pile, int32_t suit) {
    WindowSuit* window = g.scene.FindComponent<WindowSuit>(true);
    g.Tap(g.header->buttonSuitChange->object());
    if (!g.engine->changing_suit) return false;
    g.Tap(g.engine->cardsList.at(pile)->mouseDetect->object());
    if (!g.RunUntil([&] { return window->viewing_card; }, 2)) return false;
    g.Tap(window->buttonSuit.at(static_cast<size_t>(suit - 1))->object());
    return g.RunUntil([&] { return !g.engine->changing_suit && g.Idle(); }, 4);
}

// A stuck row of five lost through the player's controls: the first game's page on the
// suit change closed, the change made with the header's button, the moves dragged; true
// once page 11, which says why the game was lost, shows.
bool LoseAStuckGameToPage11(GameFlowScene& g) {
    g.Lay({{6, 3}, {4, 1}, {11, 4}, {12, 1}, {8, 2}});
    g.engine->StartRoutine(g.engine->DrawCard());  // finds the game stuck
    if (!g.WaitIdle()) return false;
    // The first game's page on the suit change comes first.
    if (!g.RunUntil([&] { return g.PageShown() == 18; }, 2) || !ClosePages(g)) return false;
    if (!ChangeSuitByHand(g, 3, 2)) return false;
    while (g.engine->game_started) {
        if (g.engine->cardsCanMoveList.empty()) return false;
        const CardRef& mover = g.engine->cardsCanMoveList.front();
        g.Drag(static_cast<size_t>(mover->position),
               static_cast<size_t>(mover->legalTargets.front()->position));
        if (!g.RunUntil([&] { return g.Idle() || !g.engine->game_started; })) return false;
    }
    return g.RunUntil([&] { return g.PageShown() == 11; }, 2);
}

TEST_F(ResultsTest, AFailedGameClosedWithItsPageAndThenTheMenusNewGameCountsOneGame) {
    GameFlowScene& g = Launch();
    ASSERT_TRUE(g.StartFirstGame());
    const int32_t played = g.gc->games_played;
    const int32_t adverts = g.gc->advert_counter;
    ASSERT_TRUE(LoseAStuckGameToPage11(g));
    ASSERT_TRUE(ClosePages(g));

    ASSERT_TRUE(g.TapMenuNewGame());
    // The menu goes and the next game is dealt; the ended game is not graded again.
    ASSERT_TRUE(g.RunUntil([&] { return g.engine->game_started && g.Idle(); }, 20));
    EXPECT_FALSE(g.mainWindow->window_is_active);
    EXPECT_EQ(g.gc->games_played, played + 1);
    EXPECT_EQ(g.gc->advert_counter, adverts + 1);
    EXPECT_EQ(g.Played("m_Fail"), 1);
    EXPECT_EQ(g.engine->gamesFinishedCount, 1);
    EXPECT_EQ(g.engine->cardsList.size() + g.engine->deckList.size(), 52u);
    EXPECT_FALSE(g.engine->already_changed);
}

TEST_F(ResultsTest, ATipChainReadToItsEndLeavesTheNextLostGamesPageAsAtTheEndOfAGame) {
    struct Case {
        const char* name;
        const char* menuButton;  // of the tips menu
        std::vector<int32_t> chain;
    };
    const Case cases[] = {
        {"general tips", "ButtonGeneralTips", {21, 22, 23}},
        {"suit change tips", "ButtonSuitChangeTips", {11, 29, 19, 47, 48, 49}},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        GameFlowScene& g = LaunchNewPlayer();
        ASSERT_TRUE(g.StartFirstGame());
        MainWindow& w = *g.mainWindow;
        // The menu's Tips, then the chain read with Next Tip to its last page, whose OK
        // goes back to the tips menu; the close button ends it.
        g.Tap(g.header->buttonMenu->object());
        g.Run(0.7f);
        g.Tap(*w.subWindows.at(6)->FindChild("ButtonTips"));
        g.Run(0.7f);
        ASSERT_EQ(w.current_window, 12);
        g.Tap(*w.subWindows.at(11)->FindChild(tc.menuButton));
        g.Run(0.7f);
        std::vector<int32_t> read{g.PageShown()};
        while (w.buttonOkTips->activeInHierarchy() && read.size() < 8) {
            EXPECT_EQ(w.textButtonTipsNext->text, "Next Tip");
            g.Tap(*w.buttonOkTips->FindChild("ButtonTipsNext"));
            g.Run(0.7f);
            read.push_back(g.PageShown());
        }
        ASSERT_EQ(read, tc.chain);
        TapPageOk(g);
        g.Run(0.7f);
        ASSERT_EQ(w.current_window, 12);
        g.Tap(w.buttonClose->object());
        g.Run(0.7f);
        ASSERT_TRUE(w.window_closed);

        // A lost game: its page reads as at the end of any game.
        ASSERT_TRUE(LoseAStuckGameToPage11(g));
        EXPECT_EQ(w.textButtonTipsOk->text, "OK");
        EXPECT_EQ(w.textButtonTipsNext->text, "More Tips");
    }
}

TEST_F(ResultsTest, DuringTheFinishNothingThatOpensAWindowIsPressable) {
    GameFlowScene& g = Launch();
    ASSERT_TRUE(g.StartFirstGame());
    const int32_t played = g.gc->games_played;
    // A stuck game of two piles, restarted: graded silver, and its finish plays.
    g.Lay({{5, 1}, {9, 2}});
    g.header->UpdateIconPlay();
    ASSERT_TRUE(g.TapNewGame());
    ASSERT_TRUE(g.RunUntil([&] { return g.engine->last_trophy_earned == 3; }, 2));
    g.Run(0.3f);
    ASSERT_EQ(g.Deliveries(), 0);  // the finish runs
    // The header's rating, its menu, the replay icon and the suit-change button.
    g.Tap(g.header->ratingText->object());
    g.Tap(g.header->buttonMenu->object());
    g.Tap(g.header->iconPlay->object());
    g.Tap(g.header->buttonSuitChange->object());
    g.Run(0.6f);
    EXPECT_FALSE(g.mainWindow->window_is_active);
    ASSERT_TRUE(g.FinishPlayed(0));
    ASSERT_TRUE(g.RunUntil([&] { return g.engine->game_started && g.Idle(); }, 20));
    g.Run(1);
    EXPECT_EQ(g.gc->trophies_silver, 1);
    EXPECT_EQ(g.gc->games_played, played + 1);
    EXPECT_EQ(g.Deliveries(), 1);
    EXPECT_EQ(g.awards, std::vector<int32_t>{3});
}

TEST_F(ResultsTest, AWindowThatMovesInDuringTheDealDoesNotGiveTheBoardBack) {
    GameFlowScene& g = Launch();
    ASSERT_TRUE(g.StartFirstGame());
    // Five cards to deal that make no move (dealt from the deck's end).
    g.Lay({{2, 1}}, {{4, 4}, {7, 1}, {12, 2}, {9, 3}, {5, 2}});
    g.engine->StartRoutine(g.engine->DrawCard());
    g.Run(0.1f);
    // The header's rating opens the offline page while the cards fly; its OK closes it.
    g.Tap(g.header->ratingText->object());
    ASSERT_TRUE(g.RunUntil(
        [&] {
            return g.PageShown() == 30 && !g.mainWindow->window_closed &&
                   !g.mainWindow->m_Window1->isMoving();
        },
        2));
    ASSERT_TRUE(g.engine->dealing);
    EXPECT_FALSE(g.engine->can_click);
    TapPageOk(g);
    ASSERT_TRUE(g.RunUntil([&] { return g.mainWindow->window_closed; }, 2));
    ASSERT_TRUE(g.engine->dealing);
    EXPECT_FALSE(g.engine->can_click);
    // The menu does not open over the deal.
    g.Tap(g.header->buttonMenu->object());
    g.Run(0.4f);
    ASSERT_TRUE(g.engine->dealing);
    EXPECT_FALSE(g.mainWindow->window_is_active);
    // The deal ends and gives the board back itself.
    ASSERT_TRUE(g.RunUntil([&] { return !g.engine->dealing; }, 10));
    EXPECT_TRUE(g.engine->can_click);
    EXPECT_TRUE(g.engine->deckList.empty());
}

TEST_F(ResultsTest, CountersFromTheSaveFileCountOnWithoutOverflowing) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    {
        // A save file written by another hand, every counter at the largest int.
        GameFlowScene& g = Launch();
        g.Frame();
        for (int32_t GameControl::*c :
             {&GameControl::trophies_diamond, &GameControl::trophies_diamond_other,
              &GameControl::games_played, &GameControl::games_played_other,
              &GameControl::advert_counter}) {
            g.gc->*c = kMax;
        }
        g.gc->Save(false);
    }
    GameFlowScene& g = Launch();
    ASSERT_TRUE(g.StartFirstGame());
    ASSERT_EQ(g.gc->games_played, kMax);
    g.Lay({{5, 1}, {9, 1}});
    g.Drag(1, 0);  // one pile left: a diamond
    ASSERT_TRUE(g.FinishPlayed(0));
    constexpr int32_t kWrapped = std::numeric_limits<int32_t>::min();
    EXPECT_EQ(g.gc->trophies_diamond, kWrapped);
    EXPECT_EQ(g.gc->trophies_diamond_other, kWrapped);
    EXPECT_EQ(g.gc->games_played, kWrapped);
    EXPECT_EQ(g.gc->games_played_other, kWrapped);
    EXPECT_EQ(g.gc->advert_counter, kWrapped);
}

// Plays the running game to its end: the first legal move each turn and, when stuck,
// the first suit change that opens a move.
bool PlayToTheEnd(GameFlowScene& g) {
    Engine& e = *g.engine;
    while (e.game_started) {
        if (!g.WaitIdle()) return false;
        if (!e.game_started) break;
        if (g.MoveFirst()) continue;
        bool changed = false;
        for (size_t p = 0; p < e.cardsList.size() && !changed; ++p) {
            for (int32_t s = 1; s <= 4 && !changed; ++s) {
                if (s != e.cardsList[p]->suit && e.HasPossibleMoves(*e.cardsList[p], s)) {
                    g.ChangeSuit(p, s);
                    changed = true;
                }
            }
        }
        if (!changed) return false;
    }
    return true;
}

struct FullGameCase {
    uint64_t seed;
    int32_t grade;
};

TEST_F(ResultsTest, WholeGamesFromTheDealToTheResultInTheSaveFile) {
    // Seeded deals with their outcome under the play above.
    // No diamond came up in the first 700 deals; the grade table above covers it.
    const FullGameCase cases[] = {{1, 0}, {18, 2}, {14, 3}, {4, 4}};
    for (const FullGameCase& tc : cases) {
        SCOPED_TRACE(tc.seed);
        testing::TempFolder fresh;
        {
            GameFlowScene g(fresh.path(), tc.seed);
            ASSERT_TRUE(g.StartFirstGame());
            ASSERT_TRUE(PlayToTheEnd(g));
            EXPECT_EQ(g.engine->last_trophy_earned, tc.grade);
            EXPECT_TRUE(g.engine->deckList.empty());
        }
        // A new run reads the result back from the save file.
        GameFlowScene again(fresh.path(), 99);
        again.Frame();
        EXPECT_EQ(again.gc->games_played, 1);
        EXPECT_EQ(again.gc->games_played_other, 1);
        EXPECT_EQ(again.gc->advert_counter, 1);
        EXPECT_EQ(again.gc->GetTotalTrophies(), tc.grade != 0 ? 1 : 0);
        const int32_t counts[] = {0, again.gc->trophies_diamond, again.gc->trophies_gold,
                                  again.gc->trophies_silver, again.gc->trophies_bronze};
        if (tc.grade != 0) {
            EXPECT_EQ(counts[tc.grade], 1);
        }
        EXPECT_EQ(again.gc->suit_change_count, tc.grade == 1 ? 5 : 4);
    }
}

}  // namespace
}  // namespace tw
