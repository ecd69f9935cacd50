// What the online controls offer, and what they answer, in each setup a player can have:
// pressed as the player presses them, in the program's own scene, against servers of the
// test's own.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "../support/online_setup.h"
#include "platform/anim/panel_animator.h"
#include "platform/ui/text.h"

namespace tw {
namespace {

using test::OnlineSetup;

SceneObject* Find(SceneObject& under, std::string_view name) {
    if (under.name == name) return &under;
    for (size_t i = 0; i < under.childCount(); ++i) {
        if (SceneObject* found = Find(*under.child(i), name)) return found;
    }
    return nullptr;
}

// What the main window shows: the sub-window, a help page as 100 + page, 0 nothing.
int32_t Shown(const MainWindow& w) {
    if (!w.window_is_active) return 0;
    return w.current_window == 9 ? 100 + w.current_help_window : w.current_window;
}

// Every text of a help page, one after another.
std::string PageText(const SceneObject& page) {
    std::string all;
    if (const Text* t = page.GetComponent<Text>()) all += t->text + " ";
    for (size_t i = 0; i < page.childCount(); ++i) all += PageText(*page.child(i));
    return all;
}

struct Player {
    OnlineSetup& s;
    GameFlowScene& g = s.game();
    MainWindow& w = *g.mainWindow;

