/*
 * Drives the player state through its life: first start, reload from the save file, saves, pauses,
 * timers, the server clock and a reset. Tests set fields on the live object, then tick the scene
 * or move a manual clock, and compare the fields, the log and the decoded save file. Runs within
 * one test share the folder and the log, so a second Run starts from the file the first one left.
 * Run also ticks a first frame, which later timer values include.
 */
#include <gtest/gtest.h>

#include "platform/data/nrbf_reader.h"
#include "player_state_scene.h"

namespace tw {
namespace {

using testing::ReadText;

// A file that can't be decoded is a non-fatal failure and yields an empty object, so the caller
// carries on and its field checks run against nothing.
NrbfObject ReadSaveFile(const std::filesystem::path& path) {
    std::string bytes = ReadText(path);
    auto read = ReadNrbf(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    EXPECT_TRUE(read) << read.error;
    return read ? *read : NrbfObject{};
}

TEST_F(PlayerStateTest, FirstStartWritesTheDefaultsWithOneSave) {
    // The defaults take their dates from the device clock during Run, so readings before and after
    // it bracket them without needing a fixed time.
    const UtcDateTime before = UtcDateTime::Now();
    PlayerStateRun& r = Run();
    const UtcDateTime after = UtcDateTime::Now();

    EXPECT_TRUE(r.gc->init_finished);
    EXPECT_TRUE(log.Contains("ResetNoFile"));
    EXPECT_FALSE(log.Contains("Loaded"));
    EXPECT_EQ(r.header->suitChangeCountText->text, "5");  // the header was refreshed
    EXPECT_EQ(folder.Listing(), "playerInfo.dat");

    NrbfObject saved = ReadSaveFile(SaveFile());
    EXPECT_EQ(saved.className, "PlayerData");
    // The count includes the save that wrote it: the very first file already says 1.
    EXPECT_EQ(saved.GetInt32("saves"), 1);
    EXPECT_EQ(saved.GetInt32("suit_change_count"), 5);
    EXPECT_EQ(saved.GetInt32("global_score"), 1);
    EXPECT_EQ(saved.GetUInt32("version_game_data"), 5u);
    EXPECT_EQ(saved.GetInt32("games_played"), 0);
    EXPECT_EQ(saved.GetBoolean("has_logged_in_before"), false);
    EXPECT_EQ(saved.GetString("trophyJson"), std::optional<std::string>(""));
    // The outer optional tells whether the field exists, the inner one whether it holds a string
    // or null. The outer one has to be asserted first, because the next line dereferences it.
    ASSERT_TRUE(saved.GetString("last_server_update"));
    EXPECT_FALSE(*saved.GetString("last_server_update")) << "the null record";
    for (const char* name : {"last_checked_rank", "last_asked_login", "last_asked_friends"}) {
        auto d = saved.GetDateTime(name);
        ASSERT_TRUE(d) << name;
        EXPECT_EQ(d->kind, DateTimeKind::Utc) << name;
        EXPECT_GE(d->ticks, before.ticks()) << name;
        EXPECT_LE(d->ticks, after.ticks()) << name;
    }
    // Equality to the tick requires both dates to stem from one clock reading. The one-day offset
    // is why the days since the last share come out as 1.
    EXPECT_EQ(saved.GetDateTime("last_shared_friends")->ticks,
              saved.GetDateTime("last_checked_rank")->ticks - TimeSpan::kTicksPerDay);
    EXPECT_EQ(r.gc->CalculateLastShareFriends(), 1);
}

TEST_F(PlayerStateTest, ASecondStartLoadsTheFileAndLeavesItUntouched) {
    Run();
    const std::string first = ReadText(SaveFile());
    // The first run logged ResetNoFile; left in the log, it would make the check after the second
    // start fail.
    log.Clear();

    PlayerStateRun& r = Run();
    EXPECT_FALSE(log.Contains("ResetNoFile"));
    EXPECT_TRUE(log.Contains("Reset"));
    EXPECT_TRUE(log.Contains("Loaded"));
    EXPECT_TRUE(r.gc->init_finished);
    EXPECT_EQ(r.gc->saves, 1);
    // A stray save during loading would raise the stored count and so change the bytes.
    EXPECT_EQ(ReadText(SaveFile()), first);
    EXPECT_EQ(folder.Listing(), "playerInfo.dat");

    // Every save counts itself; AddSuitChange refreshes the header's count and saves.
    r.gc->AddSuitChange(3);
    EXPECT_EQ(r.gc->suit_change_count, 8);
    EXPECT_EQ(r.header->suitChangeCountText->text, "8");
    NrbfObject saved = ReadSaveFile(SaveFile());
    EXPECT_EQ(saved.GetInt32("saves"), 2);
    EXPECT_EQ(saved.GetInt32("suit_change_count"), 8);
}

TEST_F(PlayerStateTest, SaveWithUploadAsksForAServerSaveOnlyWithASocialId) {
    PlayerStateRun& r = Run();
    r.gc->Save(true);
    EXPECT_FALSE(r.gc->invoke_save_user);
    r.gc->Save(false);
    r.gc->fb_token = "x42x";
    r.gc->Save(false);
    EXPECT_FALSE(r.gc->invoke_save_user);
    r.gc->Save(true);
    EXPECT_TRUE(r.gc->invoke_save_user);
    // One save from the first start plus the four calls above, with or without upload.
    EXPECT_EQ(r.gc->saves, 5);
}

TEST_F(PlayerStateTest, ASecondInstanceRemovesItselfButStillSetsTheFrameRate) {
    PlayerStateRun& r = Run();
    // A value other than 60 makes the second instance's own write visible.
    r.scene.time().targetFrameRate = 30;
    SceneObject& other = r.scene.CreateObject("GameControl2");
    other.AddComponent<GameControl>();
    EXPECT_EQ(r.scene.time().targetFrameRate, 60);
    EXPECT_EQ(GameControl::control, r.gc);
    // Removal is deferred: the object is marked here and is gone from the scene after the next
    // tick.
    EXPECT_TRUE(other.destroyPending());
    r.scene.Tick(kFrame);
    EXPECT_EQ(r.scene.Find("GameControl2"), nullptr);
    EXPECT_EQ(GameControl::control, r.gc);
}

TEST_F(PlayerStateTest, TimersCountFramesAndWallTimeAcrossAPause) {
    for (bool rankActive : {false, true}) {
        PlayerStateRun& r = Run();
        GameControl& gc = *r.gc;
        // Both flags are set after Run's first frame, so these two timers expect exactly 1 s,
        // while the always-running ones also hold that frame's kFrame.
        gc.timer_fetch_rank_active = rankActive;
        gc.move_timer_on = true;
        for (int i = 0; i < 4; ++i) r.scene.Tick(0.25f);
        EXPECT_FLOAT_EQ(gc.server_timer, 1.0f + kFrame);
        EXPECT_FLOAT_EQ(gc.timer_fetch_friends, 1.0f + kFrame);
        EXPECT_FLOAT_EQ(gc.timer_check_new_friends, 1.0f + kFrame);
        EXPECT_FLOAT_EQ(gc.timer_fetch_rank, rankActive ? 1.0f : 0.0f);
        EXPECT_FLOAT_EQ(gc.move_timer, 1.0f);

        // Ten minutes hidden: wall-time timers and the advert cool-down move on, the idle
        // timer does not.
        r.clock().Advance(5);
        // The 5 s just added to the clock fall before the pause and belong to no frame, so they
        // must not be counted: 1 + 600 gives 601, not 606.
        r.scene.Pause();
        EXPECT_TRUE(gc.was_paused);
        r.clock().Advance(600);
        r.scene.Resume();
        EXPECT_FALSE(gc.was_paused);
        EXPECT_EQ(gc.pause_timer, 0.0f);
        EXPECT_FLOAT_EQ(gc.server_timer, 601.0f + kFrame);
        EXPECT_FLOAT_EQ(gc.timer_fetch_friends, 601.0f + kFrame);
        EXPECT_FLOAT_EQ(gc.timer_check_new_friends, 601.0f + kFrame);
        EXPECT_FLOAT_EQ(gc.timer_fetch_rank, rankActive ? 601.0f : 0.0f);
        // The cool-down counts its frames as well: 300 at the start, 1 s of frames, 600 s.
        EXPECT_FLOAT_EQ(r.ads->rewarded_ad_timer, 901.0f + kFrame);
        EXPECT_FLOAT_EQ(gc.move_timer, 1.0f);
    }
}

TEST_F(PlayerStateTest, AResumeWithoutItsPauseChangesNothing) {
    // A player state made while the program is hidden sees the resume but not the pause.
    Scene scene;
    scene.Pause();
    GameControl& gc = scene.CreateObject("GameControl").AddComponent<GameControl>();
    // The cast is unchecked and relies on a plain Scene holding a ManualClock.
    static_cast<ManualClock&>(scene.clock()).Advance(600);
    scene.Resume();
    // No frame has been ticked, so a value other than 0 could come only from the resume.
    EXPECT_EQ(gc.server_timer, 0.0f);
    EXPECT_EQ(gc.timer_fetch_friends, 0.0f);
}

TEST_F(PlayerStateTest, NewFriendsAreCheckedOnlyAfterMoreThan300Seconds) {
    PlayerStateRun& r = Run();
    // 299.75 and 0.25 are exact in binary, so the sum is exactly 300 and tests the strict
    // comparison; the next tick reaches 300.25 and triggers.
    r.gc->timer_check_new_friends = 299.75f;
    r.scene.Tick(0.25f);
    EXPECT_EQ(r.gc->timer_check_new_friends, 300.0f);
    // Offline, a check only defers itself, which shows that it ran.
    EXPECT_FALSE(r.social->check_for_new_friends_pending) << "exactly 300 s does not trigger";
    r.scene.Tick(0.25f);
    EXPECT_TRUE(r.social->check_for_new_friends_pending);
    EXPECT_EQ(r.gc->timer_check_new_friends, 0.0f);
    // Cleared by hand so that the last tick proves the timer restarted from 0 instead of firing
    // again.
    r.social->check_for_new_friends_pending = false;
    r.scene.Tick(0.25f);
    EXPECT_FALSE(r.social->check_for_new_friends_pending);
}

TEST_F(PlayerStateTest, NowServerTimeFollowsTheDeviceClockUntilTheServerAnswers) {
    PlayerStateRun& r = Run();
    GameControl& gc = *r.gc;
    gc.server_timer = 90.5f;
    const UtcDateTime before = UtcDateTime::Now();
    const UtcDateTime now = gc.NowServerTime();
    const UtcDateTime after = UtcDateTime::Now();
    // Before the first server fetch the result is the device time plus server_timer, hence the
    // same 90.5 s on both bounds.
    EXPECT_GE(now, before.AddSeconds(90.5));
    EXPECT_LE(now, after.AddSeconds(90.5));

    const UtcDateTime server = *UtcDateTime::FromParts(2030, 5, 6, 7, 8, 9);
    gc.gameData.dateTime = server;
    gc.first_time_server_fetch = true;
    // 07:08:09 plus 90.5 s is 07:09:39.500; the device clock no longer plays a part.
    EXPECT_EQ(gc.NowServerTime(), *UtcDateTime::FromParts(2030, 5, 6, 7, 9, 39, 500));
    gc.server_timer = 0.0125f;  // counted to the millisecond
    // 12.5 ms becomes 13, so the fraction is rounded, not cut off.
    EXPECT_EQ(gc.NowServerTime(), *UtcDateTime::FromParts(2030, 5, 6, 7, 8, 9, 13));
}

TEST_F(PlayerStateTest, TheServerClockKeepsTimeAfterDaysOfPlayOrPauses) {
    PlayerStateRun& r = Run();
    GameControl& gc = *r.gc;
    const UtcDateTime server = *UtcDateTime::FromParts(2030, 5, 6, 7, 8, 9);
    gc.gameData.dateTime = server;
    gc.first_time_server_fetch = true;
    // A day, a week, a month since the server time was fetched.
    for (double since : {86400.0, 600000.0, 2600000.0}) {
        SCOPED_TRACE(since);
        // The timer needs double precision. Near 86400 a float steps by 1/128 s, so a 1/60 s frame
        // would count as 2/128 and 3600 frames as 56.25 s; near 600000 the step is 1/16 s and
        // frames would vanish entirely.
        gc.server_timer = since;
        const UtcDateTime start = gc.NowServerTime();
        EXPECT_EQ(start, server.AddSeconds(since));
        for (int i = 0; i < 3600; ++i) r.scene.Tick(kFrame);  // a minute of frames
        const double moved = static_cast<double>(gc.NowServerTime().ticks() - start.ticks()) /
                             static_cast<double>(TimeSpan::kTicksPerSecond);
        // The tolerance leaves room for the rounding to whole milliseconds.
        EXPECT_NEAR(moved, 60.0, 0.001);
    }
}

TEST_F(PlayerStateTest, TheResetKeepsSeasonCountsSavesAndTheAdvertCounter) {
    PlayerStateRun& r = Run();
    GameControl& gc = *r.gc;
    // The values set here differ from the defaults, so a kept field can be told from a reset one.
    gc.trophies_gold = 4;
    gc.trophies_gold_current = 3;
    gc.trophies_bronze_rolling = 2;
    gc.games_played_other = 6;
    gc.advert_counter = 2;
    gc.suit_change_count = 0;
    gc.global_score = 700;
    gc.trophyJson = "[]";
    gc.has_logged_in_before = true;
    gc.version_game_data = 9;
    gc.fb_token = "x1x";
    const int32_t savesBefore = gc.saves;
    log.Clear();

    gc.Reset(true);
    EXPECT_TRUE(log.Contains("Reset"));
    // The save counter goes on from its old value instead of restarting, and the reset adds a
    // single save.
    EXPECT_EQ(gc.saves, savesBefore + 1) << "the defaults were written";
    EXPECT_EQ(gc.trophies_gold, 0);
    EXPECT_EQ(gc.trophies_bronze_rolling, 0);
    EXPECT_EQ(gc.games_played_other, 0);
    EXPECT_EQ(gc.suit_change_count, 5);
    EXPECT_EQ(gc.global_score, 1);
    EXPECT_EQ(gc.trophyJson, "");
    EXPECT_FALSE(gc.has_logged_in_before);
    EXPECT_EQ(gc.version_game_data, 5u);
    // Of the season counts, the current ones survive, while the rolling and other ones above went
    // to zero.
    EXPECT_EQ(gc.trophies_gold_current, 3);
    EXPECT_EQ(gc.advert_counter, 2);
    EXPECT_EQ(gc.fb_token, "x1x");
    // Read back from disk to show that the file was written after the fields were cleared, not
    // before.
    EXPECT_EQ(ReadSaveFile(SaveFile()).GetInt32("trophies_gold"), 0);
}

}  // namespace
}  // namespace tw
