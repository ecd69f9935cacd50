#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "../support/game_server_fixture.h"
#include "../support/social_session.h"
#include "platform/net/curl_http_client.h"
#include "web_scene.h"

namespace tw {
namespace {

using Server = test::GameServerFixture;

constexpr const char* kSaveReply =
    "{\"result\":\"ok\",\"current_rating\":40,\"rating_version\":1,\"trophy_type_added\":1,"
    "\"already_saved\":false,\"trophyJson\":\"[{\\\"type\\\":1,\\\"edition\\\":1}]\","
    "\"version_game_data\":5,\"is_rolling\":0,\"rolled_over\":false}";
constexpr const char* kUserReply =
    "{\"saves\":9,\"trophies_diamond\":3,\"trophies_gold\":2,\"trophies_silver\":0,"
    "\"trophies_bronze\":1,\"trophies_diamond_current\":1,\"games_played\":12,"
    "\"games_played_current\":3,\"friend_count_server\":\"\",\"trophyJson\":\"\","
    "\"last_server_update\":\"2026-12-30 08:00\",\"player_rank\":0,\"total_players\":0}";
constexpr const char* kFriendsReply =
    "[{\"fb_name\":\"Bo\",\"fb_id\":\"xa1x\",\"trophies_gold\":4},"
    "{\"fb_name\":\"Cy\",\"fb_id\":\"xb2x\",\"trophies_diamond\":1}]";
constexpr const char* kRankReply =
    "{\"player_rank\":5,\"total_players\":50,\"rating_version\":1,\"version_game_data\":5}";

// The program's scene with the real HTTP client, talking to the test's own game server.
struct GameServerEndToEnd : GameFlowTest {
    Server server{WebTest::kSalt};
    CurlHttpClient http;
    test::SocialSession session{"77", "Ann"};

