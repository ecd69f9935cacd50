#include <algorithm>
#include <string>
#include <vector>

#include "../support/social_session.h"
#include "game_flow_scene.h"
#include "platform/ads/local_advert_sdk.h"
#include "platform/anim/panel_animation_settings.h"
#include "platform/ui/slider.h"
#include "state/main_loading.h"

namespace tw {
namespace {

using GameStartTest = GameFlowTest;

TEST_F(GameStartTest, TheRulesPageHoldsTheVeryFirstDealUntilItCloses) {
    GameFlowScene& g = Launch();
    ASSERT_TRUE(g.RunUntil([&] { return g.engine->game_started; }));
    g.Run(10);
    EXPECT_EQ(g.PageShown(), 33);
    EXPECT_EQ(g.engine->deckList.size(), 52u);  // nothing dealt
    EXPECT_EQ(g.scene.settings().GetInt("IntroRules"), 1);
    ASSERT_TRUE(g.CloseWindow());  // the rules and the pages that follow them
    ASSERT_TRUE(g.WaitIdle());
    EXPECT_LT(g.engine->deckList.size(), 52u);
}

// Ends the running game by emptying the deck and waits for the next one to deal.
bool FinishAndStartNext(GameFlowScene& g) {
    g.engine->ButtonEndGameTest();
    if (!g.engine->game_started && g.engine->cardsList.size() > 3) g.engine->ButtonRestart();
    return g.RunUntil([&] { return g.engine->game_started && g.Idle(); });
}

TEST_F(GameStartTest, NoAdvertBeforeTheFirstTwoGamesOfARun) {
    GameFlowScene& g = Launch();
    g.gc->advert_counter = 50;  // far past the games-per-advert threshold
    g.ads->has_been_init = true;
    auto adverts = [&] {
        return std::ranges::count_if(
            log.lines(), [](const LogLine& l) { return l.text == "ShowAdvertNewGame"; });
    };
    ASSERT_TRUE(g.StartFirstGame());
    EXPECT_EQ(adverts(), 0);
    ASSERT_TRUE(FinishAndStartNext(g));  // the second game
    EXPECT_EQ(adverts(), 0);
    EXPECT_TRUE(g.engine->first_game_played);
    ASSERT_TRUE(FinishAndStartNext(g));  // the third
    EXPECT_EQ(adverts(), 1);
    EXPECT_TRUE(log.Contains("ShowAdvertNewGame"));
    g.ads->watched_rewarded_ad = true;  // a rewarded video in this game
    ASSERT_TRUE(FinishAndStartNext(g));
    EXPECT_EQ(adverts(), 1);
    EXPECT_FALSE(g.ads->watched_rewarded_ad);  // cleared for the new game
}

struct RestartCase {
    const char* name;
    std::vector<std::pair<int32_t, int32_t>> row;
    std::vector<std::pair<int32_t, int32_t>> deck;
    int32_t gamesPlayed;
    int32_t grade;
    std::vector<int32_t> finishes;
};

TEST_F(GameStartTest, RestartFromTheButtonAbandonsAGameWithCardsLeftAndGradesAStuckOne) {
    const RestartCase cases[] = {
        {"cards left", {{5, 1}, {9, 2}}, {{1, 3}}, 0, 0, {}},
        {"stuck, 2 piles", {{5, 1}, {9, 2}}, {}, 1, 3, {3}},
        {"stuck, 5 piles", {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 1}}, {}, 1, 0, {}},
    };
    for (const RestartCase& tc : cases) {
        SCOPED_TRACE(tc.name);
        GameFlowScene& g = Launch();
        ASSERT_TRUE(g.StartFirstGame());
        g.Lay(tc.row, tc.deck);
        g.header->UpdateIconPlay();  // as the deal loop does, once the deck is out
        // Each case's run reads the save file the one before wrote.
        const int32_t saves = g.gc->saves;
        const int32_t adverts = g.gc->advert_counter;
        const int32_t played = g.gc->games_played;
        // The player's way: the menu's "New Game", or the replay icon and "New Game" on
        // the question it asks once the deck is out.
        ASSERT_TRUE(g.TapNewGame());
        ASSERT_TRUE(g.RunUntil([&] { return g.gc->saves > saves; }, 2));
        EXPECT_TRUE(g.mainWindow->window_closed);  // the new game waited for the close
        EXPECT_EQ(g.gc->advert_counter, adverts + 1);
        EXPECT_EQ(g.gc->saves, saves + 1);
        EXPECT_EQ(g.gc->games_played, played + tc.gamesPlayed);
        EXPECT_EQ(g.engine->last_trophy_earned, tc.grade);
        EXPECT_EQ(g.engine->gamesFinishedCount, tc.gamesPlayed);
        // Either way a new game follows, after the finish of a graded one.
        ASSERT_TRUE(g.RunUntil([&] { return g.engine->game_started && g.Idle(); }));
        EXPECT_EQ(g.awards, tc.finishes);
        EXPECT_EQ(g.Deliveries(), static_cast<int32_t>(tc.finishes.size()));
        EXPECT_EQ(g.engine->cardsList.size() + g.engine->deckList.size(), 52u);
    }
}

TEST_F(GameStartTest, NewGameAsksForADueAdvertInsteadOfRestarting) {
    GameFlowScene& g = Launch();
    ASSERT_TRUE(g.StartFirstGame());
    g.Lay({{5, 1}, {9, 2}}, {{1, 3}});
    // The advertising stand-in with a game id, its video ready.
    LocalAdvertSdk& adverts = *g.scene.FindComponent<LocalAdvertSdk>(true);
    adverts.gameId = "game-7";
    adverts.Initialize("game-7", true);
    g.Run(static_cast<float>(LocalAdvertSdk::kReadySeconds) + 0.1f);
    g.ads->has_been_init = true;
    g.gc->advert_counter = g.gc->gameData.games_per_ad;
    g.engine->first_game_played = true;
    g.ads->new_game_clicked_ad = false;
    log.Clear();
    ASSERT_TRUE(g.TapNewGame());  // the menu's and page 32's, cards being left
    g.Run(0.6f);
    EXPECT_EQ(adverts.shows, 1);
    EXPECT_TRUE(adverts.showing());
    EXPECT_TRUE(g.ads->new_game_clicked_ad);
    EXPECT_FALSE(log.Contains("ShowAdvertNewGame"));  // not the engine's own advert
    EXPECT_FALSE(g.mainWindow->game_restart_pending);
    EXPECT_EQ(g.PageShown(), 32);  // the advert plays over the question
    EXPECT_TRUE(g.engine->game_started);

    // The advert ends: the advert control reset the counter when it showed it and calls
    // the button again, which now starts the new game.
    EXPECT_EQ(g.gc->advert_counter, 0);
    adverts.Answer(AdvertResult::Finished);
    ASSERT_TRUE(g.RunUntil(
        [&] {
            return g.mainWindow->window_closed && g.engine->game_started && g.Idle() &&
                   g.engine->deckList.size() > 1;
        },
        20));
    EXPECT_EQ(adverts.shows, 1);
}

TEST_F(GameStartTest, TheProgramsSceneHasTheLoadingPanelAndGivesTheEngineItsWindows) {
    GameFlowScene& g = Launch();
    g.Frame();
    MainLoading* loading = g.refs->mainLoadingScript;
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(g.engine->mainLoading, loading);
    EXPECT_EQ(g.engine->mainWindow, g.mainWindow);
    // The loading panel's creation sets the game's panel speed.
    EXPECT_FLOAT_EQ(g.scene.FindComponent<PanelAnimationSettings>(true)->panelSpeed, 4);
    ASSERT_TRUE(g.StartFirstGame());

    // A request starts and ends: the panel comes over the board and goes again.
    EXPECT_FALSE(loading->panel_shown);
    EXPECT_FALSE(loading->loadingObject->activeSelf());
    g.gc->connecting = true;
    g.Run(0.3f);
    EXPECT_TRUE(loading->panel_shown);
    EXPECT_TRUE(loading->panel_is_active);
    EXPECT_TRUE(loading->loadingObject->activeSelf());
    EXPECT_FALSE(g.gc->connecting);
    g.gc->internet_loaded = true;
    g.Run(0.3f);
    EXPECT_FALSE(loading->panel_shown);
    EXPECT_FALSE(loading->panel_is_active);
    EXPECT_FALSE(loading->loadingObject->activeSelf());
    EXPECT_FALSE(g.gc->internet_loaded);
}

TEST_F(GameStartTest, RestartIsIgnoredWhileTapsAreOffOrAfterTheSuitChangeWithTheDeckOut) {
    GameFlowScene& g = Launch();
    ASSERT_TRUE(g.StartFirstGame());
    g.Lay({{1, 1}, {2, 2}, {3, 3}});
    const int32_t before = g.PageShown();
    g.engine->already_changed = true;
    g.engine->ButtonRestart();
    g.engine->already_changed = false;
    g.engine->can_click = false;
    g.engine->ButtonRestart();
    g.Run(1);
    EXPECT_EQ(g.PageShown(), before);  // the restart's question (32) did not open
    EXPECT_TRUE(g.engine->game_started);
}

enum RightPile { kOne, kThree, kBoth };

struct IntroCase {
    const char* name;
    std::vector<const char*> handled;  // help keys already set
    int32_t firstMedal;
    int32_t gamesPlayed;
    int32_t trophies;  // bronze trophies
    bool diamondDue;
    int32_t minorDue;
    bool loggedIn;
    float speed;  // the settings page's speed slider
    RightPile right;
    std::vector<int32_t> queued;
    std::vector<const char*> marked;  // keys set by the call
    bool stillDue;
};

const std::vector<const char*> kAll = {"Help14", "Help15", "Help17", "Help26",
                                       "Help37", "Help39", "Help55", "Help56"};
std::vector<const char*> AllBut(const std::vector<std::string>& keep) {
    std::vector<const char*> out;
    for (const char* k : kAll) {
        bool kept = false;
        for (const std::string& s : keep) kept = kept || s == k;
        if (!kept) out.push_back(k);
    }
    return out;
}

TEST_F(GameStartTest, OneTimeHelpPagesComeOneAtATimeInTheirOrder) {
    const std::vector<const char*> after15 = {"Help14", "Help15"};
    const IntroCase cases[] = {
        {"14 first", {}, 0, 0, 0, false, 0, false, 1, kOne, {14}, {"Help14"}, true},
        {"15 waits for its move", {"Help14"}, 0, 0, 0, false, 0, false, 1, kOne, {}, {}, true},
        {"15", {"Help14"}, 0, 0, 0, false, 0, false, 1, kThree, {15}, {"Help15"}, true},
        {"first medal", after15, 4, 0, 1, false, 0, false, 1, kBoth, {}, {}, true},
        {"37", after15, 0, 1, 0, false, 0, false, 1, kBoth, {37}, {"Help37"}, true},
        {"37 waits for both moves", after15, 0, 1, 0, false, 0, false, 1, kOne, {}, {}, true},
        {"39",
         AllBut({"Help39", "Help17", "Help26", "Help55", "Help56"}),
         0,
         3,
         2,
         false,
         0,
         false,
         1,
         kOne,
         {39},
         {"Help39"},
         true},
        {"diamond", AllBut({"Help17"}), 0, 3, 0, true, 0, false, 1, kOne, {52}, {}, true},
        {"minor trophy: the scan opens it",
         AllBut({"Help17"}),
         0,
         12,
         0,
         false,
         2,
         false,
         1,
         kOne,
         {},
         {},
         true},
        {"17 logged out",
         AllBut({"Help17"}),
         0,
         10,
         0,
         false,
         0,
         false,
         1,
         kOne,
         {17},
         {"Help17"},
         true},
        {"17 logged in: marked only",
         AllBut({"Help17"}),
         0,
         10,
         0,
         false,
         0,
         true,
         1,
         kOne,
         {},
         {"Help17"},
         true},
        {"26", AllBut({"Help26"}), 0, 4, 0, false, 0, false, 1, kOne, {26}, {"Help26"}, true},
        {"26 at speed 3: marked only",
         AllBut({"Help26"}),
         0,
         4,
         0,
         false,
         0,
         false,
         3,
         kOne,
         {},
         {"Help26"},
         true},
        {"55",
         AllBut({"Help55", "Help56"}),
         0,
         6,
         0,
         false,
         0,
         false,
         1,
         kOne,
         {55},
         {"Help55"},
         true},
        {"56 waits for 30 games",
         AllBut({"Help56"}),
         0,
         29,
         0,
         false,
         0,
         false,
         1,
         kOne,
         {},
         {},
         false},
        {"56", AllBut({"Help56"}), 0, 30, 0, false, 0, false, 1, kOne, {56}, {"Help56"}, true},
    };
    GameFlowScene& g = Launch();
    ASSERT_TRUE(g.StartFirstGame());
    test::SocialSession session;
    SceneObject& sliderObject = g.scene.CreateObject("Speed");
    Slider& speed = sliderObject.AddComponent<Slider>();
    speed.minValue = 1;
    speed.maxValue = 3;
    g.mainWindow->speedSlider = &speed;
    SettingsStore& settings = g.scene.settings();
    for (const IntroCase& tc : cases) {
        SCOPED_TRACE(tc.name);
        for (const char* k : kAll) settings.SetInt(k, 0);
        for (const char* k : tc.handled) settings.SetInt(k, 1);
        settings.SetInt("FirstMedal", tc.firstMedal);
        g.gc->games_played = tc.gamesPlayed;
        g.gc->trophies_bronze = tc.trophies;
        g.engine->popup_diamond = tc.diamondDue;
        g.engine->popup_minor_trophy = tc.minorDue;
        g.engine->share_type = 0;
        g.engine->show_intro_popups = true;
        session.Set(g.scene, tc.loggedIn);
        speed.SetValue(tc.speed);
        g.mainWindow->pending_popup_window.clear();
        // The rightmost pile can move one place, three places or both.
        g.engine->cardsList = tc.right == kOne     ? g.Cards({{2, 1}, {7, 2}, {7, 3}})
                              : tc.right == kThree ? g.Cards({{4, 1}, {6, 2}, {8, 3}, {4, 4}})
                                                   : g.Cards({{4, 1}, {6, 2}, {8, 3}, {4, 3}});
        g.engine->RenumberPositions();
        g.engine->already_changed = true;  // the scan then releases nothing itself
        g.engine->FindLegalMoves();

        g.engine->CheckIntroPopups();

        // A first medal waiting to be announced queues its page (20) after the others.
        std::vector<int32_t> queued = tc.queued;
        if (tc.firstMedal != 0) queued.push_back(20);
        EXPECT_EQ(g.mainWindow->pending_popup_window, queued);
        for (const char* k : kAll) {
            bool wasSet = false, marked = false;
            for (const char* h : tc.handled) wasSet = wasSet || std::string(h) == k;
            for (const char* m : tc.marked) marked = marked || std::string(m) == k;
            EXPECT_EQ(settings.GetInt(k), wasSet || marked ? 1 : 0) << k;
        }
        EXPECT_EQ(settings.GetInt("FirstMedal"), 0);
        EXPECT_EQ(g.engine->popup_diamond, false);
        EXPECT_EQ(g.engine->share_type, tc.diamondDue ? 1 : 0);
        EXPECT_EQ(g.engine->show_intro_popups, tc.stillDue);
    }
}

}  // namespace
}  // namespace tw
