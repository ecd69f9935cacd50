#include <string>
#include <vector>

#include "../state/connected_scene.h"
#include "platform/ui/image.h"

namespace tw {
namespace {

// The header's internet icon over the real reachability checker, whose probe server of
// the test's own stops and comes back.
struct HeaderInternetTest : ConnectedTest {
    bool IconGreen() const {
        const Image* icon = game->header->iconInternet;
        return icon->object().activeInHierarchy() && icon->color.g == 1 && icon->color.r == 0;
    }
    // Stops the probe server and waits for the icon to turn red.
    void LoseAndSee() {
        probe.Stop();
        // (A request that failed just before may have turned it red already, while the
        // check it asked for was on its way.)
        ASSERT_TRUE(RunUntil([&] { return IconRed() && !Online(); }, 12));
    }
    // Starts the probe server again and waits for the icon's green return and its end.
    void ReturnAndSee() {
        probe.Start();
        bool green = false;
        ASSERT_TRUE(RunUntil(
            [&] {
                green = green || IconGreen();
                return IconHidden();
            },
            20));
        EXPECT_TRUE(green);
        EXPECT_TRUE(Online());
        EXPECT_TRUE(game->header->internet_timer_on);
    }
};

TEST_F(HeaderInternetTest, TheCheckerGoesOnProbingAndTheIconMarksEachLossAndReturn) {
    GameFlowScene& g = Connect(false);
    ASSERT_TRUE(RunUntil([&] { return Online() && g.header->internet_timer_on; }));
    EXPECT_TRUE(IconHidden());
    // Verified, the connection is still probed every 5 s.
    const int probes = probe.answered();
    Run(11);
    EXPECT_GE(probe.answered() - probes, 2);
    EXPECT_TRUE(IconHidden());

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        LoseAndSee();
        // Still lost: the icon stays red, with one routine; a press on it explains.
        Run(6);
        EXPECT_TRUE(IconRed());
        if (round == 0) {
            g.Tap(g.header->iconInternet);
            EXPECT_EQ(g.PageShown(), 10);
            ASSERT_TRUE(g.CloseWindow());
        }
        ReturnAndSee();
    }
    int started = 0;
    for (const LogLine& l : log.lines()) started += l.text == "StartedInternetIconFlashing";
    EXPECT_EQ(started, 2);
}

TEST_F(HeaderInternetTest, TheReturnAsksTheGameServerForWhatItStillOwes) {
    struct Case {
        const char* name;
        bool loggedIn;
        bool answeredBefore;  // the server time and the record came before the loss
        bool asks;            // the return asks for the server time and the record
    };
    const Case cases[] = {
        {"logged in, nothing received yet", true, false, true},
        {"logged in, everything received", true, true, false},
        {"logged out, the time received", false, true, false},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        const Server::Mode before = tc.answeredBefore ? Server::Mode::Body : Server::Mode::Close;
        server.Answer("tarn_gettime.php", {before, kTimeReply});
        server.Answer("tarn_getuser2.php", {before, kUserReply});
        GameFlowScene& g = Connect(tc.loggedIn);
        ASSERT_TRUE(RunUntil([&] { return Online() && g.header->internet_timer_on; }));
        Run(3);
        EXPECT_EQ(g.gc->first_time_server_fetch, tc.answeredBefore);
        LoseAndSee();
        server.Answer("tarn_gettime.php", {Server::Mode::Body, kTimeReply});
        server.Answer("tarn_getuser2.php", {Server::Mode::Body, kUserReply});
        const size_t times = Received("tarn_gettime.php").size();
        const size_t users = Received("tarn_getuser2.php").size();
        Run(6);
        // Offline nothing goes to the game server, retries included.
        EXPECT_EQ(Received("tarn_gettime.php").size(), times);
        EXPECT_EQ(Received("tarn_getuser2.php").size(), users);
        ReturnAndSee();
        Run(1);
        EXPECT_EQ(Received("tarn_gettime.php").size() > times, tc.asks);
        EXPECT_EQ(Received("tarn_getuser2.php").size() > users, tc.asks);
        EXPECT_TRUE(g.gc->first_time_server_fetch);
        EXPECT_EQ(g.web->first_fetch_success, tc.loggedIn);
        session.profileJson = test::SocialSession{"77", "Ann"}.profileJson;
    }
}

}  // namespace
}  // namespace tw
