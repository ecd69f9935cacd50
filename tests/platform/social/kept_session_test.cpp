/*
 * Tests how a log-in is kept on disk between runs. The first test feeds the loader good and bad
 * files and checks both the outcome and the logged reason. The second builds three scenes in turn
 * over one folder: the first logs in, the second must start logged in and then logs out, and the
 * third must start logged out. The session file is all that carries the log-in from scene to
 * scene.
 */
#include "platform/social/kept_session.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../data/temp_folder.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/social/local_social_sdk.h"
#include "platform/ui/overlay_card.h"

namespace tw {
namespace {

struct KeptSessionTest : ::testing::Test {
    // The echo switch is global to the log, so the destructor turns it back on for later tests.
    KeptSessionTest() { Log::SetEchoToStderr(false); }
    ~KeptSessionTest() override { Log::SetEchoToStderr(true); }
    std::filesystem::path File() const { return folder / KeptSession::kFileName; }

    testing::TempFolder folder;
    LogCapture log;
};

// What is not a session record is ignored with a warning; no file at all is the usual
// case and says nothing.
TEST_F(KeptSessionTest, OnlyASessionRecordIsTaken) {
    struct Case {
        const char* name;
        std::string text;  // empty: no file
        bool taken;
        const char* why;
    };
    // The oversized case is all spaces, which is no record either; expecting "larger than" pins
    // down that the size is checked before the content.
    const Case cases[] = {
        {"a record", R"({"user_id": "12", "permissions": ["public_profile"]})", true, ""},
        {"no file", "", false, ""},
        {"not JSON", R"({"user_id": "12")", false, "is not a session record"},
        {"an array", "[]", false, "is not a session record"},
        {"a user id not of digits", R"({"user_id": "1/2", "permissions": []})", false,
         "is not a session record"},
        {"a permission that is no text", R"({"user_id": "12", "permissions": [1]})", false,
         "is not a session record"},
        {"no permissions", R"({"user_id": "12"})", false, "is not a session record"},
        {"too large", std::string(KeptSession::kMaxFileBytes + 1, ' '), false, "larger than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Old lines would let a warning from the previous case satisfy this one.
        log.Clear();
        std::filesystem::remove(File());
        if (!c.text.empty()) testing::WriteText(File(), c.text);
        const std::optional<KeptSession> kept = KeptSession::Load(File());
        EXPECT_EQ(kept.has_value(), c.taken);
        // An empty reason demands a silent log, not just a missing warning.
        if (*c.why == 0) {
            EXPECT_TRUE(log.lines().empty());
        } else {
            EXPECT_TRUE(log.Contains(LogLevel::Warning, c.why));
        }
    }
    // The last case left a file under this name, and a directory can't be created until it is
    // gone.
    std::filesystem::remove(File());
    std::filesystem::create_directory(File());
    EXPECT_FALSE(KeptSession::Load(File()).has_value());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "not a regular file"));
}

// The stand-in keeps a log-in on its screen for the next SDK of the same folder, which is
// logged in at its start with the permissions granted then; a log-out forgets it.
TEST_F(KeptSessionTest, ALogInOnTheScreenLastsUntilALogOut) {
    testing::WriteText(folder / "p.json", R"({"user_id": "5", "first_name": "Eve"})");
    // The paths and the screen are set before Init, because a kept session must already count as
    // logged in when Init returns. The scene owns the SDK, so the reference is good only while
    // that scene lives.
    auto makeSdk = [&](Scene& scene) -> LocalSocialSdk& {
        LocalSocialSdk& sdk = scene.CreateObject("Sdk").AddComponent<LocalSocialSdk>();
        sdk.profileFile = folder / "p.json";
        sdk.sessionFile = File();
        sdk.screen = &OverlayCard::Make(scene, "Screen");
        sdk.Init(nullptr, nullptr);
        return sdk;
    };
    {
        Scene scene;
        LocalSocialSdk& sdk = makeSdk(scene);
        EXPECT_FALSE(sdk.IsLoggedIn());
        sdk.LogInWithReadPermissions({"public_profile"}, [](const SocialLoginResult&) {});
        ASSERT_TRUE(sdk.AnswerLogIn(true));
        // Log-in answers are delivered during a tick, so one runs before the scene is destroyed.
        scene.Tick(1.0f / 60);
    }
    {
        Scene scene;
        LocalSocialSdk& sdk = makeSdk(scene);
        ASSERT_TRUE(sdk.IsLoggedIn());
        EXPECT_EQ(sdk.CurrentAccessToken()->userId, "5");
        EXPECT_EQ(sdk.CurrentAccessToken()->permissions,
                  std::vector<std::string>{"public_profile"});
        sdk.LogOut();
        // No frame runs in between: the file must be gone as soon as LogOut returns.
        EXPECT_FALSE(std::filesystem::exists(File()));
    }
    Scene scene;
    EXPECT_FALSE(makeSdk(scene).IsLoggedIn());
}

}  // namespace
}  // namespace tw
