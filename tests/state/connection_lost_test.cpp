#include <string>
#include <vector>

#include "connected_scene.h"
#include "game/mouse_detect.h"
#include "platform/net/reachability_checker.h"
#include "platform/social/local_social_sdk.h"
#include "platform/ui/overlay_card.h"
#include "platform/ui/text.h"
#include "state/main_loading.h"

namespace tw {
namespace {

struct ConnectionLostTest : ConnectedTest {
    // Logged in, the player's record received, then the connection goes: the probe
    // server stops, and the header shows it.
    GameFlowScene& LoseTheConnection() {
        GameFlowScene& g = Connect(true);
        EXPECT_TRUE(RunUntil([&] { return g.web->first_fetch_success; }));
        EXPECT_TRUE(IconHidden());
        probe.Stop();
        // The checker notices within its interval, the header at its next check.
        EXPECT_TRUE(RunUntil([&] { return IconRed() && !Online(); }, 12));
        return g;
    }
    // A diamond finished while the connection is lost, kept, and Play On pressed in the
    // connection window.
    GameFlowScene& KeepADiamondAndPlayOn() {
        GameFlowScene& g = LoseTheConnection();
        PlayLastMove();
        EXPECT_TRUE(RunUntil([&] { return ConnectionWindowShown(); }, 10));
        Run(1);
        g.Tap(g.retry->buttonContinue->object());
        return g;
    }
    // The requests that carry results to the game server: saves and user requests.
    std::vector<Server::Received> Carriers() const {
        std::vector<Server::Received> found = Received("tarn_saveuser2.php");
        for (Server::Received& r : Received("tarn_getuser2.php")) found.push_back(std::move(r));
        return found;
    }
    bool ConnectionWindowShown() const {
        return game->mainWindow->window_is_active && game->mainWindow->current_window == 11;
    }
    // The board and header of a finished game: the trophy delivered, the header's counts,
    // the next game's cards in view and movable by a drag.
    void ExpectNextGamePlayable() {
        GameFlowScene& g = *game;
        EXPECT_FALSE(g.engine->waiting_internet_window);
        EXPECT_EQ(g.header->textTrophiesDiamond->text, std::to_string(HeaderDiamonds()));
        ASSERT_TRUE(g.RunUntil([&] { return g.engine->game_started && g.Idle(); }, 20));
        // The diamond's page comes first; the player closes it.
        g.Run(1);
        ASSERT_TRUE(g.CloseWindow());
        ASSERT_TRUE(g.RunUntil([&] { return !g.engine->cardsCanMoveList.empty() && g.Idle(); }));
        for (const CardRef& pile : g.engine->cardsList) {
            ASSERT_NE(pile->mouseDetect, nullptr);
            EXPECT_TRUE(pile->mouseDetect->object().activeInHierarchy());
        }
        const CardRef mover = g.engine->cardsCanMoveList.front();
        const size_t piles = g.engine->cardsList.size();
        g.Drag(static_cast<size_t>(mover->position),
               static_cast<size_t>(mover->legalTargets.front()->position));
        EXPECT_TRUE(g.RunUntil([&] { return g.engine->cardsList.size() < piles; }, 5))
            << "piles " << piles << " mover " << mover->position << " to "
            << mover->legalTargets.front()->position << " drops " << g.drops << " window "
            << g.mainWindow->window_is_active << " page " << g.mainWindow->current_window << "/"
            << g.mainWindow->current_help_window << " click " << g.engine->can_click;
    }
};

TEST_F(ConnectionLostTest, AWinWhileTheConnectionIsLostIsKeptAndSavedOnceItIsBack) {
    GameFlowScene& g = LoseTheConnection();
    const size_t requestsBefore = server.received().size();
    PlayLastMove();
    ASSERT_TRUE(RunUntil([&] { return ConnectionWindowShown(); }, 10));
    EXPECT_EQ(g.gc->trophies_diamond_other, 1);
    Run(1);
    EXPECT_EQ(g.mainWindow->bannerText->text, "No Internet!");
    // Offline nothing goes to the game server, however long the player waits.
    Run(8);
    EXPECT_EQ(server.received().size(), requestsBefore);
    EXPECT_TRUE(IconRed());

    const int delivered = g.Deliveries();
    probe.Start();
    ASSERT_TRUE(RunUntil([&] { return g.Deliveries() > delivered; }, 20));
    const std::vector<Server::Received> saves = Received("tarn_saveuser2.php");
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].Field("trophy_type"), "1");
    EXPECT_EQ(saves[0].Field("trophies_diamond_other"), "1");
    EXPECT_EQ(g.gc->trophies_diamond_other, 0);
    EXPECT_EQ(g.gc->current_rating, 5100);
    EXPECT_TRUE(log.Contains("SaveSuccess"));
    ExpectNextGamePlayable();
    EXPECT_TRUE(RunUntil([&] { return IconHidden(); }, 15));
    EXPECT_EQ(Received("tarn_saveuser2.php").size(), 1u);
    EXPECT_EQ(server.Problems(), std::vector<std::string>{});
}

