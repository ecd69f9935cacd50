#include <gtest/gtest.h>

#include <filesystem>

#include "online_scene.h"
#include "platform/app/screenshot.h"
#include "platform/app/sdl_context.h"
#include "platform/ui/text.h"

namespace tw {
namespace {

// Draws the window's log-in button, the social stand-in's log-in screen and the advert stand-in's
// card over the game to PNG files in the build folder, for looking at.
TEST(OnlineScreenshot, DrawsTheLogInScreenAndTheAdvertCard) {
    SdlContext sdl(false);
    ASSERT_TRUE(sdl.ok()) << sdl.error();
    test::OnlineScene s("game-7", true, true);
    s.WriteProfile(test::Profile("[]", 0));
    s.Start();
    s.social->internet_verified = true;
    s.Seconds(LocalAdvertSdk::kReadySeconds + 0.5);
    const std::filesystem::path folder = std::filesystem::path(TARNWICK_BINARY).parent_path();

    s.window->WindowHelp(44);
    s.Seconds(2);
    EXPECT_TRUE(WriteScreenshot(s.scene, (folder / "social_login_button.png").string()));
    s.social->FB_Login();
    s.Frames(2);
    ASSERT_TRUE(s.socialSdk->screen->shown());
    EXPECT_TRUE(WriteScreenshot(s.scene, (folder / "social_login.png").string()));
    s.Tap(s.socialSdk->screen->right);
    ASSERT_TRUE(s.RunUntil([&] { return s.gc->profile_picture_fetched; }));
    ASSERT_TRUE(s.social->profile_pic->hasPixels()) << "the drawn initial";

    s.CloseWindow();
    s.ads->ShowRewardedVideo();
    s.Seconds(1);
    EXPECT_EQ(s.advertSdk->card->message->text, "Rewarded video\n4 s");
    EXPECT_TRUE(WriteScreenshot(s.scene, (folder / "advert_card.png").string()));
}

}  // namespace
}  // namespace tw
