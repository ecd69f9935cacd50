/*
 * Drives the local advert service through simulated frames, from start-up to a shown card and its
 * reported result. Each test calls Make once, then lets time pass with Seconds and reads the
 * service's state in between.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/ads/local_advert_sdk.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/overlay_card.h"
#include "platform/ui/text.h"

namespace tw {
namespace {

struct LocalAdvertSdkTest : ::testing::Test {
    LocalAdvertSdkTest() { Log::SetEchoToStderr(false); }
    ~LocalAdvertSdkTest() override { Log::SetEchoToStderr(true); }

    LocalAdvertSdk& Make(const std::string& id, bool atStart = true) {
        sdk = &scene.CreateObject("Ads").AddComponent<LocalAdvertSdk>();
        sdk->gameId = id;
        sdk->initializeAtStart = atStart;
        sdk->card = &OverlayCard::Make(scene, "Card");
        return *sdk;
    }
    void Seconds(double s) {
        // Rounds to the nearest whole frame: 0.02 s gives 1.2 + 0.5 = 1.7, so exactly one frame
        // runs.
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) scene.Tick(1.0f / 60);
    }

    Scene scene;
    LocalAdvertSdk* sdk = nullptr;
};

TEST_F(LocalAdvertSdkTest, UnsupportedWithoutAGameId) {
    Make("");
    Seconds(5);
    EXPECT_FALSE(sdk->IsSupported());
    EXPECT_FALSE(sdk->IsInitialized());
    sdk->Initialize("", true);
    EXPECT_FALSE(sdk->IsInitialized());
    EXPECT_FALSE(sdk->IsReady());
}

TEST_F(LocalAdvertSdkTest, ReadyAFewSecondsAfterInitialising) {
    Make("g", false);
    Seconds(1);
    EXPECT_FALSE(sdk->IsInitialized());
    sdk->Initialize("g", false);
    EXPECT_FALSE(sdk->TestMode());
    Seconds(LocalAdvertSdk::kReadySeconds - 0.1);
    EXPECT_FALSE(sdk->IsReady("rewardedVideo"));
    Seconds(0.2);
    EXPECT_TRUE(sdk->IsReady("rewardedVideo"));
    EXPECT_TRUE(sdk->IsReady());
}

TEST_F(LocalAdvertSdkTest, TheCardCountsDownAndReportsItsResultAFrameLater) {
    Make("g");
    Seconds(LocalAdvertSdk::kReadySeconds + 0.1);
    EXPECT_TRUE(sdk->TestMode()) << "the service starts itself in test mode";
    std::optional<AdvertResult> result;
    sdk->Show("rewardedVideo", [&](AdvertResult r) { result = r; });
    EXPECT_FALSE(sdk->IsReady()) << "not while one shows";
    // The countdown runs even when the game's time is frozen.
    scene.time().timeScale = 0;
    Seconds(1);
    EXPECT_EQ(sdk->card->message->text, "Rewarded video\n4 s");
    // A second of the video has already run, so this ends about one second past the countdown.
    Seconds(LocalAdvertSdk::kVideoSeconds);
    EXPECT_EQ(sdk->card->rightCaption->text, "Close");
    EXPECT_FALSE(sdk->card->left->object().activeSelf()) << "no Skip at the end";
    sdk->Answer(AdvertResult::Finished);
    // Answer doesn't call back at once; the optional stays empty until the single frame below has
    // run.
    EXPECT_FALSE(result.has_value());
    Seconds(0.02);
    EXPECT_EQ(result, AdvertResult::Finished);
    EXPECT_FALSE(sdk->card->shown());
    EXPECT_TRUE(sdk->IsReady());

    // Asked to show while none is ready, it fails, a frame later.
    result.reset();
    // The service is ready again, so the first call opens the card and the second, finding it
    // open, fails. The result is therefore the second call's, and the count is 2 for three calls
    // in this test: the refused one isn't counted.
    sdk->Show("", [&](AdvertResult r) { result = r; });
    sdk->Show("", [&](AdvertResult r) { result = r; });
    Seconds(0.02);
    EXPECT_EQ(result, AdvertResult::Failed);
    EXPECT_EQ(sdk->shows, 2);
}

}  // namespace
}  // namespace tw
