/*
 * Checks the windows that tell the player of a reward: combos, medals, diamonds, new friends and
 * the end of a season. The tests on the ranking scene set counts by hand, call the window's
 * methods and read its texts; those on the game flow launch the program, lay out cards and play to
 * the reward. A popup either opens at once, seen in the current window number, or has its page
 * number put in the pending list to be shown later. Texts are filled in when a page is queued, so
 * they can be read before it is on screen.
 */
#include <gtest/gtest.h>

#include "../game/game_flow_scene.h"
#include "game/engine.h"
#include "platform/ui/image.h"
#include "ranking_scene.h"

namespace tw {
namespace {

using RewardPopupsTest = RankingScene;

TEST_F(RewardPopupsTest, ComboRewardGrowsWithTheRun) {
    struct Case {
        int32_t run, multiplier, reward;
        const char* amount;
    };
    // A run of 14 earns 1, 17 earns 2 and 20 earns 3, and the multiplier scales that. A run of 25
    // with multiplier 2 gives 6, so the base stays at 3 beyond 20.
    const Case cases[] = {{14, 1, 1, "a suit change"},  {17, 1, 2, "2 suit changes"},
                          {20, 1, 3, "3 suit changes"}, {14, 2, 2, "2 suit changes"},
                          {17, 2, 4, "4 suit changes"}, {25, 2, 6, "6 suit changes"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        // The routine takes no arguments: it reads the multiplier from the player and the run from
        // the engine, so both are set before it starts.
        player->combo_reward = c.multiplier;
        engine->combo_count = c.run;
        const int32_t before = player->suit_change_count;
        RoutineRef popup = window->StartRoutine(window->PopupComboWindow());
        Seconds(1.5f);
        EXPECT_EQ(window->current_window, 6);
        // The reward is granted by the time the window is up, before OK is tapped.
        EXPECT_EQ(player->suit_change_count, before + c.reward);
        EXPECT_EQ(window->comboWindowText->text, std::string("You just earned ") + c.amount +
                                                     " for completing " + std::to_string(c.run) +
                                                     " moves in a row!");
        EXPECT_EQ(window->comboWindowSuitChangeText->text, "+" + std::to_string(c.reward));
        EXPECT_FALSE(popup.done());  // it ends only once the window has closed
        Tap(CentreOf(SubWindow(6), "ButtonOk"));
        Seconds(1.5f);
        EXPECT_TRUE(popup.done());
    }
}

TEST_F(RewardPopupsTest, MinorTrophyNamesTheCountWithItsOrdinal) {
    // The popup reads the count as it stands and adds nothing, so the new medal has to be counted
    // before the call: 3 gives 3rd.
    player->trophies_gold = 3;
    window->PopupMinorTrophy(1);
    Seconds(1.5f);
    EXPECT_EQ(window->current_window, 5);
    EXPECT_EQ(window->minorTrophyText->text, "You just earned your 3rd Gold Medal! ");
    EXPECT_EQ(window->minorTrophyImage->sprite, Main_References::control->trophyGold);
}

TEST_F(RewardPopupsTest, NewFriendsMessageCountsEveryNewFriend) {
    struct Case {
        std::vector<std::string> ids;
        std::vector<std::string> named;  // of the ids, those with a known name
        const char* message;
    };
    // The first friend with a known name is called by first name, and the others are only counted,
    // named or not: three ids with two names give Ann and 2 others. With no name known, the
    // message gives just the total.
    const Case cases[] = {
        {{"x1x"}, {"x1x"}, "Your friend Ann started playing Tarnwick!"},
        {{"x1x", "x2x"}, {"x1x", "x2x"}, "Ann and 1 other friend started playing Tarnwick!"},
        {{"x1x", "x2x", "x3x"},
         {"x1x", "x2x"},
         "Ann and 2 other friends started playing Tarnwick!"},
        {{"x1x", "x2x", "x3x", "x4x"},
         {"x1x", "x2x", "x3x", "x4x"},
         "Ann and 3 other friends started playing Tarnwick!"},
        {{"x9x"}, {}, "You have 1 new friend playing Tarnwick!"},
        {{"x8x", "x9x"}, {}, "You have 2 new friends playing Tarnwick!"},
    };
    player->gameData.suit_change_friend_invite = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Names left from the case before would turn the nameless cases into named ones.
        social->friendNamesDict.clear();
        const char* names[] = {"Ann Lee", "Bo", "Cy", "Di"};
        for (size_t i = 0; i < c.named.size(); ++i) social->friendNamesDict[c.named[i]] = names[i];
        // Emptied so that the count of page 36 below covers this case alone.
        window->pending_popup_window.clear();
        // The friends arrive in two replies, the second before the page shows.
        player->newFriendsList = {c.ids.front()};
        window->InvokeNewFriendsWindow(1);
        player->newFriendsList = c.ids;
        // The second call passes only the friends added since the first, which is 0 for a single
        // id. The page has to sum both calls: three ids give 1 + 2 friends and a bonus of 30.
        const int32_t rest = static_cast<int32_t>(c.ids.size()) - 1;
        window->InvokeNewFriendsWindow(rest);
        const int32_t bonus = static_cast<int32_t>(c.ids.size()) * 10;
        EXPECT_EQ(window->textNewFriends->text, std::string(c.message) + " You just earned " +
                                                    std::to_string(bonus) + " free suit changes!");
        EXPECT_EQ(window->textNewFriendsBonusCount->text, "+" + std::to_string(bonus));
        EXPECT_EQ(player->new_friend_id, c.ids.front());
        // Two calls before the page is shown still queue it only once.
        EXPECT_EQ(std::count(window->pending_popup_window.begin(),
                             window->pending_popup_window.end(), 36),
                  1);
    }
}

TEST_F(RewardPopupsTest, NewFriendsShowOnlyWhatTheirReplyGranted) {
    player->gameData.suit_change_friend_invite = 10;
    // Names are keyed by the bare id, while a reply wraps each id in x: x11xx22x carries 11 and
    // 22.
    social->friendNamesDict = {{"11", "Ann Lee"}, {"22", "Bo"}, {"33", "Cy Moss"}};
    const int32_t before = player->suit_change_count;
    // Two friends in one reply; the page shows, and its OK closes it.
    social->HandleUpdateFriendCountServer("x11xx22x");
    // The reply has only queued the page; this call brings it up.
    window->CheckForExtraPopupWindows();
    Seconds(1.2f);
    ASSERT_EQ(window->current_help_window, 36);
    EXPECT_EQ(window->textNewFriendsBonusCount->text, "+20");
    Tap(CentreOf(SubWindow(9), "ButtonOkHelp"));
    Seconds(1.2f);
    ASSERT_FALSE(window->window_is_active);
    // A later reply names one more: its page tells of that one, while the list still
    // holds the two paid for already.
    social->HandleUpdateFriendCountServer("x33x");
    // Both replies are paid as they arrive, 20 and then 10, although the second page has not been
    // opened.
    EXPECT_EQ(player->suit_change_count, before + 30);
    // Once the page has been shown and closed its sum starts afresh, unlike two replies that
    // arrive before it shows.
    EXPECT_EQ(window->textNewFriendsBonusCount->text, "+10");
    EXPECT_EQ(window->textNewFriends->text,
              "Your friend Cy started playing Tarnwick! You just earned 10 free suit changes!");
    EXPECT_EQ(player->new_friend_id, "33");
}

using RewardOkTest = GameFlowTest;

TEST_F(RewardOkTest, TheOkOfTheRewardPopupsClosesAsOkDoesWithoutTheFailSound) {
    GameFlowScene& g = Launch();
    ASSERT_TRUE(g.StartFirstGame());
    struct Case {
        // The combo popup is a routine that has to be started, the other two are plain calls; a
        // function object lets one loop open all three.
        const char* what;
        int32_t subWindow;
        std::function<void()> open;  // as the engine opens it
    };
    MainWindow& w = *g.mainWindow;
    const Case cases[] = {
        {"diamond", 4, [&] { w.PopupDiamondTrophy(); }},
        {"minor trophy", 5, [&] { w.PopupMinorTrophy(1); }},
        {"combo", 6, [&] { w.StartRoutine(w.PopupComboWindow()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.open();
        ASSERT_TRUE(g.RunUntil([&] { return w.current_window == c.subWindow && g.Idle(); }, 2));
        // Counted after the popup has opened, so only sounds caused by the OK make a difference.
        const int32_t fails = g.Played("m_MoveFail");
        const int32_t outs = g.Played("m_DefaultWindowOut");
        // Sub-windows are numbered from 1 but stored from 0.
        g.Tap(*w.subWindows.at(static_cast<size_t>(c.subWindow - 1))->FindChild("ButtonOk"));
        ASSERT_TRUE(g.RunUntil([&] { return w.window_closed; }, 2));
        EXPECT_EQ(g.Played("m_MoveFail"), fails);
        EXPECT_GT(g.Played("m_DefaultWindowOut"), outs);
    }
}

using FinishPagesTest = GameFlowTest;

// Drags pile 1 onto pile 0 until one pile is left, as the player plays a row of one suit.
bool PlayDownToOnePile(GameFlowScene& g) {
    // Each drag removes one pile, so n piles take n - 1 drags. The loop also ends if the game
    // stops early.
    while (g.engine->cardsList.size() > 1 && g.engine->game_started) {
        if (!g.WaitIdle()) return false;
        g.Drag(1, 0);
        // A reward window can open instead of the game coming to rest, so either one ends the
        // wait.
        if (!g.RunUntil([&] { return g.Idle() || g.mainWindow->window_is_active; })) return false;
        // A run long enough for a reward opens its window: its OK closes it.
        if (g.mainWindow->current_window == 6) {
            // The pauses let the window finish opening before the tap, and closing before the next
            // drag.
            g.Run(0.7f);
            g.Tap(*g.mainWindow->subWindows.at(5)->FindChild("ButtonOk"));
            g.Run(0.7f);
        }
    }
    // The loop may have ended because the game stopped, so the pile count decides the result.
    return g.engine->cardsList.size() == 1;
}

TEST_F(FinishPagesTest, TheDiamondNoteHasItsOwnTitleWhateverWasShownBefore) {
    struct Case {
        const char* name;
        int32_t piles;  // hearts from the ace up
        int32_t combos;
    };
    // Two piles need one move and bring no combo. Eleven need ten moves, which bring the combo
    // window once, and its title is the one that must not linger.
    const Case cases[] = {{"a plain finish", 2, 0}, {"after a combo", 11, 1}};
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        GameFlowScene& g = LaunchNewPlayer();
        ASSERT_TRUE(g.StartFirstGame());
        g.gc->trophies_bronze = 1;  // not the first medal, whose page would come first
        std::vector<std::pair<int32_t, int32_t>> row;
        // Ranks rise from 1 in a single suit, so any neighbours can be joined: two piles are {1,
        // 1} and {2, 1}.
        for (int32_t r = 1; r <= tc.piles; ++r) row.push_back({r, 1});
        g.Lay(row);
        ASSERT_TRUE(PlayDownToOnePile(g));
        EXPECT_EQ(g.Played("m_ComboCountReached"), tc.combos);
        ASSERT_TRUE(g.FinishPlayed(0));
        EXPECT_EQ(g.engine->last_trophy_earned, 1);
        // The next game's first move brings the diamond's note.
        ASSERT_TRUE(g.RunUntil([&] { return g.PageShown() == 52; }, 30));
        // The title is read after the page has had time to open.
        g.Run(0.7f);
        EXPECT_EQ(g.mainWindow->bannerText->text, "Diamond Trophy");
    }
}

TEST_F(FinishPagesTest, TheFirstMedalsArrowGoesWithItsPage) {
    struct Case {
        const char* name;
        bool closeButton;  // else the OK of page 20 and of the trophy values after it
    };
    const Case cases[] = {{"its OK", false}, {"the close button", true}};
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        GameFlowScene& g = LaunchNewPlayer();
        ASSERT_TRUE(g.StartFirstGame());
        MainWindow& w = *g.mainWindow;
        // Two cards of the same suit, so one drag finishes the game with a single pile.
        g.Lay({{5, 1}, {9, 1}});
        ASSERT_TRUE(PlayDownToOnePile(g));  // the player's first medal, a diamond
        ASSERT_TRUE(g.FinishPlayed(0));
        // In the next game the page on the first medal comes with the arrow at the
        // header's season button.
        ASSERT_TRUE(g.RunUntil([&] { return g.PageShown() == 20; }, 30));
        g.Run(0.7f);
        ASSERT_TRUE(g.arrow->arrow_is_active);
        EXPECT_EQ(g.arrow->arrowTarget, &g.header->backgroundButtonCurrent->object());
        if (tc.closeButton) {
            // The close button ends the sequence at page 20, without the trophy values.
            g.Tap(w.buttonClose->object());
        } else {
            g.Tap(w.buttonOkHelp->object());
            // The OK of page 20 leads on to page 8 instead of closing, so a second OK is needed.
            // These are help page numbers, not sub-window numbers.
            ASSERT_TRUE(g.RunUntil([&] { return g.PageShown() == 8; }, 2));
            g.Run(0.7f);
            g.Tap(w.buttonOkHelp->object());
        }
        ASSERT_TRUE(g.RunUntil([&] { return w.window_closed; }, 2));
        // The stop is seen at the end of the bob under way.
        g.Run(1.0f);
        EXPECT_FALSE(g.arrow->arrow_is_active);
        // Closing the pages must leave the new game running.
        EXPECT_TRUE(g.engine->game_started);
    }
}

TEST_F(RewardPopupsTest, SeasonRollOverNeedsATrophyOfTheLastSeason) {
    auto trophy = std::make_shared<TrophyInfo>();
    trophy->type = 2;
    trophy->season = 3;
    trophy->rank = 50;
    trophy->total_players = 100;
    player->trophyList = {trophy};
    // The argument is the season now starting, and the trophy looked for belongs to the one
    // before. With only a season 3 trophy, 5 queues nothing and 4 queues page 46.
    window->WindowRolledOver(5);  // no trophy of season 4
    EXPECT_TRUE(window->pending_popup_window.empty());
    window->WindowRolledOver(4);
    ASSERT_EQ(window->pending_popup_window, std::vector<int32_t>{46});
    // The score comes from the trophy's own rank, 50 of 100, which gives 510, and not from the
    // player's current rank.
    EXPECT_EQ(window->textRolledOver46->text,
              "Season 3 has ended. A division trophy has been added to your public profile based "
              "on your global score of 510. You are now participating in Season 4!");
    EXPECT_EQ(window->imageRolledOver46->sprite, ranking->FetchRibbonSprite(510));
}

TEST_F(RewardPopupsTest, FirstMedalShowsItsPoints) {
    // Here 2 means gold, whereas the minor trophy popup takes 1 for gold; the two numberings must
    // not be mixed. The page is filled and queued, not opened.
    window->InvokeFirstMedalWindow(2);
    EXPECT_EQ(window->firstMedalImage->sprite, Main_References::control->trophyGold);
    EXPECT_EQ(window->textFirstMedalPoints20->text,
              "+" + std::to_string(player->gameData.rating_gold));
    EXPECT_EQ(window->pending_popup_window, std::vector<int32_t>{20});
}

}  // namespace
}  // namespace tw