TEST_F(ConnectionLostTest, EveryWayOutOfTheFinishLeavesTheBoardAndHeaderAsAfterANormalOne) {
    struct Case {
        const char* name;
        bool backFirst;  // the connection returns (and the save hangs) before the way out
    };
    for (const Case tc :
         {Case{"Play On while offline", false}, Case{"OK while the save hangs", true}}) {
        SCOPED_TRACE(tc.name);
        GameFlowScene& g = LoseTheConnection();
        const size_t savesBefore = Received("tarn_saveuser2.php").size();
        if (tc.backFirst) server.Answer("tarn_saveuser2.php", {Server::Mode::Stall});
        PlayLastMove();
        ASSERT_TRUE(RunUntil([&] { return ConnectionWindowShown(); }, 10));
        Run(1);
        if (tc.backFirst) {
            probe.Start();
            ASSERT_TRUE(
                RunUntil([&] { return Received("tarn_saveuser2.php").size() == savesBefore + 1; }));
            Run(1);
            EXPECT_EQ(g.mainWindow->bannerText->text, "Internet Restored!");
            g.Tap(g.retry->buttonOK->object());
        } else {
            g.Tap(g.retry->buttonContinue->object());
        }
        const int delivered = g.Deliveries();
        ASSERT_TRUE(RunUntil([&] { return g.Deliveries() > delivered; }, 10));
        EXPECT_FALSE(Spinning());
        ExpectNextGamePlayable();
        // The result stays counted for the server until a save of it is answered.
        EXPECT_EQ(g.gc->trophies_diamond_other, 1);
        EXPECT_LE(Received("tarn_saveuser2.php").size(), savesBefore + 1);
        server.Answer("tarn_saveuser2.php", {Server::Mode::Body, kSaveReply});
        probe.Start();
        Run(1);
        game.reset();
    }
}

TEST_F(ConnectionLostTest, ASaveReplySlowerThanTheFinishIsWaitedForAndNotSentAgain) {
    GameFlowScene& g = Connect(true);
    ASSERT_TRUE(RunUntil([&] { return g.web->first_fetch_success; }));
    server.Answer("tarn_saveuser2.php", {Server::Mode::Body, kSaveReply, 200, 3000});
    const int delivered = g.Deliveries();
    bool waited = false;
    PlayLastMove();
    ASSERT_TRUE(RunUntil(
        [&] {
            waited = waited || ConnectionWindowShown();
            return g.Deliveries() > delivered;
        },
        600));  // game seconds run faster than the server's real seconds
    EXPECT_TRUE(waited);
    EXPECT_TRUE(g.engine->server_save_success);
    EXPECT_EQ(Received("tarn_saveuser2.php").size(), 1u);
    EXPECT_EQ(g.gc->trophies_diamond_other, 0);
}

