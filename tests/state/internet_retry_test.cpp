#include "state/internet_retry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "../support/fake_http_client.h"
#include "game/engine.h"
#include "platform/anim/panel_animation_settings.h"
#include "platform/anim/panel_animator.h"
#include "platform/app/config.h"
#include "platform/app/screenshot.h"
#include "platform/app/sdl_context.h"
#include "platform/art/art_book.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/input/pointer_input.h"
#include "platform/net/reachability_checker.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/loading_effect.h"
#include "platform/ui/text.h"
#include "scene/scene_builder.h"
#include "state/facebook_s.h"
#include "state/main_references.h"
#include "windows/main_window.h"

namespace tw {
namespace {

constexpr float kDt = 1.0f / 60.0f;
const Color kWhite{1, 1, 1, 1};
const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};

bool Same(Color a, Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// The program's scene with a probe address: the connection is what the probe answers.
// The first probe got no answer, so the game starts offline.
struct InternetRetryTest : ::testing::Test {
    Scene scene;
    PointerInput input{scene};
    ArtBook art{false};
    Config config;
    test::FakeHttpClient http;
    InternetRetry* retry = nullptr;
    MainWindow* window = nullptr;
    ReachabilityChecker* checker = nullptr;

    InternetRetryTest() {
        Log::SetEchoToStderr(false);
        std::string error;
        config.Assign("reachability_url=http://127.0.0.1:9/online.txt", error);
        SceneBuilder(scene, art, SceneServices{nullptr, &input, {}, &http, &config}).Build();
        scene.settings().SetInt("IntroRules", 1);
        for (const char* key : Engine::kOneTimeHelpKeys) scene.settings().SetInt(key, 1);
        scene.FindComponent<PanelAnimationSettings>(true)->panelSpeed = 4;
        checker = scene.FindComponent<ReachabilityChecker>(true);
        Frames(1);
        http.Fail(0);
        Seconds(1.5f);
        retry = Main_References::control->internetRetryScript;
        window = Main_References::control->mainWindowScript;
    }
    ~InternetRetryTest() override { Log::SetEchoToStderr(true); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            scene.Tick(kDt);
        }
    }
    void Seconds(float s) { Frames(static_cast<int>(s / kDt + 0.5f)); }
    void Tap(const Button& button) {
        const Vec2 at = button.object().WorldPosition().xy();
        input.Press(at);
        Frames(1);
        input.Release(at);
        Frames(1);
    }
    // The connection comes back: the next probe gets the expected answer.
    void ConnectionBack() {
        Seconds(ReachabilityChecker::kRetrySeconds);
        ASSERT_EQ(http.pending.size(), 1u);
        http.Reply(0, 200, "tarnwick-online");
        Frames(1);
        ASSERT_TRUE(FacebookS::controls->HasInternet());
    }
    bool Spinning() const {
        LoadingEffect* e = LoadingEffect::Find(scene, InternetRetry::kLoadingEffectId);
        return e != nullptr && e->running();
    }
    bool ShowsOffline() const {
        return retry->textNoInternet->object().activeSelf() &&
               !retry->textYesInternet->object().activeSelf() &&
               retry->buttonContinue->interactable && !retry->buttonOK->interactable &&
               retry->iconFace->sprite == retry->faceNoInternet &&
               window->bannerText->text == "No Internet!";
    }
    bool ShowsOnline() const {
        return !retry->textNoInternet->object().activeSelf() &&
               retry->textYesInternet->object().activeSelf() &&
               !retry->buttonContinue->interactable && retry->buttonOK->interactable &&
               retry->iconFace->sprite == retry->faceYesInternet &&
               Same(retry->iconLink1->color, kGreen) && Same(retry->iconLink2->color, kGreen) &&
               window->bannerText->text == "Internet Restored!";
    }
};

TEST_F(InternetRetryTest, OfflineItFlashesTheLinksAndTurnsGreenWhenTheConnectionIsBack) {
    ASSERT_NE(checker, nullptr);
    EXPECT_EQ(FacebookS::controls->reachability, checker);
    window->PopupNoInternet();
    EXPECT_TRUE(ShowsOffline());  // filled when the sub-window is selected
    Seconds(1);
    ASSERT_TRUE(window->m_Window1->isIn());
    EXPECT_TRUE(retry->window_is_active);
    EXPECT_TRUE(Spinning());
    EXPECT_FALSE(window->buttonClose->interactable);
    EXPECT_TRUE(ShowsOffline());
    // Successive refreshes alternate the broken links between red and white.
    const Color first = retry->iconLink1->color;
    Seconds(0.5f);
    const Color second = retry->iconLink1->color;
    EXPECT_TRUE(Same(first, kRed) || Same(first, kWhite));
    EXPECT_TRUE(Same(second, kRed) || Same(second, kWhite));
    EXPECT_FALSE(Same(first, second));
    EXPECT_TRUE(Same(retry->iconLink1->color, retry->iconLink2->color));

    ConnectionBack();
    Seconds(0.5f);
    EXPECT_TRUE(ShowsOnline());
    EXPECT_TRUE(Spinning());
}

TEST_F(InternetRetryTest, PlayingOnOfflineEndsTheCheckAndItsLoadingEffectAtTheClose) {
    window->PopupNoInternet();
    Seconds(1);
    ASSERT_TRUE(window->m_Window1->isIn());
    Tap(*retry->buttonContinue);
    EXPECT_TRUE(window->continue_without_internet || Engine::main->skip_server_save);
    // The panel moves out; once it has closed the routine and its effect end at once.
    int frames = 0;
    while (retry->window_is_active && frames < 600) {
        Frames(1);
        ++frames;
    }
    ASSERT_FALSE(retry->window_is_active);
    EXPECT_FALSE(Spinning());
    EXPECT_TRUE(Engine::main->skip_server_save);
    // No refresh follows the close: it would write its banner over the next page's.
    const Color links = retry->iconLink1->color;
    window->bannerText->text = "Congrats!";
    Seconds(1.0f);
    EXPECT_TRUE(Same(retry->iconLink1->color, links));
    EXPECT_EQ(window->bannerText->text, "Congrats!");
    EXPECT_EQ(retry->RunningRoutineCount(), 0u);
}

TEST_F(InternetRetryTest, APageQueuedBehindTheWindowOpensOnlyAfterTheCheckAndItsFlagsEnded) {
    struct Case {
        const char* name;
        int32_t page;
        bool back;  // the connection is back and OK closes; else Play On while offline
    };
    for (const Case tc : {Case{"Play On offline, then the rank reminder", 38, false},
                          Case{"OK once back, then Congrats!", 46, true}}) {
        SCOPED_TRACE(tc.name);
        Engine& engine = *Engine::main;
        // The player's turn: no deal (whose move scan would open the queue) is under way.
        for (int i = 0; i < 1200 && !(engine.game_started && engine.can_click); ++i) Frames(1);
        engine.waiting_internet_window = true;  // as the finish sets it when it opens the popup
        window->PopupNoInternet();
        window->pending_popup_window.push_back(tc.page);
        Seconds(1);
        ASSERT_TRUE(retry->window_is_active);
        if (tc.back) {
            ConnectionBack();
            Seconds(0.6f);
            ASSERT_TRUE(ShowsOnline());
            Tap(*retry->buttonOK);
        } else {
            Tap(*retry->buttonContinue);
        }
        // From the first frame the queued page is there, the connection window is over.
        int frames = 0;
        while (!(window->current_window == 9 && window->current_help_window == tc.page) &&
               frames++ < 600) {
            Frames(1);
        }
        ASSERT_EQ(window->current_help_window, tc.page);
        EXPECT_FALSE(retry->window_is_active);
        EXPECT_FALSE(Spinning());
        EXPECT_FALSE(engine.waiting_internet_window);
        EXPECT_EQ(engine.skip_server_save, !tc.back);
        Seconds(1.5f);
        EXPECT_NE(window->bannerText->text, "Internet Restored!");
        EXPECT_NE(window->bannerText->text, "No Internet!");
        EXPECT_FALSE(Spinning());
        EXPECT_EQ(retry->RunningRoutineCount(), 0u);
        window->ButtonClose();
        Seconds(1.5f);
        engine.skip_server_save = false;
    }
}

TEST_F(InternetRetryTest, APageOpenedInPlaceOfTheWindowEndsItsCheckToo) {
    Engine& engine = *Engine::main;
    engine.waiting_internet_window = true;
    window->PopupNoInternet();
    Seconds(1);
    ASSERT_TRUE(retry->window_is_active);
    // The game-server client's page for a missing rank page opens over whatever shows.
    window->WindowHelp(53);
    Seconds(1.5f);
    ASSERT_EQ(window->current_help_window, 53);
    EXPECT_FALSE(retry->window_is_active);
    EXPECT_FALSE(Spinning());
    EXPECT_FALSE(engine.waiting_internet_window);
    EXPECT_NE(window->bannerText->text, "No Internet!");
    EXPECT_EQ(retry->RunningRoutineCount(), 0u);
}

TEST_F(InternetRetryTest, OpeningTheWindowAgainLeavesOneCheckingRoutine) {
    const int titleSize = window->bannerText->fontSize;
    window->PopupNoInternet();
    Seconds(1);
    Tap(*retry->buttonContinue);
    while (retry->window_is_active) Frames(1);
    // Reopened within the old routine's last half second.
    window->PopupNoInternet();
    Seconds(1);
    ASSERT_TRUE(window->m_Window1->isIn());
    EXPECT_EQ(retry->RunningRoutineCount(), 1u);
    EXPECT_TRUE(Spinning());  // the old routine's end does not stop the new one's effect
    Seconds(2);
    EXPECT_TRUE(Spinning());
    EXPECT_EQ(retry->RunningRoutineCount(), 1u);
    ConnectionBack();
    Seconds(0.5f);
    EXPECT_TRUE(ShowsOnline());
    EXPECT_LT(window->bannerText->fontSize, titleSize);  // the longer title fits the ribbon
    // The result saved, the engine closes the window; the next window's title is full size.
    window->HideWindow();
    Seconds(2);
    EXPECT_FALSE(Spinning());
    EXPECT_EQ(window->bannerText->fontSize, titleSize);
}

TEST_F(InternetRetryTest, OkClosesTheWindowOnlyOnceTheConnectionIsBack) {
    window->PopupNoInternet();
    Seconds(1);
    Tap(*retry->buttonOK);
    Seconds(1);
    EXPECT_TRUE(window->window_is_active);
    EXPECT_TRUE(window->m_Window1->isIn());
    ConnectionBack();
    Seconds(0.5f);
    ASSERT_TRUE(ShowsOnline());
    Tap(*retry->buttonOK);
    Seconds(1.5f);
    EXPECT_FALSE(window->window_is_active);
    EXPECT_FALSE(retry->window_is_active);
    EXPECT_FALSE(window->continue_without_internet);
}

TEST_F(InternetRetryTest, ASavedResultIsLogged) {
    LogCapture log;
    retry->SaveSuccess();
    EXPECT_TRUE(log.Contains("SaveSuccess"));
}

// Draws the connection window offline and restored to PNG files in the build folder, for
// looking at.
TEST(InternetRetryScreenshot, DrawsBothStates) {
    SdlContext sdl(false);
    ASSERT_TRUE(sdl.ok()) << sdl.error();
    Log::SetEchoToStderr(false);
    Scene scene;
    ArtBook art(true);
    SceneBuilder(scene, art, SceneServices{}).Build();
    scene.settings().SetInt("IntroRules", 1);
    for (const char* key : Engine::kOneTimeHelpKeys) scene.settings().SetInt(key, 1);
    scene.FindComponent<PanelAnimationSettings>(true)->panelSpeed = 4;
    auto run = [&](float s) {
        for (int i = 0; i < static_cast<int>(s / kDt + 0.5f); ++i) scene.Tick(kDt);
    };
    run(0.2f);
    Main_References::control->mainWindowScript->PopupNoInternet();
    run(1.2f);
    // The window shows badges of its own, not the hub's faces, red offline, green online.
    InternetRetry& retry = *Main_References::control->internetRetryScript;
    EXPECT_EQ(retry.iconFace->sprite, retry.faceNoInternet);
    for (const SpriteRef& emoji :
         {Main_References::control->iconFaceDead, Main_References::control->iconFaceShy}) {
        EXPECT_NE(retry.faceNoInternet, emoji);
        EXPECT_NE(retry.faceYesInternet, emoji);
    }
    auto inks = [](const Sprite& s) {  // mean red and green of the opaque pixels, and white ones
        double r = 0, g = 0;
        int n = 0, white = 0;
        for (uint32_t p : s.pixels()) {
            if ((p >> 24) < 250) continue;
            r += (p >> 16) & 255;
            g += (p >> 8) & 255;
            ++n;
            white += (p & 0xffffff) == 0xffffff ? 1 : 0;
        }
        return std::tuple{r / n, g / n, white};
    };
    const auto [offRed, offGreen, offWhite] = inks(*retry.faceNoInternet);
    const auto [onRed, onGreen, onWhite] = inks(*retry.faceYesInternet);
    EXPECT_GT(offRed, offGreen + 40);
    EXPECT_GT(onGreen, onRed + 40);
    EXPECT_GT(offWhite, 100);  // the signal
    EXPECT_GT(onWhite, 100);
    const std::filesystem::path folder = std::filesystem::path(TARNWICK_BINARY).parent_path();
    EXPECT_TRUE(WriteScreenshot(scene, (folder / "connection_offline.png").string()));
    FacebookS::controls->internet_verified = true;  // no checker in this scene
    run(0.6f);
    EXPECT_TRUE(WriteScreenshot(scene, (folder / "connection_restored.png").string()));
    Log::SetEchoToStderr(true);
}

}  // namespace
}  // namespace tw
