// Results and replies of a logged-in player against the test's own game server on
// 127.0.0.1, through the program's scene: what a reply takes, what the player sees.
#include <gtest/gtest.h>

#include <string>

#include "../support/online_setup.h"
#include "windows/window_ranking.h"

namespace tw {
namespace {

using test::OnlineSetup;
using Server = test::GameServerFixture;

struct OnlineResults : ::testing::Test {
    OnlineResults() { Log::SetEchoToStderr(false); }
    ~OnlineResults() override { Log::SetEchoToStderr(true); }
    LogCapture log;
};

// The player's record, as the server has it before the game below.
constexpr const char* kRecord =
    R"({"trophies_diamond":2,"games_played":9,"games_played_current":4,"trophyJson":"",)"
    R"("player_rank":0})";

TEST_F(OnlineResults, AUserReplyKeepsTheResultFinishedWhileItWasOnItsWay) {
    OnlineSetup s({.rememberedLogIn = true});
    // The record is on its way for a while; the save of the game below never gets an
    // answer, so only the user reply can take the result.
    s.server().Answer("tarn_getuser2.php", {Server::Mode::Body, kRecord, 200, 5000});
    s.server().Answer("tarn_saveuser2.php", {Server::Mode::Stall});
    ASSERT_TRUE(s.Launch());
    ASSERT_TRUE(s.RunUntil([&] { return s.Received("tarn_getuser2.php") == 1; }));
    s.PlayToADiamond();
    ASSERT_TRUE(s.RunUntil([&] { return s.game().gc->trophies_diamond_other == 1; }, 5));
    GameControl& gc = *s.game().gc;
    ASSERT_TRUE(s.RunUntil([&] { return s.game().web->first_fetch_success; }, 600));
    EXPECT_EQ(gc.trophies_diamond_other, 1) << "still to be sent";
    EXPECT_EQ(gc.trophies_diamond, 3) << "the server's two and this one";
    EXPECT_EQ(gc.games_played_other, 1);
    EXPECT_EQ(gc.games_played, 10);
    const std::optional<PlayerData> saved = s.SaveFile();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->trophies_diamond_other, 1);
    EXPECT_EQ(saved->trophies_diamond, 3);
}

// The ranking opener pressed by the player, when the rank file is missing on the server:
// page 53 says so, and no ranking opens over it.
TEST_F(OnlineResults, AMissingRankFileEndsTheRankingOpenerOnPage53) {
    OnlineSetup s({.rememberedLogIn = true});
    s.server().Answer("tarn_getrank.php", {Server::Mode::NotFound});
    ASSERT_TRUE(s.Launch());
    GameFlowScene& g = s.game();
    ASSERT_TRUE(s.RunUntil([&] { return g.web->first_fetch_friends_facebook_success; }));
    g.Tap(g.header->buttonMenu->object());
    s.Run(1);
    ASSERT_EQ(g.mainWindow->current_window, 7);
    g.Tap(*g.mainWindow->subWindows.at(6)->FindChild("ButtonRankings"));
    ASSERT_TRUE(s.RunUntil([&] { return s.Received("tarn_getrank.php") == 1; }, 5));
    bool rankingShown = false;
    for (int i = 0; i < 240; ++i) {
        s.Frame();
        rankingShown = rankingShown || g.mainWindow->current_window == 13;
    }
    EXPECT_EQ(g.PageShown(), 53);
    EXPECT_FALSE(rankingShown);
    EXPECT_TRUE(log.Contains("FILE NOT FOUND"));
}

// A friends reply far over 1 MiB, as 2,000 friends with their trophy lists make it,
// fills the friends board.
TEST_F(OnlineResults, TheFriendsReplyOf2000FriendsIsTaken) {
    std::string trophies = "[";
    for (int t = 0; t < 12; ++t) {
        trophies += std::string(t > 0 ? "," : "") +
                    R"({\"type\":2,\"dateTime\":\"2026-03-01 12:00:00\",\"rank\":)" +
                    std::to_string(100 + t) + R"(,\"total_players\":25000,\"season\":)" +
                    std::to_string(t) + "}";
    }
    trophies += "]";
    std::string friends = "[";
    for (int i = 0; i < 2000; ++i) {
        friends += std::string(i > 0 ? "," : "") + R"({"fb_name":"Friend )" + std::to_string(i) +
                   R"(","fb_id":"x)" + std::to_string(100000 + i) +
                   R"(x","trophies_gold":3,"games_played":40,"trophyJson":")" + trophies + "\"}";
    }
    friends += "]";
    ASSERT_GT(friends.size(), size_t{2} << 20);
    OnlineSetup s({.rememberedLogIn = true});
    s.server().Answer("tarn_getfriends.php", {Server::Mode::Body, friends});
    ASSERT_TRUE(s.Launch());
    ASSERT_TRUE(s.RunUntil([&] { return s.game().web->first_fetch_friends_facebook_success; }));
    EXPECT_EQ(s.game().gc->friendsBox.size(), 2000u);
    EXPECT_FALSE(log.Contains("larger than"));
}

}  // namespace
}  // namespace tw
