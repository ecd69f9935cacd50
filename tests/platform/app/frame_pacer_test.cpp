#include "platform/app/frame_pacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/core/scene.h"
#include "scripted_host.h"

namespace tw {
namespace {

constexpr double kInterval = 1.0 / 60;

// A timer that adds up frame times and fires every `period` seconds of game time.
struct PeriodTimer : Component {
    double period = 2;
    double sum = 0;  // every frame time it was given
    double sincePing = 0;
    float longestDt = 0;
    std::vector<double> pings;  // the game time of each firing

  protected:
    void Update() override {
        const float dt = scene().time().deltaTime;
        sum += dt;
        sincePing += dt;
        longestDt = std::max(longestDt, dt);
        if (sincePing >= period) {
            sincePing -= period;
            pings.push_back(scene().time().time);
        }
    }
    double UpdateDueIn() const override { return GameSecondsDue(period - sincePing); }
};

// The window's loop on a clock of its own, with no events: every wait ends when due.
struct PacedLoop {
    Scene scene;
    ManualClock& clock = static_cast<ManualClock&>(scene.clock());
    FramePacer pacer{scene};
    PeriodTimer& timer = scene.CreateObject("timer").AddComponent<PeriodTimer>();
    double now = 0;
    int frames = 0;  // frames of the loop (not counting the rest's)

