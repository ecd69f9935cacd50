#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../data/temp_folder.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/social/local_social_sdk.h"
#include "platform/social/social_picture.h"
#include "platform/social/social_profile.h"
#include "platform/ui/overlay_card.h"
#include "platform/ui/text.h"

namespace tw {
namespace {

// A solid PNG of the given colour (ARGB).
void WritePng(const std::filesystem::path& file, int w, int h, uint32_t argb) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, argb);
    ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0);
    SDL_FreeSurface(s);
}

struct LocalSocialSdkTest : ::testing::Test {
    LocalSocialSdkTest() { Log::SetEchoToStderr(false); }
    ~LocalSocialSdkTest() override { Log::SetEchoToStderr(true); }

    LocalSocialSdk& Make(const std::string& profileJson) {
        testing::WriteText(folder / "p.json", profileJson);
        sdk = &scene.CreateObject("Sdk").AddComponent<LocalSocialSdk>();
        sdk->profileFile = folder / "p.json";
        sdk->screen = &OverlayCard::Make(scene, "Screen");
        return *sdk;
    }
    void Frame() { scene.Tick(1.0f / 60); }

    testing::TempFolder folder;
    LogCapture log;
    Scene scene;
    LocalSocialSdk* sdk = nullptr;
};

TEST_F(LocalSocialSdkTest, ProfilesWithoutAUserIdOfDigitsAreRefusedAndSuchFriendsLeftOut) {
    struct Case {
        const char* name;
        const char* json;
        bool loads;
        size_t friends;
        int total;
    };
    const Case cases[] = {
        {"not JSON", "{user", false, 0, 0},
        {"an array", "[]", false, 0, 0},
        {"no user id", R"({"first_name": "A"})", false, 0, 0},
        {"a user id with a path in it", R"({"user_id": "12/../me"})", false, 0, 0},
        {"friends with bad ids", R"({"user_id": "1", "friends": [{"id": "2"}, {"id": "x3"},
            {"id": 4}, {"id": "5?fields=email"}], "friend_total": 7})",
         true, 1, 7},
        {"a total below the players", R"({"user_id": "1", "friends": [{"id": "2"}],
            "friend_total": 0})",
         true, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::WriteText(folder / "p.json", c.json);
        auto p = SocialProfile::Load(folder / "p.json");
        ASSERT_EQ(p.has_value(), c.loads);
        if (!p) continue;
        EXPECT_EQ(p->friends.size(), c.friends);
        EXPECT_EQ(p->friendTotal, c.total);
    }
    EXPECT_FALSE(SocialProfile::Load(folder / "missing.json").has_value());
}

// Only a regular file within the size cap is read, as the configuration is; each refusal
// says why.
TEST_F(LocalSocialSdkTest, AProfileThatIsNoFileOrTooLargeIsRefusedWithAWarning) {
    const std::string padded = R"({"user_id": "1", "first_name": "A")" +
                               std::string(SocialProfile::kMaxFileBytes, ' ') + "}";
    testing::WriteText(folder / "big.json", padded);
    std::filesystem::create_directory(folder / "folder.json");
    const std::pair<const char*, const char*> cases[] = {
        {"big.json", "larger than"},
        {"folder.json", "not a regular file"},
        {"missing.json", "no such file"},
    };
    for (const auto& [name, why] : cases) {
        SCOPED_TRACE(name);
        log.Clear();
        EXPECT_FALSE(SocialProfile::Load(folder / name).has_value());
        EXPECT_TRUE(log.Contains(LogLevel::Warning, why));
    }
}

TEST_F(LocalSocialSdkTest, PicturesComeFromPngFilesOrAreDrawnInitials) {
    WritePng(folder / "red.png", 64, 32, 0xFFFF0000u);
    SocialTextureRef png = LoadSocialPicture(folder / "red.png", "Ann", 128, true);
    ASSERT_EQ(png->pixels.size(), 128u * 128u);
    EXPECT_EQ(png->pixels[0], 0xFFFF0000u) << "scaled to fill the square";
    EXPECT_EQ(png->pixels[128 * 128 - 1], 0xFFFF0000u);

    testing::WriteText(folder / "broken.png", "not a picture");
    for (const char* file : {"missing.png", "broken.png"}) {
        SCOPED_TRACE(file);
        SocialTextureRef drawn = LoadSocialPicture(folder / file, "bo", 128, true);
        ASSERT_EQ(drawn->pixels.size(), 128u * 128u);
        EXPECT_EQ(drawn->pixels[0] >> 24, 0u) << "outside the disc";
        EXPECT_EQ(drawn->pixels[64 * 128 + 64] >> 24, 255u);
    }
    SocialTextureRef headless = LoadSocialPicture(folder / "red.png", "Ann", 128, false);
    EXPECT_EQ(headless->width, 128);
    EXPECT_TRUE(headless->pixels.empty());
}

