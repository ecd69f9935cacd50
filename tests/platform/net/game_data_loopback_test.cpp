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
            scene.Tick(kDt);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
};

struct GameDataLoopbackTest : ::testing::Test {
    GameDataLoopbackTest() {
        Log::SetEchoToStderr(false);
        host.Answer("online.txt", {Server::Mode::Body, "tarnwick-online"});
        game.Answer("tarn_gettime.php", {Server::Mode::Body, ServerTime(7)});
    }
    ~GameDataLoopbackTest() override {
        run.reset();
        Log::SetEchoToStderr(true);
    }
    LoopbackRun& Start() {
        run.reset();
        run = std::make_unique<LoopbackRun>(game, host, folder.path());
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
        r.url = host.url() + "probe-" + std::to_string(&c - cases) + ".txt";
        host.Answer("probe-" + std::to_string(&c - cases) + ".txt", c.reply);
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
    EXPECT_EQ(host.CountOf("data.zip"), 1u);
    EXPECT_TRUE(game.Problems().empty());

    LoopbackRun& again = Start();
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
         "not the version asked for 7"},
    };
    LoopbackRun& r = Start();
    for (const Case& c : cases) {
        log.Clear();
        host.AnswerOnce("data.zip", c.reply);
        const size_t before = host.CountOf("data.zip");
        r.web->GetServerInfo();
        EXPECT_TRUE(r.RunUntil([&] {
            return host.CountOf("data.zip") == before + 1 && !r.assets->downloading;
        })) << c.what;
        EXPECT_TRUE(r.RunUntil([&] { return log.Contains(c.line); })) << c.what;
        EXPECT_EQ(r.gc->version_game_data, 5u) << c.what;
        EXPECT_FALSE(std::filesystem::exists(Cached(7))) << c.what;
    }
}

TEST_F(GameDataLoopbackTest, ACorruptCachedBundleIsFetchedAgain) {
    const std::string bundle = Bundle(R"({"version_game_data":7})");
    host.Answer("data.zip", {Server::Mode::Body, bundle});
    std::filesystem::create_directories(Cached(7).parent_path());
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
