#include <gtest/gtest.h>

#include <string>

#include "online_scene.h"
#include "platform/ui/text.h"

namespace tw {
namespace {

using test::OnlineScene;

struct AdControlTest : ::testing::Test {
    // A new fixture is made for each test but not for each turn of a loop inside one, so the
    // looping tests clear this themselves; a line from an earlier case could otherwise satisfy a
    // later check.
    LogCapture log;

    // Online with the advert id set, past the stand-in's time to get a video ready.
    static void Online(OnlineScene& s) {
        s.Start();
        s.social->internet_verified = true;
        s.Seconds(LocalAdvertSdk::kReadySeconds + 0.5);
        // Compared with IsSupported rather than true, so a scene with an empty advert id passes as
        // well: both sides are then false.
        ASSERT_EQ(s.advertSdk->IsReady("rewardedVideo"), s.advertSdk->IsSupported());
    }
    // Ends the running game and waits for the next one, as the restart button does.
    static bool FinishAndStartNext(OnlineScene& s) {
        s.engine->ButtonEndGameTest();
        // The restart is pressed only with the game over and more than three cards in the list;
        // otherwise the next game is left to start by itself.
        if (!s.engine->game_started && s.engine->cardsList.size() > 3) s.engine->ButtonRestart();
        s.Seconds(0.5f);
        // True means that a game started or that an advert is up in front of it, so callers check
        // showing() to tell which.
        return s.RunUntil([&] { return s.engine->game_started || s.advertSdk->showing(); }, 30);
    }
};

TEST_F(AdControlTest, SetUpOnceTheConnectionIsFirstVerified) {
    struct Case {
        const char* name;
        const char* advertId;
        bool initializeAtStart;
        const char* line;
        bool hasBeenInit;
    };
    // The last two cases differ only in who initialises the service. Both end up initialised and
    // ready, but has_been_init becomes true only when the service started with the program.
    const Case cases[] = {
        {"no advert id", "", true, "AdNOTSupported", false},
        {"service started with the program", "game-7", true, "AdISInit: True : game-7", true},
        {"initialised by the client", "game-7", false, "AdNotInitilized", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        OnlineScene s(c.advertId);
        s.advertSdk->initializeAtStart = c.initializeAtStart;
        s.Start();
        EXPECT_FALSE(log.Contains(c.line)) << "not before the connection";
        s.social->internet_verified = true;
        s.Seconds(0.5f);
        EXPECT_TRUE(log.Contains(c.line));
        EXPECT_EQ(s.ads->has_been_init, c.hasBeenInit);
        const bool supported = *c.advertId != '\0';
        EXPECT_EQ(log.Contains("AdsTestMode: True"), supported);
        EXPECT_EQ(s.advertSdk->IsInitialized(), supported);
        s.Seconds(10.5f);
        EXPECT_EQ(log.Contains("AD READY!"), supported);
    }
}

TEST_F(AdControlTest, AWatchedRewardedVideoGrantsSuitChangesAndStartsTheCoolDown) {
    OnlineScene s("game-7");
    Online(s);
    s.window->pending_window = 10;  // the page with the advert button
    s.window->OpenWindow();
    s.Seconds(2);
    const int32_t before = s.gc->suit_change_count;
    // Not 0, so that the reset is visible and the cool-down restarts with this video; the test of
    // skipped videos starts from 0 and its timer stays at 300 or more.
    s.gc->advert_counter = 3;
    s.ads->ShowRewardedVideo();  // available at once after the start
    EXPECT_TRUE(log.Contains("AdIsReady: True"));
    ASSERT_TRUE(s.advertSdk->showing());
    EXPECT_EQ(s.window->pending_window_server, 10);
    EXPECT_EQ(s.gc->advert_counter, 0);
    EXPECT_EQ(s.ads->rewarded_ad_timer, 0.0f);
    EXPECT_TRUE(s.ads->watched_rewarded_ad);

    // The stand-in's card: Skip while it counts down, then Close.
    s.Frames(2);
    OverlayCard& card = *s.advertSdk->card;
    ASSERT_TRUE(card.shown());
    EXPECT_EQ(card.leftCaption->text, "Skip");
    // With the two frames already run, this takes the card past the video's full length, where
    // Skip has given way to Close.
    s.Seconds(LocalAdvertSdk::kVideoSeconds);
    EXPECT_EQ(card.rightCaption->text, "Close");
    s.Tap(card.right);
    EXPECT_FALSE(card.shown());
    s.Frames(1);  // the result comes a frame later
    EXPECT_TRUE(log.Contains("Video completed - Offer a reward to the player"));
    EXPECT_EQ(s.gc->suit_change_count, before + s.gc->gameData.suit_change_free);
    EXPECT_EQ(s.ShownPage(), 31);

    // Within the cool-down the request opens page 27 and changes nothing.
    s.ads->ShowRewardedVideo();
    EXPECT_FALSE(s.advertSdk->showing());
    EXPECT_EQ(s.ShownPage(), 27);
    EXPECT_EQ(s.gc->suit_change_count, before + s.gc->gameData.suit_change_free);

    // Ten minutes away from the game end the cool-down.
    s.scene.Pause();
    // No frame runs between Pause and Resume, so the 600 s can reach the timer only through the
    // resume; they exceed the 300 checked below.
    static_cast<ManualClock&>(s.scene.clock()).Advance(600);
    s.scene.Resume();
    EXPECT_GE(s.ads->rewarded_ad_timer, 300.0f);
    s.ads->ShowRewardedVideo();
    EXPECT_TRUE(s.advertSdk->showing());
}

TEST_F(AdControlTest, SkippedFailedAndUncountedRewardedVideos) {
    OnlineScene s("game-7");
    Online(s);
    const int32_t before = s.gc->suit_change_count;
    s.gc->advert_counter = 0;

    // Skipped on the card: nothing granted; with the counter at 0 the cool-down keeps
    // running, so the next one may be shown at once.
    s.ads->ShowRewardedVideo();
    s.Frames(2);
    s.Tap(s.advertSdk->card->left);
    s.Frames(1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Video was skipped - Do NOT reward the player"));
    EXPECT_GE(s.ads->rewarded_ad_timer, 300.0f);
    EXPECT_FALSE(s.ads->watched_rewarded_ad);

    s.ads->ShowRewardedVideo();
    ASSERT_TRUE(s.advertSdk->showing());
    // Answers directly, without a tap on the card, which gives the failure outcome.
    s.advertSdk->Answer(AdvertResult::Failed);
    s.Frames(2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Video failed to show"));
    EXPECT_EQ(s.gc->suit_change_count, before);
    // The skipped video counts as a show just as the failed one does.
    EXPECT_EQ(s.advertSdk->shows, 2);
}

TEST_F(AdControlTest, ARewardedVideoThatIsNotReadyOpensPage27) {
    OnlineScene s("game-7");
    s.Start();
    s.social->internet_verified = true;
    s.Seconds(0.5f);  // initialised, not ready yet
    s.ads->ShowRewardedVideo();
    EXPECT_TRUE(log.Contains("AdIsReady: False"));
    EXPECT_FALSE(s.advertSdk->showing());
    EXPECT_EQ(s.ShownPage(), 27);
}

TEST_F(AdControlTest, TheAdvertBeforeAGamePlaysOnTheCardAndTheGameStartsAfterIt) {
    OnlineScene s("game-7");
    Online(s);
    // FinishAndStartNext ends a running game, so the first one has to be under way.
    ASSERT_TRUE(s.RunUntil([&] { return s.engine->game_started; }));
    s.gc->advert_counter = 5;
    ASSERT_TRUE(FinishAndStartNext(s));  // the second game: never an advert
    EXPECT_FALSE(s.advertSdk->showing());
    // The same counter as before the second game, so the different outcome comes from this being
    // the third.
    s.gc->advert_counter = 5;
    ASSERT_TRUE(FinishAndStartNext(s));
    ASSERT_TRUE(s.advertSdk->showing());
    EXPECT_TRUE(log.Contains("ShowAdvertNewGame"));
    EXPECT_EQ(s.gc->advert_counter, 0);
    EXPECT_TRUE(s.ads->waiting_ad_finish);
    s.Seconds(1);
    EXPECT_FALSE(s.engine->game_started) << "the game waits for the advert";
    s.Frames(2);
    s.Tap(s.advertSdk->card->left);  // Skip
    ASSERT_TRUE(s.RunUntil([&] { return s.engine->game_started; }));
    EXPECT_FALSE(s.ads->waiting_ad_finish);
}

TEST_F(AdControlTest, NoAdvertBeforeAGameWhenTheClientHadToInitialiseTheService) {
    OnlineScene s("game-7");
    s.advertSdk->initializeAtStart = false;
    s.Start();
    s.social->internet_verified = true;
    s.Seconds(LocalAdvertSdk::kReadySeconds + 0.5);
    ASSERT_TRUE(s.RunUntil([&] { return s.engine->game_started; }));
    // Three rounds go beyond the third game, where the test above gets its advert with the same
    // counter of 5.
    for (int game = 0; game < 3; ++game) {
        s.gc->advert_counter = 5;
        ASSERT_TRUE(FinishAndStartNext(s));
        EXPECT_FALSE(s.advertSdk->showing());
    }
    EXPECT_EQ(s.advertSdk->shows, 0);
}

TEST_F(AdControlTest, TheNewGameButtonStartsTheGameWithOrWithoutAnAdvert) {
    for (bool ready : {false, true}) {
        SCOPED_TRACE(ready ? "advert ready" : "no advert ready");
        log.Clear();
        OnlineScene s(ready ? "game-7" : "");
        Online(s);
        s.window->pending_window = 7;  // the menu, whose new-game button asks for it
        s.window->OpenWindow();
        s.Seconds(2);
        // Flag and call together stand for a press of the new-game button.
        s.ads->new_game_clicked_ad = true;
        s.ads->ShowVideoAdvert();
        if (ready) {
            ASSERT_TRUE(s.advertSdk->showing());
            s.advertSdk->Answer(AdvertResult::Finished);
            s.Frames(2);
            // The button runs again; with the counter at 0 it starts the game as the
            // window leaves.
            EXPECT_TRUE(s.window->game_restart_pending);
            s.Seconds(2);
            EXPECT_FALSE(s.window->window_is_active);
            EXPECT_FALSE(s.window->game_restart_pending);
        } else {
            // Without a video the restart is pending as soon as the call returns; with one it
            // waits for the answer.
            EXPECT_TRUE(log.Contains("Advert Not Ready"));
            EXPECT_TRUE(s.window->game_restart_pending);
            s.Seconds(2);
            EXPECT_FALSE(s.window->window_is_active);
            EXPECT_FALSE(s.window->game_restart_pending) << "the new game started as it closed";
        }
    }
}

}  // namespace
}  // namespace tw
