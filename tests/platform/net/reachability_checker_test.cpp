#include "platform/net/reachability_checker.h"

#include <gtest/gtest.h>

#include "../../support/fake_http_client.h"
#include "platform/app/frame_pacer.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/net/http_pump.h"

namespace tw {
namespace {

constexpr float kDt = 1.0f / 60.0f;
const std::string kProbe = "http://127.0.0.1:9/online.txt";

struct ReachabilityTest : ::testing::Test {
    ReachabilityTest() { Log::SetEchoToStderr(false); }
    ~ReachabilityTest() override { Log::SetEchoToStderr(true); }

    ReachabilityChecker& Make(std::string url, HttpClient* client) {
        checker = &scene.CreateObject("Reachability").AddComponent<ReachabilityChecker>();
        checker->http = client;
        checker->url = std::move(url);
        return *checker;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            scene.Tick(kDt);
            http.Poll();
        }
    }
    void Seconds(float s) { Frames(static_cast<int>(s / kDt + 0.5f)); }

    LogCapture log;
    Scene scene;
    test::FakeHttpClient http;
    ReachabilityChecker* checker = nullptr;
};

TEST_F(ReachabilityTest, EachAnswerGivesItsState) {
    struct Case {
        const char* what;
        HttpResponse response;
        ReachabilityState state;
    };
    const Case cases[] = {
        {"the expected text", {true, 200, "tarnwick-online", ""}, ReachabilityState::Verified},
        {"the text and a line end",
         {true, 200, "tarnwick-online\r\n", ""},
         ReachabilityState::Verified},
        {"a log-in portal",
         {true, 200, "<html>Sign in to the Wi-Fi</html>", ""},
         ReachabilityState::Mismatch},
        {"the text with another status",
         {true, 302, "tarnwick-online", ""},
         ReachabilityState::Mismatch},
        {"an empty answer", {true, 204, "", ""}, ReachabilityState::Mismatch},
        {"no answer", {false, 0, "", "connection refused"}, ReachabilityState::Error},
    };
    for (const Case& c : cases) {
        Scene own;
        test::FakeHttpClient client;
        ReachabilityChecker& r = own.CreateObject("r").AddComponent<ReachabilityChecker>();
        r.http = &client;
        r.url = kProbe;
        EXPECT_EQ(r.State(), ReachabilityState::Offline) << c.what;
        own.Tick(kDt);  // starts: the probe goes out
        ASSERT_EQ(client.sent.size(), 1u) << c.what;
        EXPECT_EQ(client.sent[0].method, "GET");
        EXPECT_EQ(client.sent[0].url, kProbe);
        EXPECT_EQ(r.State(), ReachabilityState::Pending) << c.what;
        EXPECT_FALSE(r.Verified());
        client.Answer(0, c.response);
        client.Poll();
        EXPECT_EQ(r.State(), c.state) << c.what;
        EXPECT_EQ(r.Verified(), c.state == ReachabilityState::Verified) << c.what;
    }
}

TEST_F(ReachabilityTest, WithoutAnAddressOrClientItStaysOfflineAndSendsNothing) {
    Make("", &http);
    Seconds(12);
    EXPECT_EQ(checker->State(), ReachabilityState::Offline);
    checker->Recheck();
    EXPECT_EQ(checker->State(), ReachabilityState::Offline);
    Make(kProbe, nullptr);
    Seconds(12);
    EXPECT_EQ(checker->State(), ReachabilityState::Offline);
    EXPECT_TRUE(http.sent.empty());
}

// An address the HTTP client will never use is said once, at the start, with the reason;
// nothing is sent and the state stays offline, instead of "no answer" at every probe.
TEST_F(ReachabilityTest, AnAddressThatCannotBeUsedIsSaidOnceWithTheReason) {
    struct Case {
        const char* url;
        const char* why;  // none: the address is probed
    };
    const Case cases[] = {
        {"http://[::1", "not a well-formed address (bad IPv6 address)"},
        {"http://[::1]:99999/online.txt", "not a well-formed address (bad port number)"},
        {"gopher://x", "only https addresses are allowed, not gopher:"},
        {"file:///srv/online.txt", "only https addresses are allowed, not file:"},
        {"ftp://127.0.0.1/online.txt", "only https addresses are allowed, not ftp:"},
        {"online.txt", "not an absolute address"},
        {"https://", "the address names no host"},
        {"http://probe.example/online.txt", "plain http is only allowed to a loopback address"},
        {"https://probe.example/online.txt", nullptr},
        {"http://[::1]:8/online.txt", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        Scene own;
        test::FakeHttpClient client;
        ReachabilityChecker& r = own.CreateObject("r").AddComponent<ReachabilityChecker>();
        r.http = &client;
        r.url = c.url;
        log.Clear();
        for (int i = 0; i < 12 * 60; ++i) {
            own.Tick(kDt);
            client.Poll();
        }
        r.Recheck();
        size_t said = 0;
        for (const LogLine& line : log.lines())
            said += line.text.find("Connection check: the address is refused") == 0;
        if (c.why == nullptr) {
            EXPECT_EQ(said, 0u);
            EXPECT_EQ(client.sent.size(), 1u);  // the first probe, still on its way
            continue;
        }
        EXPECT_EQ(said, 1u);
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("Connection check: the address is "
                                                              "refused (") +
                                                      c.why +
                                                      "); the connection is not checked and "
                                                      "the game plays offline"));
        EXPECT_FALSE(log.Contains("Connection check: no answer"));
        EXPECT_TRUE(client.sent.empty());
        EXPECT_EQ(r.State(), ReachabilityState::Offline);
    }
}