TEST_F(LocalSocialSdkTest, AnswersComeInALaterFrameNeverInsideTheCall) {
    Make(R"({"user_id": "5", "first_name": "Eve", "logged_in": true,
             "friends": [{"id": "6", "name": "Fay"}], "friend_total": 3})");
    Frame();
    int inits = 0;
    sdk->Init([&] { ++inits; }, nullptr);
    EXPECT_TRUE(sdk->IsInitialized());
    EXPECT_TRUE(sdk->IsLoggedIn()) << "the session the profile remembers";
    EXPECT_EQ(inits, 0);
    Frame();
    EXPECT_EQ(inits, 1);

    std::vector<SocialGraphResult> results;
    auto keep = [&](const SocialGraphResult& r) { results.push_back(r); };
    for (const char* q :
         {"/me?fields=first_name", "me/friends", "/me/picture?type=square&height=128&width=128",
          "6/picture?type=square&height=128&width=128",
          "7/picture?type=square&height=128&width=128", "/me?fields=email"}) {
        sdk->GraphQuery(q, keep);
    }
    EXPECT_TRUE(results.empty());
    Frame();
    ASSERT_EQ(results.size(), 6u);
    EXPECT_EQ(results[0].dictionary["first_name"], "Eve");
    EXPECT_EQ(nlohmann::json::parse(results[0].rawResult), results[0].dictionary);
    EXPECT_EQ(results[1].dictionary["summary"]["total_count"], 3);
    EXPECT_EQ(results[1].dictionary["data"][0]["id"], "6");
    EXPECT_EQ(results[2].texture->width, 128);
    EXPECT_NE(results[3].texture, nullptr);
    EXPECT_EQ(results[4].error, "unknown user");
    EXPECT_EQ(results[5].error, "unsupported query");
    EXPECT_EQ(sdk->CurrentAccessToken()->userId, "5");
}

TEST_F(LocalSocialSdkTest, LogInAsksOnItsScreenAndHidesTheGameMeanwhile) {
    Make(R"({"user_id": "5", "first_name": "Eve"})");
    std::vector<bool> shown;
    sdk->Init(nullptr, [&](bool s) { shown.push_back(s); });
    EXPECT_FALSE(sdk->IsLoggedIn());
    std::vector<SocialLoginResult> results;
    sdk->LogInWithReadPermissions({"public_profile"},
                                  [&](const SocialLoginResult& r) { results.push_back(r); });
    ASSERT_TRUE(sdk->screen->shown());
    EXPECT_EQ(sdk->screen->rightCaption->text, "Continue as Eve");
    EXPECT_EQ(sdk->screen->leftCaption->text, "Cancel");
    Frame();
    EXPECT_EQ(shown, std::vector<bool>{false});
    // A second log-in while the screen is up is refused.
    sdk->LogInWithReadPermissions({}, [&](const SocialLoginResult& r) { results.push_back(r); });
    sdk->AnswerLogIn(true);
    EXPECT_FALSE(sdk->screen->shown());
    Frame();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_FALSE(results[0].error.empty());
    EXPECT_FALSE(results[1].cancelled);
    EXPECT_EQ(shown, (std::vector<bool>{false, true}));
    EXPECT_EQ(sdk->CurrentAccessToken()->permissions, std::vector<std::string>{"public_profile"});
}

TEST_F(LocalSocialSdkTest, WithoutAProfileEveryLogInIsCancelled) {
    sdk = &scene.CreateObject("Sdk").AddComponent<LocalSocialSdk>();
    sdk->Init(nullptr, nullptr);
    EXPECT_TRUE(sdk->IsInitialized());
    bool cancelled = false;
    sdk->LogInWithReadPermissions({}, [&](const SocialLoginResult& r) { cancelled = r.cancelled; });
    Frame();
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(sdk->IsLoggedIn());
    std::string error;
    sdk->GraphQuery("me/friends", [&](const SocialGraphResult& r) { error = r.error; });
    Frame();
    EXPECT_EQ(error, "not logged in");
}

}  // namespace
}  // namespace tw
