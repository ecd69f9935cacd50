#include <string>
#include <vector>

#include "connected_scene.h"
#include "platform/anim/panel_animator.h"
#include "platform/social/local_social_sdk.h"
#include "platform/ui/overlay_card.h"
#include "state/main_loading.h"

namespace tw {
namespace {

// A logged-in player whose server settings send nothing: no address, a salt of another
// length, an address the client refuses. The connection itself is verified.
struct UnusableServerTest : ConnectedTest {
    static SceneObject* Find(SceneObject& under, const std::string& name) {
        if (under.name == name) return &under;
        for (size_t i = 0; i < under.childCount(); ++i) {
            if (SceneObject* found = Find(*under.child(i), name)) return found;
        }
        return nullptr;
    }
    // Opens the menu from the footer's button; false when it did not show.
    bool OpenMenu() {
        GameFlowScene& g = *game;
        // Whatever came up by itself (a reminder, the diamond's page) is closed first.
        for (int i = 0; i < 4; ++i) {
            g.Run(1);
            g.CloseWindow();
        }
        if (!g.RunUntil([&] { return g.engine->game_started && g.Idle(); }, 20)) return false;
        g.Tap(g.header->buttonMenu->object());
        g.Run(0.8f);
        return g.mainWindow->window_is_active && g.mainWindow->current_window == 7;
    }
    // The page a menu button leads to, once the window has settled.
    int32_t PageFromMenu(const std::string& button) {
        GameFlowScene& g = *game;
        if (!OpenMenu()) return -1;
        SceneObject* b = Find(*g.mainWindow->subWindows.at(6), button);
        if (b == nullptr) return -2;
        g.Tap(*b);
        Run(3);
        const int32_t page = g.PageShown();
        g.CloseWindow();
        return page;
    }
    bool Veiled() const { return game->refs->mainLoadingScript->panel_shown; }
};

TEST_F(UnusableServerTest, TheLogInLiftsItsPanelTheFinishGoesOnAndTheOpenersSayWhy) {
    for (const char* setting :
         {"server_url=", "request_salt=short", "server_url=http://game.example/"}) {
        SCOPED_TRACE(setting);
        // The player logs in from the menu's Log In button and the stand-in's card.
        GameFlowScene& g = Connect(false, {setting});
        ASSERT_TRUE(RunUntil([&] { return Online() && g.header->internet_timer_on; }));
        LocalSocialSdk& sdk = *g.scene.FindComponent<LocalSocialSdk>(true);
        ASSERT_TRUE(OpenMenu());
        SceneObject* login = Find(g.mainWindow->m_Window1->object(), "ButtonLoginFacebook");
        ASSERT_NE(login, nullptr);
        g.Tap(*login);
        ASSERT_TRUE(RunUntil([&] { return sdk.loginWaiting(); }, 5));
        OverlayCard& card = *sdk.screen;
        g.Tap(card.right->object());
        ASSERT_TRUE(RunUntil([&] { return g.social->first_login_success; }, 5));
        EXPECT_TRUE(sdk.IsLoggedIn());
        Run(2);
        EXPECT_FALSE(Veiled()) << "\"Logging In...\" stays up";
        EXPECT_EQ(g.PageShown(), 28);
        ASSERT_TRUE(g.CloseWindow());

        // A win: no save can go out, so the finish does not wait for one.
        bool connectionWindow = false;
        const int delivered = g.Deliveries();
        const int32_t unsent = g.gc->trophies_diamond_other;
        PlayLastMove();
        EXPECT_TRUE(RunUntil(
            [&] {
                connectionWindow = connectionWindow || g.mainWindow->current_window == 11;
                return g.Deliveries() > delivered;
            },
            15));
        EXPECT_FALSE(connectionWindow);
        EXPECT_FALSE(g.engine->waiting_internet_window);
        EXPECT_EQ(g.gc->trophies_diamond_other, unsent + 1);  // kept for a server that takes it
        Run(1);
        g.CloseWindow();

        // The openers tell a logged-in player that the game server is out of reach.
        EXPECT_EQ(PageFromMenu("ButtonRankings"), 53);
        EXPECT_EQ(PageFromMenu("ButtonFriends"), 53);
        EXPECT_FALSE(Veiled());
        EXPECT_TRUE(server.received().empty());
        // The stand-in keeps a log-in in the data folder until a log-out: the next setting
        // logs in anew.
        session.Set(game->scene, false);
        game.reset();
        session.profileJson = test::SocialSession{"77", "Ann"}.profileJson;
    }
}

}  // namespace
}  // namespace tw
