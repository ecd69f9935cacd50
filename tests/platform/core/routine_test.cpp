/*
 * Drives coroutine routines through a real scene, one Tick per frame, and checks in which frame
 * each wait lets go. A routine started on a Host notes each step as "step@frame" in the fixture's
 * trace, which the test compares with the expected list. StartRoutine runs the body at once up to
 * its first unmet wait, so steps noted before any Tick carry frame 0. The later tests cover
 * routines that end early.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/scene.h"

namespace tw {
namespace {

constexpr float kDt = 1.0f / 60.0f;

// A host that records, per frame, the steps its routines reached.
struct Host : Component {
    std::vector<std::string>* trace = nullptr;
    void Note(const std::string& s) {
        // A note made during the nth Tick reads n, so the count has already moved on when routines
        // resume.
        trace->push_back(s + "@" + std::to_string(scene().time().frameCount));
    }
};

struct RoutineTest : ::testing::Test {
    Scene scene;
    std::vector<std::string> trace;
    Host& MakeHost(const std::string& name = "host", SceneObject* parent = nullptr) {
        Host& h = scene.CreateObject(name, parent).AddComponent<Host>();
        h.trace = &trace;
        return h;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Tick(kDt);
    }
};

Routine FrameSteps(Host& h) {
    h.Note("a");
    co_await NextFrame{};
    h.Note("b");
    co_await NextFrame{};
    h.Note("c");
}

TEST_F(RoutineTest, RunsAtOnceUntilItsFirstWaitThenOncePerFrame) {
    Host& h = MakeHost();
    Frames(1);
    h.StartRoutine(FrameSteps(h));
    Frames(3);
    EXPECT_EQ(trace, (std::vector<std::string>{"a@1", "b@2", "c@3"}));
    EXPECT_EQ(h.RunningRoutineCount(), 0u);
}

Routine Timed(Host& h, float seconds) {
    co_await WaitSeconds{seconds};
    h.Note("t");
}

TEST_F(RoutineTest, SecondsCountScaledGameTime) {
    Host& h = MakeHost();
    h.StartRoutine(Timed(h, 0.5f));  // 30 frames of 1/60 s
    Frames(29);
    EXPECT_TRUE(trace.empty());
    Frames(2);
    ASSERT_EQ(trace.size(), 1u);
    EXPECT_EQ(trace[0], "t@30");

    trace.clear();
    scene.time().timeScale = 0;  // frozen game time holds timed waits
    h.StartRoutine(Timed(h, 0.1f));
    Frames(100);
    EXPECT_TRUE(trace.empty());
    // At double speed a frame is worth 1/30 s of game time, so the 0.1 s wait is over within three
    // frames.
    scene.time().timeScale = 2;
    Frames(3);
    EXPECT_EQ(trace.size(), 1u);
}

// Started after frame 1, the step comes in frame 2. A condition that already holds, by contrast,
// goes straight on without giving up the frame.
TEST_F(RoutineTest, ZeroSecondsStillWaitsOneFrame) {
    Host& h = MakeHost();
    Frames(1);
    h.StartRoutine(Timed(h, 0));
    EXPECT_TRUE(trace.empty());
    Frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"t@2"}));
}

// The flag is a reference, so the routine sees the test's variable change between frames; a copy
// would stay false and hold the first wait for good.
Routine Conditions(Host& h, const bool& flag) {
    co_await WaitUntil{[&] { return flag; }};
    h.Note("until");
    co_await WaitWhile{[&] { return flag; }};
    h.Note("while");
}

TEST_F(RoutineTest, UntilAndWhileCheckOncePerFrame) {
    Host& h = MakeHost();
    bool flag = false;
    h.StartRoutine(Conditions(h, flag));
    Frames(5);
    EXPECT_TRUE(trace.empty());
    flag = true;
    Frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"until@6"}));
    Frames(2);
    flag = false;
    Frames(1);
    EXPECT_EQ(trace.back(), "while@9");
}

TEST_F(RoutineTest, ConditionsAlreadyMetDoNotWait) {
    Host& h = MakeHost();
    bool flag = true;
    // What the routine needs comes in as parameters, which live in the coroutine frame. Captures
    // would live in the temporary lambda object, which is gone after this statement.
    auto r = h.StartRoutine([](Host& host, const bool& f) -> Routine {
        co_await WaitUntil{[&] { return f; }};
        host.Note("u");
        co_await WaitWhile{[&] { return !f; }};
        host.Note("w");
    }(h, flag));
    EXPECT_TRUE(r.done());
    EXPECT_EQ(trace, (std::vector<std::string>{"u@0", "w@0"}));
}

Routine Child(Host& h, int frames) {
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
    h.Note("child");
}

// The first child ends in frame 3 and this routine goes on in that same frame. The second child
// starts there, waits one frame, and both finish in frame 4.
Routine Parent(Host& h, Host& childHost) {
    co_await childHost.StartRoutine(Child(childHost, 3));
    h.Note("parent");
    co_await Child(h, 1);  // a routine value is started on this host and awaited
    h.Note("parent2");
}

TEST_F(RoutineTest, WaitingForAnotherRoutineResumesWhenItEnds) {
    Host& h = MakeHost("p");
    Host& c = MakeHost("c");
    h.StartRoutine(Parent(h, c));
    Frames(4);
    EXPECT_EQ(trace, (std::vector<std::string>{"child@3", "parent@3", "child@4", "parent2@4"}));
}

// The child is stopped at the end of frame 3, long before its 100 frames are up. The waiter must
// not hang on it: it goes on in frame 4.
TEST_F(RoutineTest, WaitingForAStoppedRoutineResumesNextFrame) {
    Host& h = MakeHost("p");
    Host& c = MakeHost("c");
    RoutineRef child = c.StartRoutine(Child(c, 100));
    h.StartRoutine([](Host& host, RoutineRef r) -> Routine {
        co_await r;
        host.Note("resumed");
    }(h, child));
    Frames(2);
    c.object().Destroy();
    Frames(1);  // destroyed at the end of frame 3
    EXPECT_TRUE(child.done());
    EXPECT_TRUE(trace.empty());
    Frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"resumed@4"}));
}

// Kept as a local of a routine, so its destructor tells when the coroutine frame is released.
struct Guard {
    bool* destroyed;
    ~Guard() { *destroyed = true; }
};

Routine Forever(Host& h, bool* destroyed) {
    Guard g{destroyed};
    for (;;) {
        co_await NextFrame{};
        h.Note("tick");
    }
}

TEST_F(RoutineTest, StopsWithItsHostAndReleasesItsLocals) {
    Host& h = MakeHost();
    bool destroyed = false;
    RoutineRef r = h.StartRoutine(Forever(h, &destroyed));
    Frames(3);
    EXPECT_EQ(trace.size(), 3u);
    h.object().Destroy();
    EXPECT_FALSE(destroyed);  // deferred to the end of the frame
    Frames(1);
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(r.done());
    size_t seen = trace.size();
    Frames(3);
    EXPECT_EQ(trace.size(), seen);
}

TEST_F(RoutineTest, StopsWhenItsObjectOrAnAncestorIsDeactivated) {
    SceneObject& top = scene.CreateObject("top");
    Host& h = MakeHost("inner", &top);
    bool destroyed = false;
    RoutineRef r = h.StartRoutine(Forever(h, &destroyed));
    Frames(1);
    // No Tick follows: unlike Destroy, deactivation stops the routine at once, and it reaches from
    // top down to the host on inner.
    top.SetActive(false);
    EXPECT_TRUE(r.done());
    EXPECT_TRUE(destroyed);

    LogCapture log;
    Log::SetEchoToStderr(false);
    RoutineRef refused = h.StartRoutine(Forever(h, &destroyed));
    Log::SetEchoToStderr(true);
    EXPECT_TRUE(refused.done());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "inactive"));
}

TEST_F(RoutineTest, ARoutineMayStopItselfAndEndsAtItsNextWait) {
    Host& h = MakeHost();
    h.StartRoutine([](Host& host) -> Routine {
        // Stopping from inside does not cut the body off here; it runs on to its next co_await and
        // is never resumed from there.
        host.StopAllRoutines();
        host.Note("after stop");
        co_await NextFrame{};
        host.Note("never");
    }(h));
    Frames(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"after stop@0"}));
    EXPECT_EQ(h.RunningRoutineCount(), 0u);
}

// The routines hold references to the two locals, so they may only be resumed while this body
// runs; all three finish in frame 30, in the order they were started.
TEST_F(RoutineTest, SharedWaitValuesServeManyRoutines) {
    const WaitSeconds half{0.5f};
    const EndOfFrame endOfFrame;
    Host& h = MakeHost();
    for (int i = 0; i < 3; ++i) {
        h.StartRoutine([](Host& host, const WaitSeconds& w, const EndOfFrame& e, int n) -> Routine {
            co_await w;
            co_await e;
            host.Note("r" + std::to_string(n));
        }(h, half, endOfFrame, i));
    }
    Frames(31);
    EXPECT_EQ(trace, (std::vector<std::string>{"r0@30", "r1@30", "r2@30"}));
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutineWithALogLine) {
    Host& h = MakeHost();
    LogCapture log;
    Log::SetEchoToStderr(false);
    RoutineRef r = h.StartRoutine([](Host&) -> Routine {
        co_await NextFrame{};
        // Thrown inside a Tick, yet Frames returns normally: the exception ends up as an error
        // line holding its text, and the routine counts as done.
        throw std::runtime_error("boom");
    }(h));
    Frames(2);
    Log::SetEchoToStderr(true);
    EXPECT_TRUE(r.done());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
}

}  // namespace
}  // namespace tw
