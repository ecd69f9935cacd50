#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../platform/data/temp_folder.h"
#include "../support/fake_http_client.h"
#include "game/engine.h"
#include "platform/ads/local_advert_sdk.h"
#include "platform/anim/panel_animation_settings.h"
#include "platform/app/config.h"
#include "platform/art/art_book.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/input/pointer_input.h"
#include "platform/social/local_social_sdk.h"
#include "platform/ui/button.h"
#include "platform/ui/overlay_card.h"
#include "scene/scene_builder.h"
#include "state/ad_control.h"
#include "state/facebook_s.h"
#include "state/game_control.h"
#include "state/main_references.h"
#include "state/web_control.h"
#include "windows/main_window.h"

namespace tw::test {

// The program's scene, headless, with the online settings of the social profile file
// (profile.json in a fresh folder, written by WriteProfile) and of the advert id, the
// player's files in the same folder and pointer input for pressing the stand-ins'
// screens. The rules and one-time help pages count as shown, so no window opens by
// itself.
struct OnlineScene {
    static constexpr float kFrame = 1.0f / 60.0f;

    testing::TempFolder folder;
    Scene scene;
    PointerInput pointer{scene};
    ArtBook art;
    Config config;
    FakeHttpClient http;  // the game server: requests wait until a test answers them
    FacebookS* social = nullptr;
    AdControl* ads = nullptr;
    GameControl* gc = nullptr;
    WebControl* web = nullptr;
    MainWindow* window = nullptr;
    Engine* engine = nullptr;
    LocalSocialSdk* socialSdk = nullptr;
    LocalAdvertSdk* advertSdk = nullptr;

    // `client` and `serverUrl` replace the fake game server (an end-to-end test's own).
    explicit OnlineScene(const std::string& advertId = "", bool withProfile = true,
                         bool withPixels = false, HttpClient* client = nullptr,
                         const std::string& serverUrl = "http://127.0.0.1:9/")
        : art(withPixels) {
        Log::SetEchoToStderr(false);
        scene.random().Seed(7);
        std::string error;
        if (withProfile) {
            EXPECT_TRUE(config.Assign("social_profile=" + ProfilePath().string(), error));
        }
        EXPECT_TRUE(config.Assign("server_url=" + serverUrl, error));
        EXPECT_TRUE(config.Assign("request_salt=test-salt-1234", error));
        if (!advertId.empty()) {
            EXPECT_TRUE(config.Assign("advert_id=" + advertId, error));
        }
        SceneBuilder(
            scene, art,
            SceneServices{nullptr, &pointer, folder.path(), client ? client : &http, &config})
            .Build();
        scene.settings().SetInt("IntroRules", 1);
        for (const char* key : Engine::kOneTimeHelpKeys) scene.settings().SetInt(key, 1);
        scene.FindComponent<PanelAnimationSettings>(true)->panelSpeed = 4;
        social = FacebookS::controls;
        ads = AdControl::control;
        gc = GameControl::control;
        web = WebControl::control;
        engine = Engine::main;
        socialSdk = scene.FindComponent<LocalSocialSdk>(true);
        advertSdk = scene.FindComponent<LocalAdvertSdk>(true);
    }
    ~OnlineScene() { Log::SetEchoToStderr(true); }

    std::filesystem::path ProfilePath() const { return folder / "profile.json"; }
    void WriteProfile(const std::string& json) const { testing::WriteText(ProfilePath(), json); }

    // The main window registers itself at its start.
    void Start() {
        Frames(2);
        window = Main_References::control->mainWindowScript;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Tick(kFrame);
    }
    void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f)); }
    bool RunUntil(const std::function<bool()>& done, float seconds = 10) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            if (done()) return true;
            scene.Tick(kFrame);
        }
        return done();
    }
    // Presses and releases the pointer on a button, as the player does.
    void Tap(const Button* button) {
        ASSERT_NE(button, nullptr);
        const Vec3 p = button->object().WorldPosition();
        pointer.Press({p.x, p.y});
        scene.Tick(kFrame);
        pointer.Release({p.x, p.y});
        scene.Tick(kFrame);
    }
    // The kinds of the requests sent to the game server since the last ClearSent, in order.
    std::vector<std::string> Sent() const {
        std::vector<std::string> kinds;
        for (const HttpRequest& r : http.sent) {
            if (!r.headers.empty()) kinds.push_back(r.headers.front().name);
        }
        return kinds;
    }
    size_t SentOf(const std::string& kind) const {
        return static_cast<size_t>(std::ranges::count(Sent(), kind));
    }
    void ClearSent() { http.sent.clear(); }
    // The game server answers the user requests on their way: a player it does not know.
    void AnswerUserRequests() {
        for (size_t i = http.pending.size(); i-- > 0;) {
            if (http.pending[i].request.headers.front().name == WebControl::kFetchUserData) {
                http.Reply(i, 200, "user does not exist");
            }
        }
        Frames(2);
    }

    // The help page the main window shows once it has settled, or 0.
    int32_t ShownPage() {
        Seconds(2);
        return window->window_is_active && window->current_window == 9 ? window->current_help_window
                                                                       : 0;
    }
    // Closes whatever the main window shows.
    void CloseWindow() {
        if (window->window_is_active) window->HideOrMoveOut();
        Seconds(2);
    }
};

inline std::string Profile(const std::string& friendsJson, int total, bool loggedIn = false) {
    return std::string(R"({"user_id": "123", "first_name": "Ann", "picture": "ann.png",)") +
           R"("logged_in": )" + (loggedIn ? "true" : "false") + R"(, "friend_total": )" +
           std::to_string(total) + R"(, "friends": )" + friendsJson + "}";
}

}  // namespace tw::test
