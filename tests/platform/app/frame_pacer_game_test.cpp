// The program's whole scene run by the window's frame timing (FramePacer) on a clock of
// the test's own, with no events: the loop rests while nothing is due, and the game's
// timed behaviour keeps its timing.
#include <gtest/gtest.h>

#include "../../game/board_scene.h"
#include "game/ghost_card.h"
#include "platform/app/frame_pacer.h"
#include "state/game_control.h"
#include "state/main_references.h"

namespace tw {
namespace {

struct RestingBoardTest : BoardScene {
    ManualClock& clock = static_cast<ManualClock&>(scene.clock());
    FramePacer pacer{scene};
    double now = 0;
    int frames = 0;          // frames of the loop (not counting the rest's)
    double longestWait = 0;  // between two frames of the loop

    void SetUp() override {
        ASSERT_TRUE(Settle()) << "the first game never came to rest";
        // The game server's replies came (as failures): nothing is on its way.
        while (!http.pending.empty()) http.Answer(0, HttpResponse{});
        Tick(2);
        now = clock.Now();
        pacer.Start(now);
    }
    // Runs the loop as the window does until `done` holds or `seconds` have passed.
    bool RunFor(double seconds, const std::function<bool()>& done) {
        const double end = now + seconds;
        while (pacer.nextFrameAt() <= end) {
            const double at = std::max(now, pacer.nextFrameAt());
            longestWait = std::max(longestWait, at - now);
            clock.Advance(at - now);
            now = at;
            pacer.Frame(now);
            ++frames;
            if (done()) return true;
        }
        return false;
    }
    bool GhostOut() const {
        const GhostCard& ghost = *Main_References::control->ghostCardScript;
        return ghost.ghostCard1->WorldPosition() != ghost.ghostHome1;
    }
};

TEST_F(RestingBoardTest, AGameAtRestShowsTheHintAfterThreeSecondsWhileTheLoopRests) {
    GameControl& gc = *GameControl::control;
    ASSERT_TRUE(gc.move_timer_on);
    ASSERT_FALSE(engine->cards_pulsing);
    const double due = 3 - gc.move_timer;
    const double start = now;
    ASSERT_TRUE(RunFor(5, [&] { return engine->cards_pulsing; }));
    // On time, within a frame or two, as at 60 frames a second...
    EXPECT_NEAR(now - start, due, 2.0 / 60);
    // ...but with far fewer frames than the 180 of 60 a second (the connection check,
    // offline here, still looks every 0.2 s).
    EXPECT_LT(frames, 90);
    // The hint shows: the ghost card comes out over the board.
    frames = 0;
    EXPECT_TRUE(RunFor(1, [&] { return GhostOut(); }));
}

TEST_F(RestingBoardTest, TimersThatAddFrameTimesKeepTheTimeTheLoopRested) {
    GameControl& gc = *GameControl::control;
    const double server = gc.server_timer;
    const double friends = gc.timer_fetch_friends;
    const double start = now;
    RunFor(20, [] { return false; });
    const double passed = now - start;
    ASSERT_GT(passed, 19);
    // It rested (offline here, the connection check still looks every 0.2 s; rests
    // longer than the frame-time cap are FramePacerTest's), and the timers got every
    // second of it.
    EXPECT_GT(longestWait, 0.1);
    EXPECT_LT(frames, 20 * 60);
    EXPECT_NEAR(gc.server_timer - server, passed, 1e-3);
    EXPECT_NEAR(gc.timer_fetch_friends - friends, passed, 1e-3);
}

}  // namespace
}  // namespace tw