    PacedLoop() { pacer.Start(now); }
    void FrameAt(double at) {
        clock.Advance(at - now);
        now = at;
        pacer.Frame(now);
        ++frames;
    }
    void RunUntil(double end) {
        while (pacer.nextFrameAt() <= end) FrameAt(pacer.nextFrameAt());
    }
};

TEST(FramePacerTest, RestsUntilATimerIsDueAndKeepsEverySecondOfTheRest) {
    PacedLoop loop;
    loop.RunUntil(11);
    // At 60 frames a second this would be 600 frames; resting, a few around each firing.
    EXPECT_LT(loop.frames, 40);
    EXPECT_GT(loop.pacer.ticks(), loop.frames);  // the rests were handed over in frames
    // No time lost to the frame-time cap, and no frame longer than it.
    EXPECT_NEAR(loop.timer.sum, loop.now, 1e-4);
    EXPECT_LE(loop.timer.longestDt, loop.scene.time().maximumDeltaTime + 1e-6f);
    // The timer fired on time, each within a frame of its due time.
    ASSERT_EQ(loop.timer.pings.size(), 5u);
    for (size_t i = 0; i < loop.timer.pings.size(); ++i)
        EXPECT_NEAR(loop.timer.pings[i], 2.0 * static_cast<double>(i + 1), 2 * kInterval);
}

TEST(FramePacerTest, NeverRestsUnpacedWithAFixedFrameTimeOrWhileSomethingRunsEveryFrame) {
    struct Case {
        const char* what;
        int rate;
        bool fixed;
        double period;
    };
    const Case cases[] = {
        {"paced, timer due every frame", 60, false, 0},
        {"fixed frame time", 60, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PacedLoop loop;
        loop.scene.time().targetFrameRate = c.rate;
        loop.timer.period = c.period;
        for (int i = 0; i < 30; ++i) {
            loop.clock.Advance(kInterval);
            loop.now += kInterval;
            loop.pacer.Frame(loop.now, c.fixed ? std::optional<float>(kInterval) : std::nullopt);
            EXPECT_FALSE(loop.pacer.resting());
            EXPECT_NEAR(loop.pacer.nextFrameAt(), loop.now + kInterval, 1e-9);
        }
    }
    // Unpaced: the next frame is due at once.
    PacedLoop loop;
    loop.scene.time().targetFrameRate = 0;
    loop.FrameAt(0.5);
    EXPECT_FALSE(loop.pacer.resting());
    EXPECT_EQ(loop.pacer.nextFrameAt(), loop.now);
}

TEST(FramePacerTest, AnEventEndsARestEarlyAndAStallPastThePlanCountsCappedAsBefore) {
    PacedLoop loop;
    loop.FrameAt(0);
    loop.FrameAt(loop.pacer.nextFrameAt());  // the frame after the first: now it rests
    ASSERT_TRUE(loop.pacer.resting());
    const double planned = loop.pacer.nextFrameAt();
    EXPECT_NEAR(planned, 2.0, 2 * kInterval);
    // Input a second in: the frame runs then, with the second it rested.
    const double before = loop.timer.sum;
    loop.FrameAt(loop.now + 1.0);
    EXPECT_NEAR(loop.timer.sum - before, 1.0, 1e-5);
    EXPECT_TRUE(loop.timer.pings.empty());
    // The frame after it runs a frame later; then the loop rests again until the timer.
    loop.FrameAt(loop.pacer.nextFrameAt());
    ASSERT_TRUE(loop.pacer.resting());
    const double rest = loop.pacer.nextFrameAt() - loop.now;
    // The machine stops for a minute in the middle of the rest: the rest is kept, the
    // minute beyond it counts as one capped frame, as a stall always did.
    const double sum = loop.timer.sum;
    loop.FrameAt(loop.now + rest + 60);
    EXPECT_NEAR(loop.timer.sum - sum, rest - kInterval + loop.scene.time().maximumDeltaTime, 1e-4);
}

// The window's loop, FramePacer::Run, in a host of the test's own.
struct HostedLoop {
    Scene scene;
    FramePacer pacer{scene};
    PeriodTimer& timer = scene.CreateObject("timer").AddComponent<PeriodTimer>();
    test::ScriptedHost host{scene};
    double lastFrame = 0;  // when the loop's last frame ran

    HostedLoop() {
        timer.period = 10;
        host.afterFrame = [this] { lastFrame = host.Now(); };
    }
    void RunUntil(double end) {
        host.end = end;
        pacer.Run(host, std::nullopt, std::nullopt);
    }
};

// Takes the event the window hands over in its next update, as a tap's handler does.
struct TapTaker : Component {
    bool waiting = false;
    double timeSeen = -1;  // the game time when the event was taken
    float dtSeen = -1;     // the frame time of the frame that took it

  protected:
    void Update() override {
        if (!waiting) return;
        waiting = false;
        timeSeen = scene().time().time;
        dtSeen = scene().time().deltaTime;
    }
    double UpdateDueIn() const override { return waiting ? 0 : kNotDue; }
};

TEST(FramePacerTest, TheEventThatEndsARestReachesTheSceneAfterTheTimeRested) {
    HostedLoop loop;
    auto& taker = loop.scene.CreateObject("taker").AddComponent<TapTaker>();
    loop.host.At(4, [&] { taker.waiting = true; });
    loop.RunUntil(6);
    EXPECT_LT(loop.host.frames, 20);  // it rested until the event and after it
    // Taken in a frame of its own after the four seconds rested, not inside them.
    EXPECT_NEAR(taker.timeSeen, 4, 2 * kInterval);
    EXPECT_GT(taker.dtSeen, 0);
    EXPECT_LE(taker.dtSeen, kInterval + 1e-6);
    EXPECT_NEAR(loop.timer.sum, loop.lastFrame, 1e-4);
}

TEST(FramePacerTest, AMinimiseDuringARestKeepsTheTimeRestedBeforeIt) {
    HostedLoop loop;
    // Minimised three seconds into the rest, for twenty seconds: no frames run then.
    loop.host.MinimiseAt(3);
    loop.host.RestoreAt(23);
    loop.RunUntil(31);
    // The timer fired ten seconds of game time in, twenty seconds late.
    ASSERT_EQ(loop.timer.pings.size(), 1u);
    EXPECT_NEAR(loop.lastFrame, 30, 2 * kInterval);
    // Game time is everything but the twenty seconds minimised (and the frame interval
    // that was running when it went).
    EXPECT_NEAR(loop.timer.sum, loop.lastFrame - 20, 2 * kInterval);
}

}  // namespace
}  // namespace tw
