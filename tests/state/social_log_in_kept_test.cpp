// A log-in on the social stand-in's screen outlasts the run, as a real SDK's session
// does: the next start with the same data folder is logged in, without page 44.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "../platform/data/temp_folder.h"
#include "../support/online_setup.h"
#include "platform/social/kept_session.h"

namespace tw {
namespace {

using test::OnlineSetup;

struct SocialLogInKept : ::testing::Test {
    SocialLogInKept() { Log::SetEchoToStderr(false); }
    ~SocialLogInKept() override { Log::SetEchoToStderr(true); }
    LogCapture log;
};

TEST_F(SocialLogInKept, TheNextStartKeepsTheSessionOfTheSameProfileUserOnly) {
    struct Case {
        const char* name;
        // What happens to the data folder between the two starts.
        std::function<void(const std::filesystem::path& folder)> between;
        bool loggedIn;    // the second start is logged in without asking
        const char* why;  // a warning the second start logs, or empty
    };
    const std::filesystem::path session = KeptSession::kFileName;
    const Case cases[] = {
        {"the same profile", [](const std::filesystem::path&) {}, true, ""},
        {"the session file removed",
         [&](const std::filesystem::path& f) { std::filesystem::remove(f / session); }, false, ""},
        {"a corrupt session file",
         [&](const std::filesystem::path& f) {
             testing::WriteText(f / session, R"({"user_id": "123", "permissions": )");
         },
         false, "is not a session record"},
        {"another user's profile",
         [](const std::filesystem::path& f) {
             testing::WriteText(f / "profile.json", R"({"user_id": "456", "first_name": "Di"})");
         },
         false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OnlineSetup s({});
        ASSERT_TRUE(s.Launch());
        ASSERT_TRUE(s.LogIn());  // Log In, then "Continue as Ann" on the stand-in's screen
        s.Run(3);
        ASSERT_TRUE(s.SaveFile().has_value());
        ASSERT_TRUE(s.SaveFile()->has_logged_in_before);

        c.between(s.folder());
        log.Clear();
        s.Restart();
        ASSERT_TRUE(s.Launch());
        s.Run(5);
        GameFlowScene& g = s.game();
        EXPECT_EQ(g.social->first_login_success, c.loggedIn);
        EXPECT_EQ(log.Contains("FB Logged in during Init"), c.loggedIn);
        EXPECT_EQ(g.gc->fb_token, c.loggedIn ? "x123x" : "");
        // A player who logged in before and is logged out now is told so (page 44).
        EXPECT_EQ(s.windowsSeen().contains(144), !c.loggedIn);
        EXPECT_FALSE(s.socialScreenSeen()) << "nobody asked to log in";
        if (*c.why != 0) {
            EXPECT_TRUE(log.Contains(LogLevel::Warning, c.why));
        }
    }
}

// Without a log-in on the screen nothing is kept: a profile that does not say the player
// was logged in starts logged out, as it always did.
TEST_F(SocialLogInKept, WithoutALogInOnTheScreenTheNextStartIsLoggedOut) {
    OnlineSetup s({});
    ASSERT_TRUE(s.Launch());
    s.Run(3);
    EXPECT_FALSE(std::filesystem::exists(s.folder() / KeptSession::kFileName));
    s.Restart();
    ASSERT_TRUE(s.Launch());
    s.Run(5);
    EXPECT_FALSE(s.game().social->first_login_success);
    EXPECT_TRUE(log.Contains("FB NOT Logged in during Init"));
    EXPECT_TRUE(s.game().gc->fb_token.empty());
}

}  // namespace
}  // namespace tw
