#include <gtest/gtest.h>

#include "../support/social_session.h"
#include "platform/app/url_opener.h"
#include "platform/social/local_social_sdk.h"
#include "platform/ui/text.h"
#include "state/facebook_s.h"
#include "window_pages_fixture.h"

namespace tw {
namespace {

using MenuTest = WindowPagesFixture;

TEST_F(MenuTest, EveryMenuButtonOpensItsPage) {
    struct Case {
        int32_t from;  // sub-window holding the button
        const char* button;
        int32_t window;
        int32_t page;
    };
    const Case cases[] = {
        {7, "ButtonSettings", 1, 0},
        {7, "ButtonTips", 12, 0},
        {7, "ButtonProfile", 8, 0},
        {7, "ButtonShop", 10, 0},
        {7, "ButtonRate", 7, 0},  // no store link opens here: Rate Us is not offered
        {7, "ButtonCredits", 9, 43},
        {7, "ButtonRankings", 9, 30},  // offline: the no-internet page
        {12, "ButtonGeneralTips", 9, 21},
        {12, "ButtonSuitChangeTips", 9, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        OpenMenu();
        if (c.from == 12) {
            Tap(Control(7, "ButtonTips"));
            Seconds(1.5f);
            ASSERT_TRUE(Shown(12));
        }
        Tap(Control(c.from, c.button));
        Seconds(1.5f);
        EXPECT_TRUE(Shown(c.window));
        EXPECT_EQ(window->current_help_window, c.page);
        CloseAll();
    }
}

// An object's rectangle in world units: left, right, bottom, top.
struct Box {
    float l, r, b, t;
    bool Holds(const Box& o) const { return o.l >= l && o.r <= r && o.b >= b && o.t <= t; }
};
Box BoxOf(const SceneObject& o) {
    const Vec3 p = o.WorldPosition();
    const Vec3 s = o.WorldScale();
    const float w = o.size.x * s.x / 2, h = o.size.y * s.y / 2;
    return {p.x - w, p.x + w, p.y - h, p.y + h};
}

TEST_F(MenuTest, TheLogInButtonLiesInsideTheFrameUnderThePageUntilLoggedIn) {
    test::SocialSession session;
    session.Set(scene, false);  // a log-in is set up, and the player is logged out
    const SceneObject& login = window->buttonLoginFacebookBackground->object();
    auto check = [&](int32_t subWindow) {
        ASSERT_TRUE(login.activeInHierarchy());
        const Box frame = BoxOf(*window->windowRect);
        const Box button = BoxOf(login);
        EXPECT_TRUE(frame.Holds(button)) << "frame " << frame.b << ".." << frame.t << ", button "
                                         << button.b << ".." << button.t;
        // The page keeps its room: the button is under all of it.
        const Box page = BoxOf(*window->subWindows.at(static_cast<size_t>(subWindow - 1)));
        EXPECT_GE(page.b, button.t);
        EXPECT_TRUE(frame.Holds(page));
    };
    OpenMenu();
    check(7);
    const char* buttons[] = {"ButtonSettings", "ButtonTips", "ButtonProfile", "ButtonShop",
                             "ButtonCredits"};
    for (const char* name : buttons) {
        SCOPED_TRACE(name);
        Tap(Control(7, name));
        Seconds(1.5f);
        check(window->current_window);
        CloseAll();
        OpenMenu();
    }
    CloseAll();

    // Logged in, the button leaves and the frame is the page's own size again.
    session.Set(scene, true);
    OpenMenu();
    EXPECT_FALSE(login.activeInHierarchy());
    EXPECT_EQ(window->windowRect->size.y, window->subWindows.at(6)->size.y);
    EXPECT_EQ(window->subWindows.at(6)->localPosition.y, 0);
    CloseAll();
}

TEST_F(MenuTest, TheCreditsAndAnUnchangedSettingsPageReturnToTheMenu) {
    OpenMenu();
    Tap(Control(7, "ButtonCredits"));
    Seconds(1.5f);
    window->Clicked();  // OK
    Seconds(1.5f);
    EXPECT_TRUE(Shown(7));
    Tap(Control(7, "ButtonSettings"));
    Seconds(1.5f);
    window->Clicked();
    Seconds(1.5f);
    EXPECT_TRUE(Shown(7));
}

TEST_F(MenuTest, TheMenuButtonWaitsWhileTheBoardTakesNoTaps) {
    engine->can_click = false;
    Tap(Main_References::control->headerFooterScript->buttonMenu->object());
    Seconds(1.0f);
    EXPECT_FALSE(window->window_is_active);
    EXPECT_NE(window->current_window, 7);
}

TEST_F(MenuTest, NewGameAsksFirstWhileAGameRunsThenDealsAFreshOne) {
    OpenMenu();
    const CardRef first = engine->cardsList.front();
    Tap(Control(7, "ButtonNewGame"));
    Seconds(0.2f);
    // One press does not throw the game away: the question of the replay icon comes.
    ASSERT_TRUE(Shown(9));
    EXPECT_EQ(window->current_help_window, 32);
    EXPECT_EQ(engine->cardsList.front(), first);
    Tap(Control(9, "ButtonNewGame"));
    Seconds(1.5f);
    EXPECT_FALSE(window->window_is_active);
    EXPECT_FALSE(window->game_restart_pending);
    for (int i = 0; i < 1200 && !(engine->game_started && engine->can_click &&
                                  !engine->cardsList.empty() && engine->cardsList.front() != first);
         ++i) {
        scene.Tick(kDt);
    }
    ASSERT_FALSE(engine->cardsList.empty());
    EXPECT_NE(engine->cardsList.front(), first);  // dealt anew
}

TEST_F(MenuTest, ShareIsOfferedOnlyWithALinkAndAsksALoggedOutPlayerToLogIn) {
    struct Case {
        const char* what;
        const char* link;
        bool loggedIn;
        bool offered;
        int32_t page;   // the help page the press opens, 0 none
        size_t shares;  // shares asked of the social network
    };
    const Case cases[] = {
        {"no link (the default game data)", "", true, false, 0, 0},
        {"a link that is no web address", "file:///etc/passwd", true, false, 0, 0},
        {"logged out", "https://tarnwick.example/invite", false, true, 17, 0},
        {"logged in", "https://tarnwick.example/invite", true, true, 0, 1},
    };
    const LocalSocialSdk* social = scene.FindComponent<LocalSocialSdk>(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::SocialSession session;
        session.Set(scene, c.loggedIn);
        player->gameData.share_url_friends = c.link;
        const size_t before = social->shares.size();
        OpenMenu();
        // Every share button of the invite follows the link: the menu's, the friends
        // board's and the shop's.
        ASSERT_EQ(window->shareButtons.size(), 3u);
        for (const Button* b : window->shareButtons) EXPECT_EQ(b->interactable, c.offered);
        Tap(Control(7, "ButtonShare"));
        Seconds(1.5f);
        if (c.page != 0) {
            EXPECT_TRUE(Shown(9));
            EXPECT_EQ(window->current_help_window, c.page);
        } else {
            EXPECT_TRUE(Shown(7));
        }
        ASSERT_EQ(social->shares.size(), before + c.shares);
        if (c.shares != 0) {
            EXPECT_EQ(social->shares.back().link, c.link);
        }
        CloseAll();
    }
    EXPECT_EQ(window->FetchRandomSharePhrase(), "Share to earn 2 suit changes!");
}

TEST_F(MenuTest, TheLinksAreOfferedOnlyWithAnAddressTheOpenerTakes) {
    struct Case {
        const char* what;
        const char* email;
        const char* contact;
        bool emailOffered, contactOffered;
    };
    const Case cases[] = {
        {"the default game data", "", "", false, false},
        {"both set", "help@tarnwick.example", "https://tarnwick.example/contact", true, true},
        // A mail address that would add fields to the draft, a page that is no web address.
        {"both refused", "a@b?attach=/etc/passwd", "javascript:alert(1)", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player->gameData.email = c.email;
        player->gameData.contact_url = c.contact;
        const size_t before = window->urlOpener->opened().size();
        OpenMenu();
        EXPECT_EQ(window->buttonEmail->interactable, c.emailOffered);
        EXPECT_EQ(window->buttonContactUs->interactable, c.contactOffered);
        // Not offered, the caption fades too: the grey buttons would look the same otherwise.
        EXPECT_EQ(window->buttonEmail->object().GetComponentInChildren<Text>(true)->color.a < 1,
                  !c.emailOffered);
        Tap(Control(7, "ButtonEmail"));
        Tap(Control(7, "ButtonContactUs"));
        std::vector<std::string> expected;
        if (c.emailOffered) expected.push_back(std::string("mailto:") + c.email);
        if (c.contactOffered) expected.push_back(c.contact);
        const std::vector<std::string>& opened = window->urlOpener->opened();
        EXPECT_EQ(
            std::vector<std::string>(opened.begin() + static_cast<ptrdiff_t>(before), opened.end()),
            expected);
        // The credits end with the address to write to only when there is one.
        Tap(Control(7, "ButtonCredits"));
        Seconds(1.5f);
        ASSERT_EQ(window->current_help_window, 43);
        EXPECT_EQ(window->textEmail43->text,
                  c.emailOffered ? std::string("Write to us: ") + c.email : "");
        CloseAll();
    }
    LogCapture log;
    window->ButtonRateAndroid();  // no desktop handler takes store addresses
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "market://details?id="));
}

TEST_F(MenuTest, RateUsIsNotOfferedWhileItsStoreAddressIsRefused) {
    // No desktop handler takes the store's address, so page 56 would ask for a rating
    // that nothing on it can give.
    ASSERT_FALSE(UrlOpener::Accepts("market://details?id=" + window->packageIdentifier));
    OpenMenu();
    SceneObject& rate = Control(7, "ButtonRate");
    EXPECT_FALSE(rate.GetComponent<Button>()->interactable);
    EXPECT_LT(rate.GetComponentInChildren<Text>(true)->color.a, 1);
    Tap(rate);
    Seconds(1.5f);
    EXPECT_TRUE(Shown(7));
    EXPECT_EQ(window->current_help_window, 0);
    CloseAll();
}

// The queued pages that ask for what is not offered here do not show: a log-in (17, 44)
// where none is set up, a share (42) without a link, a store rating (56) that cannot open.
TEST_F(MenuTest, QueuedPagesAskingForWhatIsNotOfferedDoNotShow) {
    struct Case {
        const char* what;
        bool logIn;  // a social profile is set up (the player is logged out)
        bool share;  // the invite has a link
        std::vector<int32_t> shown;
    };
    const Case cases[] = {
        {"nothing offered", false, false, {8}},
        {"a log-in and a share", true, true, {17, 42, 44, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::SocialSession session;
        if (c.logIn) session.Set(scene, false);
        player->gameData.share_url_friends = c.share ? "https://tarnwick.example/invite" : "";
        OpenMenu();
        // What the engine's one-time help and the social client queue meanwhile.
        window->pending_popup_window = {17, 56, 42, 44, 8};
        std::vector<int32_t> shown;
        Tap(window->buttonClose->object());
        Seconds(1.5f);
        while (window->window_is_active && shown.size() < 8) {
            shown.push_back(window->current_help_window);
            window->Clicked();
            Seconds(1.5f);
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_TRUE(Closed());
        EXPECT_TRUE(window->pending_popup_window.empty());
    }
}

TEST_F(MenuTest, HelpButtonsAndTheFreeSuitChanges) {
    window->ButtonDiamondTrophy();
    Seconds(1.2f);
    EXPECT_EQ(window->current_help_window, 5);
    CloseAll();
    window->ButtonTrophyInfo();
    Seconds(1.2f);
    EXPECT_EQ(window->current_help_window, 8);
    CloseAll();
    const int32_t before = player->suit_change_count;
    window->ButtonAddSuitChange(0);
    EXPECT_EQ(player->suit_change_count, before + player->gameData.suit_change_free);
}

// Pictures of the menu and the tips menu (build folder).
TEST(MenuScreenshot, DrawsTheMenu) {
    DrawnScene d;
    ASSERT_TRUE(d.sdl.ok()) << d.sdl.error();
    MainWindow& window = *Main_References::control->mainWindowScript;
    window.ButtonMenu();
    d.Run(1.5f);
    EXPECT_TRUE(d.Shot("menu"));
    window.ButtonTips();
    d.Run(2.0f);
    EXPECT_EQ(window.current_window, 12);
    EXPECT_TRUE(d.Shot("tips_menu"));
}

}  // namespace
}  // namespace tw