    GameServerEndToEnd() {
        server.Answer("tarn_saveuser2.php", {Server::Mode::Body, kSaveReply});
        server.Answer("tarn_getuser2.php", {Server::Mode::Body, kUserReply});
        server.Answer("tarn_getfriends.php", {Server::Mode::Body, kFriendsReply});
        server.Answer("tarn_getrank.php", {Server::Mode::Body, kRankReply});
    }
    // A logged-in player with two friends who play, as the social client leaves it.
    GameFlowScene& LoggedIn() {
        game = std::make_unique<GameFlowScene>(
            folder.path(), 7, std::vector<std::string>{"server_url=" + server.url()}, &http);
        GameFlowScene& g = *game;
        EXPECT_TRUE(g.StartFirstGame());
        g.social->internet_verified = true;
        session.Set(g.scene, true);
        g.social->StopAllRoutines();  // the social client's own start-up is not tested here
        g.social->first_login_success = true;
        g.gc->fb_token = "x77x";
        g.gc->fbname = "Ann";
        g.gc->friend_list = {"xa1x", "xb2x"};
        g.gc->friend_count = 2;
        return g;
    }
    // Runs frames until the condition holds, for at most ten seconds of real time.
    bool RunUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < end) {
            game->Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // A diamond finish: one pile left and the deck empty.
    void FinishDiamond() {
        game->Lay({{1, 1}});
        game->engine->HandleResults();
    }
};

TEST_F(GameServerEndToEnd, AFinishedGameIsSavedAndTheServersAnswersEndInTheSaveFile) {
    GameFlowScene& g = LoggedIn();
    FinishDiamond();
    ASSERT_TRUE(RunUntil([&] { return g.engine->server_save_success; }));
    EXPECT_EQ(g.gc->current_rating, 40);
    EXPECT_EQ(g.gc->trophyList.size(), 1u);
    EXPECT_EQ(g.gc->trophies_diamond_other, 0);
    const Server::Received save = server.received().back();
    EXPECT_EQ(save.Field("trophy_type"), "1");
    EXPECT_EQ(save.Field("save_id"), g.web->save_id);
    EXPECT_EQ(save.Field("trophies_diamond_other"), "1");

    // The social client asks for the record after its log-in; the friends follow.
    g.web->FetchUserData();
    ASSERT_TRUE(RunUntil([&] { return g.web->first_fetch_friends_facebook_success; }));
    EXPECT_EQ(g.gc->trophies_diamond, 3);
    EXPECT_EQ(g.gc->games_played, 12);
    ASSERT_EQ(g.gc->friendsBox.size(), 2u);
    EXPECT_EQ(g.gc->friendsBox[0]->fb_name, "Bo");

    // The ranking opener's rank fetch.
    g.web->fetching_rank_data = true;
    g.web->FetchRank();
    ASSERT_TRUE(RunUntil([&] { return !g.web->fetching_rank_data; }));
    EXPECT_EQ(g.gc->player_rank, 5);
    EXPECT_EQ(g.gc->total_players_ranked, 50);

    for (const char* file :
         {"tarn_saveuser2.php", "tarn_getuser2.php", "tarn_getfriends.php", "tarn_getrank.php"}) {
        EXPECT_EQ(server.CountOf(file), 1u) << file;
    }
    EXPECT_EQ(server.Problems(), std::vector<std::string>{});

    // The next run reads the server's answers from the save file.
    game.reset();
    GameFlowScene again(folder.path(), 7);
    again.Frame();
    EXPECT_EQ(again.gc->trophies_diamond, 3);
    EXPECT_EQ(again.gc->trophies_gold, 2);
    EXPECT_EQ(again.gc->trophies_bronze, 1);
    EXPECT_EQ(again.gc->games_played, 12);
    EXPECT_EQ(again.gc->games_played_current, 3);
    EXPECT_EQ(again.gc->trophies_diamond_other + again.gc->games_played_other, 0);
    EXPECT_EQ(WholeDaysBetween(again.gc->last_checked_rank, UtcDateTime::Now()), 0);
}

TEST_F(GameServerEndToEnd, EachRequestRecoversFromWhatTheServerDoesWrong) {
    GameFlowScene& g = LoggedIn();
    g.web->first_fetch_success = true;  // the retries here are the requests' own
    // The save's connection is closed: saved again a second later, with the same id.
    server.AnswerOnce("tarn_saveuser2.php", {Server::Mode::Close});
    FinishDiamond();
    ASSERT_TRUE(RunUntil([&] { return g.engine->server_save_success; }));
    std::vector<Server::Received> saves;
    for (const Server::Received& r : server.received()) {
        if (r.path == "tarn_saveuser2.php") saves.push_back(r);
    }
    ASSERT_EQ(saves.size(), 2u);
    EXPECT_EQ(saves[0].Field("save_id"), saves[1].Field("save_id"));
    EXPECT_EQ(saves[0].Field("hash"), saves[1].Field("hash"));

    // A 500 page for the user record is no record: asked again a second later, and
    // nothing is zeroed meanwhile. The friends that follow get 2 MiB that are no list,
    // which ends the friends opener's wait.
    g.gc->trophies_gold = 6;
    server.AnswerOnce("tarn_getuser2.php", {Server::Mode::Html500});
    server.AnswerOnce("tarn_getfriends.php", {Server::Mode::Oversize});
    g.web->fetching_friend_data = true;
    g.web->FetchUserData();
    ASSERT_TRUE(RunUntil([&] { return log.Contains("Malformed reply to fetch_user_data"); }));
    EXPECT_EQ(g.gc->trophies_gold, 6);
    ASSERT_TRUE(RunUntil([&] { return !g.web->fetching_friend_data; }));
    EXPECT_EQ(server.CountOf("tarn_getuser2.php"), 2u);
    EXPECT_EQ(server.CountOf("tarn_getfriends.php"), 1u);
    EXPECT_EQ(g.gc->trophies_gold, 2);
    EXPECT_TRUE(g.gc->friendsBox.empty());

    // The rank file is missing: the wait ends as a failed fetch (the opener shows page 53).
    server.AnswerOnce("tarn_getrank.php", {Server::Mode::NotFound});
    g.web->fetching_rank_data = true;
    g.web->FetchRank();
    ASSERT_TRUE(RunUntil([&] { return !g.web->fetching_rank_data; }));
    EXPECT_TRUE(g.web->fetch_rank_null);
    EXPECT_EQ(server.Problems(), std::vector<std::string>{});
}

}  // namespace
}  // namespace tw