TEST_F(ConnectionLostTest, ResultsKeptAfterPlayOnGoOutOnceWithinOneCheckOfTheConnectionsReturn) {
    struct Case {
        const char* name;
        bool thenAFailedGame;  // after the diamond, a stuck game is restarted (grade 0)
        const char* diamonds;  // the kept counts the request must carry
        const char* games;
    };
    for (const Case tc : {Case{"a diamond", false, "1", "1"},
                          Case{"a failed game after a kept diamond", true, "1", "2"}}) {
        SCOPED_TRACE(tc.name);
        GameFlowScene& g = KeepADiamondAndPlayOn();
        ASSERT_TRUE(RunUntil([&] { return g.engine->game_started && g.Idle(); }, 30));
        if (tc.thenAFailedGame) {
            Run(1);
            ASSERT_TRUE(g.CloseWindow());                      // the diamond's page
            g.Lay({{1, 1}, {5, 2}, {9, 3}, {13, 4}, {3, 3}});  // five piles, no move, no deck
            ASSERT_TRUE(g.WaitIdle());
            g.header->UpdateIconPlay();  // as the deal loop does, once the deck is out
            ASSERT_TRUE(g.TapNewGame());
            ASSERT_TRUE(RunUntil(
                [&] { return g.engine->game_started && !g.engine->deckList.empty() && g.Idle(); },
                30));
        }
        EXPECT_EQ(g.gc->trophies_diamond_other, 1);
        EXPECT_EQ(std::to_string(g.gc->games_played_other), tc.games);
        Run(6);  // however long the player plays on offline, nothing goes
        const size_t carriedBefore = Carriers().size();
        ASSERT_EQ(Received("tarn_saveuser2.php").size(), 0u);

        probe.Start();
        bool veiled = false;
        ASSERT_TRUE(RunUntil(
            [&] {
                veiled = veiled || g.refs->mainLoadingScript->panel_shown;
                return Carriers().size() > carriedBefore;
            },
            ReachabilityChecker::kRetrySeconds + 0.5f));
        ASSERT_TRUE(RunUntil([&] { return g.gc->trophies_diamond_other == 0; }, 5));
        EXPECT_EQ(g.gc->games_played_other, 0);
        // Long after, and after another loss and return with nothing kept: that one request.
        RunUntil([&] { return (veiled = veiled || g.refs->mainLoadingScript->panel_shown); }, 12);
        probe.Stop();
        ASSERT_TRUE(RunUntil([&] { return !Online(); }, 12));
        probe.Start();
        ASSERT_TRUE(RunUntil([&] { return Online(); }, 12));
        Run(6);
        const std::vector<Server::Received> carried = Carriers();
        ASSERT_EQ(carried.size(), carriedBefore + 1);
        const Server::Received& kept = carried.back();
        EXPECT_EQ(kept.Field("trophies_diamond_other"), tc.diamonds);
        EXPECT_EQ(kept.Field("games_played_other"), tc.games);
        EXPECT_FALSE(veiled) << "the player asked for nothing";
        EXPECT_EQ(server.Problems(), std::vector<std::string>{});
        game.reset();
    }
}

// The connection comes back while a game finished offline is still on its finish, before
// its own save: that save carries the kept results, and nothing else carries them again.
TEST_F(ConnectionLostTest, AConnectionBackDuringTheFinishSendsTheKeptResultsOnce) {
    GameFlowScene& g = LoseTheConnection();
    PlayLastMove();
    ASSERT_TRUE(RunUntil([&] { return g.engine->finishing; }, 5));
    probe.Start();
    g.social->RecheckInternet();  // as a failed request asks, so the return comes mid-finish
    ASSERT_TRUE(RunUntil([&] { return Online(); }, 2));
    ASSERT_FALSE(g.engine->waiting_internet_window);
    ASSERT_TRUE(RunUntil([&] { return g.gc->trophies_diamond_other == 0; }, 15));
    Run(6);
    int carriedDiamonds = 0;
    for (const Server::Received& r : Carriers()) {
        const std::string kept = r.Field("trophies_diamond_other");
        if (!kept.empty()) carriedDiamonds += std::stoi(kept);
    }
    EXPECT_EQ(carriedDiamonds, 1);
    EXPECT_EQ(Received("tarn_saveuser2.php").size(), 1u);
}

// A hand-over the game server refuses is tried again as quietly as it went: the player
// asked for nothing, so no loading panel comes up however long the server keeps failing.
TEST_F(ConnectionLostTest, AHandOverTheServerRefusesIsTriedAgainWithoutTheLoadingPanel) {
    GameFlowScene& g = KeepADiamondAndPlayOn();
    ASSERT_TRUE(RunUntil([&] { return g.engine->game_started && g.Idle(); }, 30));
    server.Answer("tarn_getuser2.php", {Server::Mode::Body, "ERROR"});
    probe.Start();
    bool veiled = false;
    const auto watch = [&] { return (veiled = veiled || g.refs->mainLoadingScript->panel_shown); };
    ASSERT_TRUE(RunUntil(
        [&] {
            watch();
            return Received("tarn_getuser2.php").size() >= 4;  // the hand-over and retries
        },
        ReachabilityChecker::kRetrySeconds + 6));
    server.Answer("tarn_getuser2.php", {Server::Mode::Body, kUserReply});
    ASSERT_TRUE(RunUntil(
        [&] {
            watch();
            return g.gc->trophies_diamond_other == 0;
        },
        5));
    RunUntil(watch, 3);
    EXPECT_FALSE(veiled) << "the player asked for nothing";
}

