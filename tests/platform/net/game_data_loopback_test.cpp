/*
 * Runs the program's scene over real HTTP against two local servers. Start builds a run and waits
 * until the probe is verified; the server time names a game-data version, its bundle is
 * downloaded, and an accepted one is applied and cached for later starts. The tests change the
 * server answers, step frames, and judge by version_game_data, the request counts, the log and the
 * cache files. The data folder belongs to the test, so a second Start sees what the first one
 * left.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "../../support/game_server_fixture.h"
#include "../../support/zip_maker.h"
#include "../data/temp_folder.h"
#include "platform/app/config.h"
#include "platform/art/art_book.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/net/curl_http_client.h"
#include "platform/net/reachability_checker.h"
#include "scene/scene_builder.h"
#include "state/asset_manager.h"
#include "state/facebook_s.h"
#include "state/game_control.h"
#include "state/web_control.h"

namespace tw {
using BundleArchive = Bundle;  // the helper below takes the name
namespace {

using Server = test::GameServerFixture;
constexpr float kDt = 1.0f / 60.0f;
const char* kSalt = "loopback-salt1";

std::string Bundle(const std::string& json) {
    return test::MakeZip({{"game_data.json", json}});
}

std::string ServerTime(uint32_t version) {
    return R"({"dateTime":"2026-03-01 12:00:00","version_game_data":)" + std::to_string(version) +
           R"(,"seasonal_active":true,"rating_version":2,"dateSeasonEnd":"2026-04-01 00:00:00",)"
           R"("version_build":3})";
}

// The program's scene against two servers of the test's own on 127.0.0.1: the game
// server and the asset host, which serves the bundle and the reachability probe.
struct LoopbackRun {
    Scene scene;
    ArtBook art{false};
    Config config;
    CurlHttpClient http;
    GameControl* gc = nullptr;
    AssetManager* assets = nullptr;
    WebControl* web = nullptr;

    LoopbackRun(const Server& game, const Server& host, const std::filesystem::path& data) {
        std::string error;
        // The addresses come from the running servers, and the salt is the one the game server
        // fixture was built with, so both ends work with the same value.
        config.Assign("server_url=" + game.url(), error);
        config.Assign(std::string("request_salt=") + kSalt, error);
        config.Assign("bundle_url=" + host.url() + "data.zip", error);
        config.Assign("reachability_url=" + host.url() + "online.txt", error);
        SceneBuilder(scene, art,
                     SceneServices{nullptr, nullptr, data, &http, &config, nullptr, data / "cache"})
            .Build();
        gc = GameControl::control;
        assets = AssetManager::control;
        web = WebControl::control;
    }
    // Frames at a fixed step, with the wall time the transfers need, until `done`.
    bool RunUntil(const std::function<bool()>& done, double seconds = 10) {
        const auto end = std::chrono::steady_clock::now() +
                         std::chrono::milliseconds(static_cast<int>(seconds * 1000));
        while (!done() && std::chrono::steady_clock::now() < end) {
            // A frame advances the scene by 1/60 s, about 16.7 ms, and then sleeps 1 ms, so scene
            // time can run far ahead of the wall clock. The deadline uses the wall clock, since
            // real transfers take real time.
            scene.Tick(kDt);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
};

struct GameDataLoopbackTest : ::testing::Test {
    GameDataLoopbackTest() {
        Log::SetEchoToStderr(false);
        // Set up before any run starts, because Start waits for this probe answer. Version 7 is
        // what the game server names until a test replaces the answer.
        host.Answer("online.txt", {Server::Mode::Body, "tarnwick-online"});
        game.Answer("tarn_gettime.php", {Server::Mode::Body, ServerTime(7)});
    }
    ~GameDataLoopbackTest() override {
        run.reset();
        Log::SetEchoToStderr(true);
    }
    LoopbackRun& Start() {
        // The old run has to be destroyed before the new one is built; make_unique alone would
        // construct the new scene while the old one was still alive. A reference from an earlier
        // Start is therefore dead after this line.
        run.reset();
        run = std::make_unique<LoopbackRun>(game, host, folder.path());
        // Not an ASSERT, which cannot be used in a function that returns a value.
        EXPECT_TRUE(run->RunUntil([&] { return FacebookS::controls->HasInternet(); }));
        return *run;
    }
    std::filesystem::path Cached(uint32_t v) const {
        return folder.path() / "cache" / (std::to_string(v) + ".zip");
    }

    testing::TempFolder folder;
    Server game{kSalt};
    Server host{kSalt};  // its files are not the game server's: its Problems() say so
    LogCapture log;
    std::unique_ptr<LoopbackRun> run;
};

TEST_F(GameDataLoopbackTest, EachProbeAnswerGivesItsState) {
    struct Case {
        const char* what;
        Server::Reply reply;
        ReachabilityState state;
    };
    const Case cases[] = {
        {"the expected text",
         {Server::Mode::Body, "tarnwick-online\n"},
         ReachabilityState::Verified},
        {"a log-in portal",
         {Server::Mode::Body, "<html>Sign in</html>"},
         ReachabilityState::Mismatch},
        {"a missing page", {Server::Mode::NotFound}, ReachabilityState::Mismatch},
        {"a closed connection", {Server::Mode::Close}, ReachabilityState::Error},
    };
    for (const Case& c : cases) {
        Scene scene;
        CurlHttpClient client;
        ReachabilityChecker& r = scene.CreateObject("r").AddComponent<ReachabilityChecker>();
        r.http = &client;
        // The index of the case, taken from its place in the array, gives each case a probe
        // address of its own.
        r.url = host.url() + "probe-" + std::to_string(&c - cases) + ".txt";
        host.Answer("probe-" + std::to_string(&c - cases) + ".txt", c.reply);
        // A single Tick starts the checker and sends the probe. After that only the client is
        // polled and the scene stands still, so no retry comes due and one probe decides the
        // state.
        scene.Tick(kDt);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (r.State() == ReachabilityState::Pending && std::chrono::steady_clock::now() < end) {
            client.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_EQ(r.State(), c.state) << c.what;
    }
    // Nobody listens any more.
    const std::string gone = host.url() + "online.txt";
    host.Stop();
    Scene scene;
    CurlHttpClient client;
    ReachabilityChecker& r = scene.CreateObject("r").AddComponent<ReachabilityChecker>();
    r.http = &client;
    r.url = gone;
    scene.Tick(kDt);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (r.State() == ReachabilityState::Pending && std::chrono::steady_clock::now() < end) {
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Error means that no HTTP answer came at all; a portal or a missing page is still an answer
    // and gives Mismatch.
    EXPECT_EQ(r.State(), ReachabilityState::Error);
}

TEST_F(GameDataLoopbackTest, ANewerVersionNamedByTheServerIsDownloadedCachedAndThenStartedFrom) {
    const std::string bundle = Bundle(R"({"version_game_data":7,"combo_count":13})");
    host.Answer("data.zip", {Server::Mode::Body, bundle});
    LoopbackRun& r = Start();
    r.web->GetServerInfo();
    ASSERT_TRUE(r.RunUntil([&] { return r.gc->version_game_data == 7 && !r.assets->downloading; }));
    EXPECT_EQ(r.gc->gameData.combo_count, 13);
    EXPECT_EQ(r.gc->gameData.rating_version, 2);
    EXPECT_EQ(testing::ReadText(Cached(7)), bundle);
    // One download is enough although the server time was asked for twice, by the start-up itself
    // and by the GetServerInfo call above.
    EXPECT_EQ(host.CountOf("data.zip"), 1u);
    EXPECT_TRUE(game.Problems().empty());

    LoopbackRun& again = Start();
    // The first run is destroyed by now, so 13 has to come from the cached file; the request count
    // below, still 1, rules out a second download.
    EXPECT_EQ(again.gc->gameData.combo_count, 13);
    again.web->GetServerInfo();
    ASSERT_TRUE(again.RunUntil([&] { return log.Contains("Version : 7 already downloaded"); }));
    EXPECT_EQ(host.CountOf("data.zip"), 1u);
}

TEST_F(GameDataLoopbackTest, BundlesThatAreNotTakenLeaveTheSavedVersion) {
    struct Case {
        const char* what;
        Server::Reply reply;
        const char* line;
    };
    // There are three different ends: an archive whose entry is absent, too large or outside the
    // root counts as having no bundle object, an error page fails the download, and a readable
    // bundle can still hold the wrong version.
    const Case cases[] = {
        {"no entry",
         {Server::Mode::Body, test::MakeZip({{"readme.txt", "x"}})},
         "NO BUNDLE OBJECT FOUND"},
        {"HTML instead of a zip", {Server::Mode::Html500}, "ERROR downloading bundle"},
        {"an oversize entry",
         {Server::Mode::Body, test::MakeZip({{"game_data.json", std::string(300 << 10, ' ')}})},
         "NO BUNDLE OBJECT FOUND"},
        {"the entry one folder up",
         {Server::Mode::Body, test::MakeZip({{"../game_data.json", R"({"version_game_data":7})"}})},
         "NO BUNDLE OBJECT FOUND"},
        {"another version",
         {Server::Mode::Body, Bundle(R"({"version_game_data":6})")},
         "holds version 6, not the version asked for"},
    };
    LoopbackRun& r = Start();
    // The start-up's own server-time request and the download it starts come first, so
    // that each answer below goes to the request of its case.
    ASSERT_TRUE(r.RunUntil([&] {
        return r.gc->first_time_server_fetch && host.CountOf("data.zip") >= 1 &&
               !r.assets->downloading;
    }));
    // Each case names a version of its own: a refused one is not downloaded again.
    uint32_t version = 7;
    for (const Case& c : cases) {
        log.Clear();
        // Start-up has already asked for version 7, so the cases use 8, 9, 10, 11 and 12.
        ++version;
        host.AnswerOnce("data.zip", c.reply);
        game.AnswerOnce("tarn_gettime.php", {Server::Mode::Body, ServerTime(version)});
        const size_t before = host.CountOf("data.zip");
        r.web->GetServerInfo();
        // The downloading flag is false before the transfer starts as well as after it, so the
        // request count has to rise too before the wait may end.
        EXPECT_TRUE(r.RunUntil([&] {
            return host.CountOf("data.zip") == before + 1 && !r.assets->downloading;
        })) << c.what;
        EXPECT_TRUE(r.RunUntil([&] { return log.Contains(c.line); })) << c.what;
        // 5 is the version the game holds with this fresh data folder; another value would mean
        // that a refused bundle was applied.
        EXPECT_EQ(r.gc->version_game_data, 5u) << c.what;
        EXPECT_FALSE(std::filesystem::exists(Cached(version))) << c.what;
    }
}

// The download takes what the bundle reader takes, one limit for both: a bundle of 2 MiB
// is taken and started from the next time. One larger than the limit is refused and,
// however often the server names its version, fetched once in a run.
TEST_F(GameDataLoopbackTest, DownloadAndReaderShareOneLimitAndARefusedVersionIsFetchedOncePerRun) {
    // The third argument of MakeZip stores the entries uncompressed. Compressed, a run of equal
    // letters would shrink to almost nothing and the archive would miss the size it is made for.
    const auto padded = [](uint32_t version, size_t pad) {
        return test::MakeZip(
            {{"game_data.json",
              R"({"version_game_data":)" + std::to_string(version) + R"(,"combo_count":13})"},
             {"pad.bin", std::string(pad, 'p')}},
            true);
    };
    const std::string twoMiB = padded(7, size_t{2} << 20);
    const std::string tooLarge = padded(8, BundleArchive::kMaxArchiveBytes);
    // A bundle below the default cap would pass without a raised one, and the test would not show
    // that bundle requests allow larger replies.
    ASSERT_GT(twoMiB.size(), HttpRequest::kDefaultMaxReplyBytes);
    ASSERT_GT(tooLarge.size(), BundleArchive::kMaxArchiveBytes);
    host.Answer("data.zip", {Server::Mode::Body, twoMiB});
    LoopbackRun& r = Start();
    ASSERT_TRUE(r.RunUntil([&] { return r.gc->version_game_data == 7 && !r.assets->downloading; }))
        << host.CountOf("data.zip");
    EXPECT_EQ(r.gc->gameData.combo_count, 13);
    EXPECT_EQ(testing::ReadText(Cached(7)), twoMiB);
    EXPECT_EQ(host.CountOf("data.zip"), 1u);

    host.Answer("data.zip", {Server::Mode::Body, tooLarge});
    game.Answer("tarn_gettime.php", {Server::Mode::Body, ServerTime(8)});
    r.web->GetServerInfo();
    ASSERT_TRUE(r.RunUntil([&] {
        return log.Contains("Game-data version 8 is refused; it is not downloaded again");
    }));
    // The wording is the HTTP client's, so the transfer stopped at the cap before the bundle
    // reader saw an archive.
    EXPECT_TRUE(log.Contains("reply larger than 8 MiB"));
    // Named again by the server time and by save replies.
    for (int i = 0; i < 3; ++i) {
        log.Clear();
        r.web->GetServerInfo();
        ASSERT_TRUE(
            r.RunUntil([&] { return log.Contains("Version : 8 was refused in this run"); }));
        r.gc->HandleSaveUser(R"({"version_game_data":8})", {});
        ASSERT_TRUE(
            r.RunUntil([&] { return log.Contains("Version : 8 was refused in this run"); }));
    }
    // One fetch of version 7 and one of version 8, although 8 was named seven times: once before
    // the loop and twice in each of its three rounds.
    EXPECT_EQ(host.CountOf("data.zip"), 2u);
    EXPECT_EQ(r.gc->version_game_data, 7u);
    EXPECT_FALSE(std::filesystem::exists(Cached(8)));

    // The next run starts from the cached 2 MiB bundle and tries version 8 once more, for
    // its own server-time request.
    log.Clear();
    LoopbackRun& again = Start();
    EXPECT_EQ(again.gc->gameData.combo_count, 13);
    // A refusal lasts as long as the run and is not read back from the data folder, so the count
    // goes from 2 to 3 here and then stays there.
    ASSERT_TRUE(again.RunUntil(
        [&] { return host.CountOf("data.zip") == 3 && !again.assets->downloading; }));
    again.web->GetServerInfo();
    ASSERT_TRUE(
        again.RunUntil([&] { return log.Contains("Version : 8 was refused in this run"); }));
    EXPECT_EQ(host.CountOf("data.zip"), 3u);
}

TEST_F(GameDataLoopbackTest, ACorruptCachedBundleIsFetchedAgain) {
    const std::string bundle = Bundle(R"({"version_game_data":7})");
    host.Answer("data.zip", {Server::Mode::Body, bundle});
    std::filesystem::create_directories(Cached(7).parent_path());
    // Planted before Start, so that the first lookup of version 7 meets the broken file.
    testing::WriteText(Cached(7), "PK broken");
    LoopbackRun& r = Start();
    r.web->GetServerInfo();
    ASSERT_TRUE(r.RunUntil([&] { return r.gc->version_game_data == 7; }));
    EXPECT_TRUE(log.Contains("Cached bundle 7.zip cannot be read"));
    EXPECT_EQ(host.CountOf("data.zip"), 1u);
    EXPECT_EQ(testing::ReadText(Cached(7)), bundle);
}

}  // namespace
}  // namespace tw
