#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "../platform/data/temp_folder.h"
#include "../support/fake_http_client.h"
#include "../support/zip_maker.h"
#include "platform/app/config.h"
#include "platform/art/art_book.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "scene/scene_builder.h"
#include "state/asset_manager.h"
#include "state/facebook_s.h"
#include "state/game_control.h"
#include "state/web_control.h"
#include "windows/header_footer.h"

namespace tw {

// One run of the program's scene, headless, with the online settings `config`, the HTTP
// client `http` (null: offline) and the data and cache folders of the test. The scene
// polls the HTTP client once a frame.
struct GameDataRun {
    static constexpr float kFrame = 1.0f / 60.0f;

    Scene scene;
    ArtBook art{false};
    HttpClient* http;
    GameControl* gc = nullptr;
    AssetManager* assets = nullptr;
    WebControl* web = nullptr;
    HeaderFooter* header = nullptr;

    GameDataRun(const std::filesystem::path& data, const std::filesystem::path& cache,
                const Config& config, HttpClient* client)
        : http(client) {
        SceneBuilder(scene, art,
                     SceneServices{nullptr, nullptr, data, http, &config, nullptr, cache})
            .Build();
        gc = GameControl::control;
        assets = AssetManager::control;
        web = WebControl::control;
        header = scene.FindComponent<HeaderFooter>(true);
    }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) {
            scene.Tick(kFrame);
        }
    }
};

struct GameDataTest : ::testing::Test {
    static constexpr const char* kBundleUrl = "http://127.0.0.1:9/tarnwick-data.zip";

    GameDataTest() {
        Log::SetEchoToStderr(false);
        std::string error;
        config.Assign(std::string("bundle_url=") + kBundleUrl, error);
        config.Assign("server_url=http://127.0.0.1:9/", error);
        config.Assign("request_salt=fourteen-chars", error);
    }
    ~GameDataTest() override {
        run.reset();
        Log::SetEchoToStderr(true);
    }

    std::filesystem::path Cache() const { return folder.path() / "cache"; }
    std::filesystem::path Cached(uint32_t version) const {
        return Cache() / (std::to_string(version) + ".zip");
    }
    // A bundle holding game_data.json with `json`.
    static std::string BundleOf(const std::string& json) {
        return test::MakeZip({{"game_data.json", json}});
    }
    static std::string GameDataJson(uint32_t version, const std::string& more = "") {
        return "{\"version_game_data\":" + std::to_string(version) + more + "}";
    }
    void PutInCache(uint32_t version, const std::string& bytes) const {
        std::filesystem::create_directories(Cache());
        testing::WriteText(Cached(version), bytes);
    }
    // Leaves a save file whose game-data version is `version`.
    void SaveVersion(uint32_t version) {
        Start(nullptr);
        run->gc->version_game_data = version;
        run->gc->Save(false);
        run.reset();
        log.Clear();
    }
    // A new run on the same folders; its first frame has run.
    GameDataRun& Start(HttpClient* client, bool online = true) {
        run.reset();
        run = std::make_unique<GameDataRun>(folder.path(), Cache(), config, client);
        // Online as far as the social client's stand-in answers: there is no probe address.
        if (FacebookS::controls != nullptr) FacebookS::controls->internet_verified = online;
        run->Frames(1);
        return *run;
    }
    // The server-time requests sent so far.
    size_t ServerTimeRequests() const {
        size_t n = 0;
        for (const HttpRequest& r : http.sent) n += r.url == "http://127.0.0.1:9/tarn_gettime.php";
        return n;
    }
    // The bundle requests sent so far.
    size_t BundleRequests() const {
        size_t n = 0;
        for (const HttpRequest& r : http.sent) n += r.url == kBundleUrl;
        return n;
    }
    // The oldest pending bundle request (the social client may have asked the game server
    // for its time meanwhile).
    size_t PendingBundle() const {
        for (size_t i = 0; i < http.pending.size(); ++i) {
            if (http.pending[i].request.url == kBundleUrl) return i;
        }
        ADD_FAILURE() << "no bundle request is pending";
        return 0;
    }
    // Answers the oldest pending bundle request and runs the frames that deliver it and let
    // the waiting routine go on.
    void Answer(int status, const std::string& body) {
        http.Reply(PendingBundle(), status, body);
        run->Frames(2);
    }

    testing::TempFolder folder;
    Config config;
    test::FakeHttpClient http;
    LogCapture log;
    std::unique_ptr<GameDataRun> run;
};

}  // namespace tw