TEST_F(ConnectionLostTest, ASlowSaveWithTheConnectionThereAllAlongSaysItIsSaving) {
    GameFlowScene& g = Connect(true);
    ASSERT_TRUE(RunUntil([&] { return g.web->first_fetch_success; }));
    server.Answer("tarn_saveuser2.php", {Server::Mode::Stall});
    PlayLastMove();
    ASSERT_TRUE(RunUntil([&] { return ConnectionWindowShown(); }, 10));
    ASSERT_EQ(Received("tarn_saveuser2.php").size(), 1u);
    for (int check = 0; check < 4; ++check) {  // the window's refreshes keep saying so
        Run(1);
        EXPECT_EQ(g.mainWindow->bannerText->text, "Saving...");
        EXPECT_TRUE(g.retry->textSaving->object().activeInHierarchy());
        EXPECT_FALSE(g.retry->textYesInternet->object().activeInHierarchy());
        EXPECT_FALSE(g.retry->textNoInternet->object().activeInHierarchy());
        EXPECT_EQ(g.retry->iconFace->sprite, g.retry->faceYesInternet);
        EXPECT_TRUE(Spinning());
    }
    // OK leaves the wait; the finish goes on.
    const int delivered = g.Deliveries();
    g.Tap(g.retry->buttonOK->object());
    EXPECT_TRUE(RunUntil([&] { return g.Deliveries() > delivered; }, 10));
}

TEST_F(ConnectionLostTest, ARequestEndingWithoutAResponseHasTheConnectionCheckedAtOnce) {
    GameFlowScene& g = Connect(true);
    ASSERT_TRUE(RunUntil([&] { return g.web->first_fetch_success; }));
    server.Answer("tarn_saveuser2.php", {Server::Mode::Close});
    // Just after a regular check, so that the next one is most of an interval away.
    const int regular = probe.answered();
    ASSERT_TRUE(RunUntil([&] { return probe.answered() > regular; }, 10));
    const int checks = probe.answered();
    float sinceCheck = 0;
    PlayLastMove();
    ASSERT_TRUE(RunUntil(
        [&] {
            sinceCheck += GameFlowScene::kFrame;
            return log.Contains("ERROR response was null for save_user");
        },
        10));
    ASSERT_EQ(probe.answered(), checks);
    ASSERT_LT(sinceCheck, ReachabilityChecker::kRetrySeconds - 2);
    EXPECT_TRUE(RunUntil([&] { return probe.answered() > checks; }, 1));
}

TEST_F(ConnectionLostTest, AServerThatNeverAnswersNeverAsksALoggedOutPlayerToLogIn) {
    // A profile the player has not logged in with, and a server that closes every request.
    for (const char* file : {"tarn_gettime.php", "tarn_getuser2.php", "tarn_saveuser2.php"}) {
        server.Answer(file, {Server::Mode::Close});
    }
    GameFlowScene& g = Connect(false);
    LocalSocialSdk& sdk = *g.scene.FindComponent<LocalSocialSdk>(true);
    bool asked = false;
    bool veiled = false;
    RunUntil(
        [&] {
            asked = asked || sdk.loginWaiting() || g.PageShown() == 45;
            veiled = veiled || g.refs->mainLoadingScript->panel_shown;
            return false;
        },
        40);
    EXPECT_FALSE(asked);
    EXPECT_FALSE(veiled);
    EXPECT_FALSE(sdk.IsLoggedIn());
    EXPECT_TRUE(Received("tarn_getuser2.php").empty());
    EXPECT_GE(Received("tarn_gettime.php").size(), 2u);  // the server time is still retried
}

}  // namespace
}  // namespace tw