TEST_F(ReachabilityTest, ProbesEveryIntervalVerifiedOrNotAndARecheckAtOnce) {
    Make(kProbe, &http);
    Frames(1);
    ASSERT_EQ(http.sent.size(), 1u);
    // While a probe is on its way no other one goes out, however long it takes.
    Seconds(ReachabilityChecker::kRetrySeconds * 2);
    EXPECT_EQ(http.sent.size(), 1u);
    http.Fail(0);
    Frames(1);
    EXPECT_EQ(checker->State(), ReachabilityState::Error);
    Seconds(ReachabilityChecker::kRetrySeconds - 0.5f);
    EXPECT_EQ(http.sent.size(), 1u);
    Seconds(0.6f);
    ASSERT_EQ(http.sent.size(), 2u);
    EXPECT_EQ(checker->State(), ReachabilityState::Error);  // until the new probe answers
    http.Reply(0, 200, "<html>portal</html>");
    Seconds(ReachabilityChecker::kRetrySeconds + 0.1f);
    ASSERT_EQ(http.sent.size(), 3u);  // a mismatch is tried again too
    http.Reply(0, 200, "tarnwick-online");
    Frames(1);
    EXPECT_TRUE(checker->Verified());

    // Verified, it goes on probing every interval and stays verified while a probe is out.
    Seconds(ReachabilityChecker::kRetrySeconds + 0.1f);
    ASSERT_EQ(http.sent.size(), 4u);
    EXPECT_TRUE(checker->Verified());
    http.Reply(0, 200, "tarnwick-online");
    Seconds(ReachabilityChecker::kRetrySeconds + 0.1f);
    ASSERT_EQ(http.sent.size(), 5u);
    // The connection goes away: the probe gets no answer and the state says so.
    http.Fail(0);
    Frames(1);
    EXPECT_EQ(checker->State(), ReachabilityState::Error);
    Seconds(ReachabilityChecker::kRetrySeconds + 0.1f);
    ASSERT_EQ(http.sent.size(), 6u);
    http.Reply(0, 200, "tarnwick-online");
    Frames(1);
    EXPECT_TRUE(checker->Verified());

    // A client whose request failed asks for a check at once; the state stands until the
    // probe answers, so a failing server alone shows no lost connection.
    checker->Recheck();
    EXPECT_EQ(http.sent.size(), 7u);
    EXPECT_TRUE(checker->Verified());
    checker->Recheck();  // one probe at a time
    EXPECT_EQ(http.sent.size(), 7u);
    http.Fail(0);
    Frames(1);
    EXPECT_EQ(checker->State(), ReachabilityState::Error);
    // A recheck while a periodic probe is out waits for that one.
    Seconds(ReachabilityChecker::kRetrySeconds + 0.1f);
    ASSERT_EQ(http.sent.size(), 8u);
    checker->Recheck();
    EXPECT_EQ(http.sent.size(), 8u);
    http.Reply(0, 200, "tarnwick-online");
    Frames(1);
    EXPECT_TRUE(checker->Verified());
    EXPECT_TRUE(log.Contains("Connection check: no answer"));
    EXPECT_TRUE(log.Contains("Connection check: verified"));
}

// The window rests while nothing is due: a verified connection still has its next probe
// due, or a connection lost while the game is left alone would never be noticed.
TEST_F(ReachabilityTest, ARestingLoopStillProbesEveryIntervalOnceVerified) {
    Make(kProbe, &http);
    scene.CreateObject("HttpClient").AddComponent<HttpPump>().client = &http;
    auto& clock = static_cast<ManualClock&>(scene.clock());
    FramePacer pacer(scene);
    double now = 0;
    int frames = 0;
    pacer.Start(now);
    while (pacer.nextFrameAt() <= 12) {
        clock.Advance(pacer.nextFrameAt() - now);
        now = pacer.nextFrameAt();
        pacer.Frame(now);
        ++frames;
        // Answered at once; the pump hands the answer over in the next frame.
        while (!http.pending.empty()) http.Reply(0, 200, "tarnwick-online");
    }
    EXPECT_TRUE(checker->Verified());
    EXPECT_EQ(http.sent.size(), 3u);  // at the start, after 5 s and after 10 s
    EXPECT_LT(frames, 60);            // and it rested in between
}

TEST_F(ReachabilityTest, TheRetryCountsRealTimeWhileGameTimeIsFrozen) {
    Make(kProbe, &http);
    Frames(1);
    http.Fail(0);
    Frames(1);
    scene.time().timeScale = 0;
    Seconds(ReachabilityChecker::kRetrySeconds + 0.1f);
    EXPECT_EQ(http.sent.size(), 2u);
}

TEST_F(ReachabilityTest, AnAnswerAfterTheCheckerIsGoneIsHarmless) {
    Make(kProbe, &http);
    Frames(1);
    checker->object().Destroy();
    Frames(1);
    http.Reply(0, 200, "tarnwick-online");
    http.Poll();
    SUCCEED();
}

}  // namespace
}  // namespace tw