    // Back to the player's turn with nothing shown.
    bool Rest() {
        g.CloseWindow();
        return s.RunUntil([&] { return !w.window_is_active && g.engine->game_started && g.Idle(); },
                          20);
    }
    bool OpenMenu() {
        if (!Rest()) return false;
        g.Tap(g.header->buttonMenu->object());
        s.Run(1.2f);
        return Shown(w) == 7;
    }
    // Presses a control and waits for what it opens.
    int32_t Press(SceneObject& control) {
        g.Tap(control);
        s.Run(3);
        return Shown(w);
    }
    int32_t PressInMenu(const char* button) {
        if (!OpenMenu()) return -1;
        SceneObject* b = Find(*w.subWindows.at(6), button);
        return b != nullptr ? Press(*b) : -2;
    }
    std::string TextShown() const {
        return w.current_window == 9
                   ? PageText(*w.helpSubWindows.at(static_cast<size_t>(w.current_help_window - 1)))
                   : "";
    }
    bool LogInShown() const {
        return w.buttonLoginFacebookBackground->object().activeInHierarchy();
    }
};

// One answer: what opened (sub-window, or 100 + help page) and a piece of its text.
struct Answer {
    int32_t shown;
    const char* says;
};

struct Row {
    const char* name;
    OnlineSetup::Settings settings;
    bool logIn;                // the player logs in first, through the Log In button
    bool logInOffered;         // every window's frame shows the Log In button
    Answer rankings;           // the menu's Rankings (the header's rating opens the same)
    Answer friends;            // the menu's Friends
    Answer current;            // the header's current-season button
    Answer profileLogIn;       // Menu, Profile, Log In (nothing to press without the button)
    const char* loggedInSays;  // the Success page after the log-in
    const char* profileSays;   // the profile logged out, in place of the player's record
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

constexpr const char* kNotSetUp = "Online play is not set up here";
constexpr const char* kNoConnection = "This needs an internet connection";
constexpr const char* kLogIn = "Log in to save your trophies online";
constexpr const char* kLogInWithoutServer = "Log in to show your name and picture";
constexpr const char* kNoRankings = "The online rankings are not available in this setup";

struct OfflineControls : ::testing::TestWithParam<Row> {
    OfflineControls() { Log::SetEchoToStderr(false); }
    ~OfflineControls() override { Log::SetEchoToStderr(true); }
};

void ExpectAnswer(Player& p, int32_t shown, const Answer& expected) {
    EXPECT_EQ(shown, expected.shown);
    if (expected.says != nullptr) {
        EXPECT_NE(p.TextShown().find(expected.says), std::string::npos) << p.TextShown();
    }
}

TEST_P(OfflineControls, OfferOnlyWhatLeadsSomewhereAndSayWhatIsSo) {
    const Row& row = GetParam();
    OnlineSetup s(row.settings);
    ASSERT_TRUE(s.Launch());
    s.game().gc->gameData.seasonal_active = true;
    Player p{s};
    if (row.logIn) {
        ASSERT_TRUE(s.LogIn());
        const std::string success = PageText(*p.w.helpSubWindows.at(27));
        EXPECT_NE(success.find(row.loggedInSays), std::string::npos) << success;
    }
    s.Run(3);  // the start-up's requests come and go

    // The frame of every window the menu leads to, and of a help page.
    ASSERT_TRUE(p.OpenMenu());
    EXPECT_EQ(p.LogInShown(), row.logInOffered) << "menu";
    for (const char* button :
         {"ButtonSettings", "ButtonTips", "ButtonProfile", "ButtonShop", "ButtonCredits"}) {
        SCOPED_TRACE(button);
        const int32_t shown = p.PressInMenu(button);
        EXPECT_GT(shown, 0);
        EXPECT_EQ(p.LogInShown(), row.logInOffered);
    }

    {
        SCOPED_TRACE("Rankings");
        ExpectAnswer(p, p.PressInMenu("ButtonRankings"), row.rankings);
    }
    {
        SCOPED_TRACE("the header's rating");
        ASSERT_TRUE(p.Rest());
        ExpectAnswer(p, p.Press(*p.g.header->ratingText->object().parent()), row.rankings);
    }
    {
        SCOPED_TRACE("Friends");
        ExpectAnswer(p, p.PressInMenu("ButtonFriends"), row.friends);
    }
    {
        SCOPED_TRACE("the header's current-season button");
        ASSERT_TRUE(p.Rest());
        ExpectAnswer(p, p.Press(p.g.header->backgroundButtonCurrent->object()), row.current);
    }
    if (row.profileSays != nullptr) {
        SCOPED_TRACE("Menu, Profile");
        ASSERT_EQ(p.PressInMenu("ButtonProfile"), 8);
        SceneObject* none = Find(*p.w.subWindows.at(7), "NotLoggedIn");
        ASSERT_NE(none, nullptr);
        EXPECT_TRUE(none->activeInHierarchy());
        EXPECT_NE(PageText(*none).find(row.profileSays), std::string::npos) << PageText(*none);
    }
    if (row.profileLogIn.shown != 0) {
        SCOPED_TRACE("Menu, Profile, Log In");
        ASSERT_EQ(p.PressInMenu("ButtonProfile"), 8);
        SceneObject* login =
            Find(p.w.buttonLoginFacebookBackground->object(), "ButtonLoginFacebook");
        ASSERT_NE(login, nullptr);
        ExpectAnswer(p, p.Press(*login), row.profileLogIn);
    }
    EXPECT_TRUE(p.Rest());
}

// clang-format off
const Row kRows[] = {
    // No social profile: nobody can log in, so nothing offers a log-in or asks for one.
    {"FullyOffline", {.profile = false, .probe = false, .server = false}, false, false,
     {130, kNotSetUp}, {130, kNotSetUp}, {130, kNotSetUp}, {0, nullptr}, nullptr, kNotSetUp},
    // A profile without a connection: the log-in is offered and waits for the connection;
    // without a game server it promises no online trophies.
    {"AProfileWithoutAConnection", {.profile = true, .probe = false, .server = false}, false,
     true, {130, kNoConnection}, {117, kLogInWithoutServer}, {117, kLogInWithoutServer},
     {130, kNoConnection}, nullptr, "Log in to see your profile"},
    {"AProfileAndAGameServerWithoutAConnection", {.profile = true, .probe = false}, false,
     true, {130, kNoConnection}, {117, kLogIn}, {117, kLogIn}, {130, kNoConnection}, nullptr,
     nullptr},
    // Logged in without a game server: the rankings are not to be had in this setup.
    {"ALogInWithoutAGameServer", {.server = false}, true, false,
     {153, kNoRankings}, {153, kNoRankings}, {0, nullptr}, {0, nullptr}, kNoRankings, nullptr},
    {"FullyOnline", {}, true, false, {13, nullptr}, {3, nullptr}, {0, nullptr}, {0, nullptr},
     "Your trophies now count for the online rankings!", nullptr},
};
// clang-format on

std::string RowName(const ::testing::TestParamInfo<Row>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Setups, OfflineControls, ::testing::ValuesIn(kRows), RowName);

}  // namespace
}  // namespace tw
