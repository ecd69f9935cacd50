/*
 * Tests the social SDK that answers from a local JSON profile instead of a network. Some tests
 * load profiles and pictures directly, with malformed, oversized and non-regular files. The others
 * drive the SDK through a scene: a request is made, nothing may arrive inside the call, and the
 * next tick delivers the answer to its callback. Log-in adds a step, since a screen must be
 * answered before its result is queued. Tests that expect a refusal also look for its reason in
 * the captured log.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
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
    // The null rectangle fills the whole surface, and the colour needs no conversion because the
    // surface format is ARGB too.
    SDL_FillRect(s, nullptr, argb);
    ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0);
    SDL_FreeSurface(s);
}

// Shared setup for the SDK tests. Members are destroyed in reverse order, so the scene and the SDK
// in it go before the folder holding their files.
struct LocalSocialSdkTest : ::testing::Test {
    LocalSocialSdkTest() { Log::SetEchoToStderr(false); }
    ~LocalSocialSdkTest() override { Log::SetEchoToStderr(true); }

    // Writes the profile and builds an SDK with a log-in screen, but leaves Init to the test,
    // which picks the callbacks and the moment. No session file is set.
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
    // Points to a component owned by the scene; null until a test creates one.
    LocalSocialSdk* sdk = nullptr;
};

// A bad id of the player refuses the whole profile, while a bad friend id drops just that friend.
// Of the four friends listed, "x3", the number 4 and "5?fields=email" go and "2" stays. The stated
// total of 7 is kept, but a total of 0 with one friend kept is raised to 1. The deeply nested text
// has balanced brackets and must end in a refusal, not a crash.
TEST_F(LocalSocialSdkTest, ProfilesWithoutAUserIdOfDigitsAreRefusedAndSuchFriendsLeftOut) {
    struct Case {
        const char* name;
        std::string json;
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
        {"nested deeper than any reader takes",
         R"({"user_id": "1", "friends": )" + std::string(100000, '[') + std::string(100000, ']') +
             "}",
         false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::WriteText(folder / "p.json", c.json);
        auto p = SocialProfile::Load(folder / "p.json");
        ASSERT_EQ(p.has_value(), c.loads);
        // A refused profile has no friends or total to compare.
        if (!p) continue;
        EXPECT_EQ(p->friends.size(), c.friends);
        EXPECT_EQ(p->friendTotal, c.total);
    }
    EXPECT_FALSE(SocialProfile::Load(folder / "missing.json").has_value());
}

// Only a regular file within the size cap is read, as the configuration is; each refusal
// says why.
TEST_F(LocalSocialSdkTest, AProfileThatIsNoFileOrTooLargeIsRefusedWithAWarning) {
    // The spaces sit before the closing brace, so this is a valid profile with a good id, and its
    // size is the one reason to refuse it.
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

// A pipe with a writer waiting for a reader: anything that opens the pipe wakes the
// writer, so Release tells afterwards whether something did, without ever waiting on a
// loader that blocks (the writer lets it go at once). Release then lets the writer go.
class WatchedPipe {
  public:
    // Opening a pipe for writing blocks until a reader opens it, so the open runs on its own
    // thread. If the pipe can't be made, no thread starts and made() reports it.
    explicit WatchedPipe(const std::filesystem::path& path) : path_(path) {
        made_ = ::mkfifo(path.c_str(), 0600) == 0;
        if (!made_) return;
        writer_ = std::thread([this] {
            const int fd = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC);
            // Read straight after the open returns: a flag still false means that someone other
            // than Release woke the writer.
            openedBeforeRelease_ = !releasing_.load();
            if (fd >= 0) ::close(fd);
        });
    }
    // Destroying a thread that is still joinable ends the program, so the writer is joined here
    // even when a test stops early.
    ~WatchedPipe() { Release(); }
    bool made() const { return made_; }
    // Whether anything opened the pipe before this call.
    bool Release() {
        // The writer was joined by an earlier call or never started; the stored answer is returned
        // again.
        if (!writer_.joinable()) return openedBeforeRelease_;
        // Must be set before the open below, or the writer this open wakes would take it for a
        // loader's.
        releasing_ = true;
        // With O_NONBLOCK a read-only open of a pipe returns at once even with no writer. The
        // descriptor stays open until the join, so a writer thread that gets to its own open late
        // still finds a reader.
        const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        writer_.join();
        if (fd >= 0) ::close(fd);
        return openedBeforeRelease_;
    }

  private:
    std::filesystem::path path_;
    bool made_ = false;
    std::atomic<bool> releasing_{false};
    // A plain bool is enough: the writer thread sets it, and Release reads it after the join.
    bool openedBeforeRelease_ = false;
    std::thread writer_;
};

// The player's own picture as the game asks for it: from a PNG file, or the initial with
// a warning that says why. Files that are no regular file or are too large are never
// opened for reading, so a pipe does not hold the game.
TEST_F(LocalSocialSdkTest, PicturesComeFromPngFilesOrAreDrawnInitials) {
    // Twice as wide as high, so the square result shows whether the picture fills it or leaves
    // bars.
    WritePng(folder / "red.png", 64, 32, 0xFFFF0000u);
    // The signature is a real PNG one, so the file fails in decoding and not at its first bytes.
    testing::WriteText(folder / "broken.png", "\x89PNG\r\n\x1a\n not a picture");
    std::filesystem::create_directory(folder / "folder.png");
    // Reading this device never reaches an end; the link must be judged by what it points to.
    std::filesystem::create_symlink("/dev/zero", folder / "zero.png");
    std::filesystem::copy_file(folder / "red.png", folder / "big.png");
    // Growing the copy keeps the good PNG data at its start, so one byte over the limit is what
    // gets it refused.
    std::filesystem::resize_file(folder / "big.png", kMaxSocialPictureBytes + 1);
    WatchedPipe pipe(folder / "pipe.png");
    ASSERT_TRUE(pipe.made());

    struct Case {
        const char* file;
        const char* why;  // the warning's reason; empty: the PNG is used
    };
    const Case cases[] = {
        {"red.png", ""},
        {"missing.png", "no such file"},
        {"broken.png", "not a picture"},
        {"pipe.png", "not a regular file"},
        {"folder.png", "not a regular file"},
        {"zero.png", "not a regular file"},
        {"big.png", "larger than"},
    };
    Make(R"({"user_id": "5", "first_name": "bo", "logged_in": true})");
    sdk->Init(nullptr, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        log.Clear();
        // The profile is rewritten after Init, so each query must read the picture's name afresh.
        testing::WriteText(sdk->profileFile, std::string(R"({"user_id": "5", "first_name": "bo",
            "logged_in": true, "picture": ")") + c.file +
                                                 "\"}");
        SocialTextureRef picture;
        sdk->GraphQuery("/me/picture?type=square&height=128&width=128",
                        [&](const SocialGraphResult& r) { picture = r.texture; });
        // The query's answer arrives in this tick; until then the picture is null.
        Frame();
        ASSERT_NE(picture, nullptr);
        ASSERT_EQ(picture->pixels.size(), 128u * 128u);
        if (*c.why == 0) {
            EXPECT_EQ(picture->pixels[0], 0xFFFF0000u) << "scaled to fill the square";
            EXPECT_EQ(picture->pixels[128 * 128 - 1], 0xFFFF0000u);
            EXPECT_FALSE(log.Contains(LogLevel::Warning, "picture"));
            continue;
        }
        // The top byte is alpha. The corner must be clear, and the centre, at index 64 * 128 + 64,
        // must be solid.
        EXPECT_EQ(picture->pixels[0] >> 24, 0u) << "the initial: outside the disc";
        EXPECT_EQ(picture->pixels[64 * 128 + 64] >> 24, 255u);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.why));
        // Counts lines of any level but Info, so a second complaint about the same file fails the
        // case.
        EXPECT_EQ(std::ranges::count_if(log.lines(),
                                        [](const LogLine& l) { return l.level != LogLevel::Info; }),
                  1)
            << "one line for the picture";
    }
    // Asked after all the cases, since Release opens the pipe itself.
    EXPECT_FALSE(pipe.Release()) << "the pipe was opened";

    // With the last argument false the texture has its size but no pixels.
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
    // Init takes effect at once; its callback alone waits for the next frame.
    EXPECT_TRUE(sdk->IsInitialized());
    EXPECT_TRUE(sdk->IsLoggedIn()) << "the session the profile remembers";
    EXPECT_EQ(inits, 0);
    Frame();
    EXPECT_EQ(inits, 1);

    std::vector<SocialGraphResult> results;
    auto keep = [&](const SocialGraphResult& r) { results.push_back(r); };
    // Six queries go out in one frame and are answered in the same order in the next, so results
    // can be matched by index. The path works with or without a leading slash. User 6 is a listed
    // friend and gets a picture, user 7 is not and gets an error.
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
    // The profile's stated total, though it lists one friend.
    EXPECT_EQ(results[1].dictionary["summary"]["total_count"], 3);
    EXPECT_EQ(results[1].dictionary["data"][0]["id"], "6");
    EXPECT_EQ(results[2].texture->width, 128);
    EXPECT_NE(results[3].texture, nullptr);
    EXPECT_EQ(results[4].error, "unknown user");
    EXPECT_EQ(results[5].error, "unsupported query");
    EXPECT_EQ(sdk->CurrentAccessToken()->userId, "5");
}

// Follows one log-in from request to answer. The game is told to hide in the frame after the
// request, and to show again in the frame after the answer.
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
    // This answers the first request. Its result is queued after the refusal of the second, so the
    // refusal is results[0] although it was asked for later.
    sdk->AnswerLogIn(true);
    EXPECT_FALSE(sdk->screen->shown());
    Frame();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_FALSE(results[0].error.empty());
    EXPECT_FALSE(results[1].cancelled);
    EXPECT_EQ(shown, (std::vector<bool>{false, true}));
    // The permissions are those of the accepted request, not the empty list of the refused one.
    EXPECT_EQ(sdk->CurrentAccessToken()->permissions, std::vector<std::string>{"public_profile"});
}

// Neither a profile nor a screen is set, so there is nobody to ask: the log-in comes back
// cancelled by the next frame without an answer being given, and queries fail as not logged in.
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
