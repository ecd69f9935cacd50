#include <gtest/gtest.h>
#include <algorithm>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "../support/game_server_fixture.h"
#include "online_scene.h"
#include "platform/net/curl_http_client.h"

namespace tw {
namespace {

using Server = test::GameServerFixture;

constexpr const char* kUserReply =
    "{\"saves\":2,\"trophies_gold\":1,\"games_played\":4,\"friend_count_server\":\"\","
    "\"trophyJson\":\"\",\"last_server_update\":\"2026-12-30 08:00\",\"player_rank\":0,"
    "\"total_players\":0}";
constexpr const char* kFriendsReply =
    "[{\"fb_name\":\"Bo\",\"fb_id\":\"x11x\",\"trophies_gold\":4},"
    "{\"fb_name\":\"Cy\",\"fb_id\":\"x22x\",\"trophies_diamond\":1}]";

// A player with a profile file logs in on the social stand-in's screen, and the game
// talks to the test's own game server on loopback through the real HTTP client.
struct SocialEndToEnd : ::testing::Test {
    LogCapture log;
    Server server{"test-salt-1234"};
    CurlHttpClient http;

    SocialEndToEnd() {
        server.Answer("tarn_getuser2.php", {Server::Mode::Body, kUserReply});
        server.Answer("tarn_getfriends.php", {Server::Mode::Body, kFriendsReply});
        server.Answer("tarn_update_friend_count.php", {Server::Mode::Body, "x33x"});
    }
    // Runs frames until the condition holds, for at most ten seconds of real time.
    static bool RunUntil(test::OnlineScene& s, const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < end) {
            s.Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
};

TEST_F(SocialEndToEnd, LogInThenTheFriendsRecordsAndPicturesThenANewFriendsSuitChanges) {
    test::OnlineScene s("", true, false, &http, server.url());
    s.WriteProfile(
        test::Profile(R"([{"id": "11", "name": "Bo Lee"}, {"id": "22", "name": "Cy Day"}])", 2));
    s.Start();
    s.social->internet_verified = true;
    s.Seconds(0.5f);
    ASSERT_TRUE(s.socialSdk->IsInitialized());

    s.social->FB_Login();
    s.Frames(2);
    s.Tap(s.socialSdk->screen->right);  // "Continue as Ann"
    ASSERT_TRUE(
        RunUntil(s, [&] { return s.gc->friendsBox.size() == 2 && s.gc->pic_dict.size() == 2; }))
        << "friends " << s.gc->friendsBox.size() << ", pictures " << s.gc->pic_dict.size();
    EXPECT_EQ(s.gc->fb_token, "x123x");
    EXPECT_EQ(s.gc->fbname, "Ann");
    EXPECT_NE(s.social->profile_pic, nullptr);
    for (const FriendRef& f : s.gc->friendsBox) {
        const std::string id = f->fb_id.substr(1, f->fb_id.size() - 2);
        EXPECT_EQ(f->picture, s.gc->pic_dict.at(id)) << f->fb_id;
    }
    // The server time is asked for as well once the connection is seen; the record is
    // the first form post.
    const auto received = server.received();
    const auto it = std::find_if(received.begin(), received.end(), [](const Server::Received& r) {
        return r.path == "tarn_getuser2.php";
    });
    ASSERT_NE(it, received.end());
    const Server::Received& user = *it;
    EXPECT_EQ(user.Field("fb_id"), "x123x");
    EXPECT_EQ(user.Field("id_string"), "'x11x','x22x'");

    // A third friend starts playing: the next check finds a higher total, the server names
    // the new friend and the player gets the invite reward.
    s.WriteProfile(test::Profile(R"([{"id": "11", "name": "Bo Lee"}, {"id": "22", "name": "Cy Day"},
                                      {"id": "33", "name": "Di Ray"}])",
                                 3));
    const int32_t before = s.gc->suit_change_count;
    s.social->CheckForNewFriends();
    ASSERT_TRUE(RunUntil(s, [&] { return s.gc->suit_change_count > before; }));
    EXPECT_EQ(s.gc->suit_change_count, before + s.gc->gameData.suit_change_friend_invite);
    EXPECT_EQ(s.gc->newFriendsList, std::vector<std::string>{"33"});
    EXPECT_EQ(server.CountOf("tarn_update_friend_count.php"), 1u);
    EXPECT_TRUE(server.Problems().empty()) << server.Problems().front();
}

}  // namespace
}  // namespace tw
