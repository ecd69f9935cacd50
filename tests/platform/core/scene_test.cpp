/*
 * Checks the scene's frame loop and object tree by letting small components, steps and a renderer
 * write into one shared trace, then comparing that trace with the exact order expected. The
 * lifecycle tests fix when components are created, started, updated, paused and destroyed; the
 * tree tests cover activity, deferred destruction, transforms and sibling order. The last group
 * asks the scene how long it can rest before a frame is needed. Order of creation matters
 * throughout, since hooks run in that order and not in the order in which objects were shown or
 * switched on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/scene.h"
#include "platform/core/singleton.h"

namespace tw {
namespace {

constexpr float kDt = 1.0f / 60.0f;
using Trace = std::vector<std::string>;

// Records every lifecycle hook as "<name>.<hook>".
struct Probe : Component {
    Trace* trace = nullptr;
    std::string tag;
    std::function<void(Probe&)> onUpdate;
    // The tag arrives through the constructor because Created already runs inside AddComponent; a
    // tag set afterwards would be missing from the "created" note.
    Probe(Trace* t, std::string n) : trace(t), tag(std::move(n)) {}
    void Note(const char* hook) { trace->push_back(tag + "." + hook); }
    void Created() override { Note("created"); }
    void Started() override { Note("started"); }
    void Update() override {
        Note("update");
        // The hook is noted before the callback runs, so whatever the callback causes, such as
        // "C.created", comes after this probe's "update" in the trace.
        if (onUpdate) onUpdate(*this);
    }
    void Paused() override { Note("paused"); }
    void Resumed() override { Note("resumed"); }
    void Destroyed() override { Note("destroyed"); }
};

struct DrawProbe : Renderer {
    Trace* trace;
    explicit DrawProbe(Trace* t) : trace(t) {}
    void Render(Scene&) override { trace->push_back("draw"); }
};

struct StepProbe : FrameStep {
    Trace* trace;
    const char* tag;
    StepProbe(Trace* t, const char* n) : trace(t), tag(n) {}
    void Step() override { trace->push_back(tag); }
};

// Created runs even on an inactive object, but Started and Update wait until it is active. C is
// made during frame 1, so it is neither started nor updated until frame 2. H, shown later still,
// updates between B and C because it was created between them.
TEST(SceneLifecycle, HooksRunInCreationOrderAndLateComponentsStartNextFrame) {
    Trace trace;
    Scene scene;
    SceneObject& a = scene.CreateObject("a");
    a.AddComponent<Probe>(&trace, "A");
    SceneObject& b = scene.CreateObject("b");
    Probe& pb = b.AddComponent<Probe>(&trace, "B");
    SceneObject& hidden = scene.CreateObject("hidden");
    hidden.SetActive(false);
    hidden.AddComponent<Probe>(&trace, "H");
    pb.onUpdate = [&](Probe& self) {
        self.onUpdate = nullptr;
        self.object().AddComponent<Probe>(&trace, "C");  // made during an update
    };

    scene.Tick(kDt);
    EXPECT_EQ(trace, (Trace{"A.created", "B.created", "H.created", "A.started", "B.started",
                            "A.update", "B.update", "C.created"}));
    trace.clear();
    scene.Tick(kDt);
    EXPECT_EQ(trace, (Trace{"C.started", "A.update", "B.update", "C.update"}));
    trace.clear();
    hidden.SetActive(true);
    scene.Tick(kDt);
    EXPECT_EQ(trace, (Trace{"H.started", "A.update", "B.update", "H.update", "C.update"}));
    trace.clear();
    scene.Pause();
    scene.Pause();  // a second pause is not news
    scene.Resume();
    // Each component hears of the pause once, the whole scene pausing before any of it resumes.
    EXPECT_EQ(trace, (Trace{"A.paused", "B.paused", "H.paused", "C.paused", "A.resumed",
                            "B.resumed", "H.resumed", "C.resumed"}));
}

// Waits twice, so it writes one "end" in each of the two frames of the test and would show up if a
// frame released it more than once.
Routine EndOfFrameProbe(Trace& trace) {
    for (int i = 0; i < 2; ++i) {
        co_await EndOfFrame{};
        trace.push_back("end");
    }
}

Routine NextFrameProbe(Trace& trace) {
    co_await NextFrame{};
    trace.push_back("routine");
}

// Input steps come first, then starts, updates, resumed routines, motion steps, drawing and last
// the end-of-frame waits. Frame 2 has no "P.started" and no "routine", since both happen only
// once.
TEST(SceneFrame, StepsRunInTheFrameOrder) {
    Trace trace;
    Scene scene;
    StepProbe input(&trace, "input");
    StepProbe motion(&trace, "motion");
    DrawProbe draw(&trace);
    scene.AddStep(FramePhase::Input, &input);
    scene.AddStep(FramePhase::Motion, &motion);
    scene.SetRenderer(&draw);
    Probe& p = scene.CreateObject("p").AddComponent<Probe>(&trace, "P");
    // Drops the "P.created" note written by AddComponent, so the trace holds frame work only.
    trace.clear();
    p.StartRoutine(EndOfFrameProbe(trace));
    p.StartRoutine(NextFrameProbe(trace));
    scene.Tick(kDt);
    scene.Tick(kDt);
    // Started before the first frame, the next-frame wait ends in frame 1.
    EXPECT_EQ(trace, (Trace{"input", "P.started", "P.update", "routine", "motion", "draw", "end",
                            "input", "P.update", "motion", "draw", "end"}));
}

TEST(SceneFrame, TimeAdvancesScaledAndRealTimeKeepsCounting) {
    auto clock = std::make_unique<ManualClock>();
    // Taken before the clock is moved into the scene. The move hands over ownership but leaves the
    // object where it is, so the test can still turn the clock by this reference.
    ManualClock& manual = *clock;
    Scene scene(std::move(clock));
    scene.time().timeScale = 0.5f;
    manual.Advance(0.1);
    scene.Tick(0.1f);
    // Half speed turns the 0.1 s step into 0.05 s of game time, while the unscaled step keeps its
    // full length.
    EXPECT_FLOAT_EQ(scene.time().deltaTime, 0.05f);
    EXPECT_FLOAT_EQ(scene.time().unscaledDeltaTime, 0.1f);
    manual.Advance(600);  // ten minutes away; the next frame's time is capped
    scene.Tick(600.0f);
    // Real time is read from the clock, 0.1 + 600, and so ignores the cap that holds back the
    // frame's own step.
    EXPECT_DOUBLE_EQ(scene.time().realtimeSinceStartup, 600.1);
    EXPECT_FLOAT_EQ(scene.time().unscaledDeltaTime, scene.time().maximumDeltaTime);
    EXPECT_EQ(scene.time().frameCount, 2);
    EXPECT_DOUBLE_EQ(scene.time().timeSinceLevelLoad, scene.time().time);
}

// The board itself hears the message too. Switching off slot also silences deep, which is still
// active in its own right but has an inactive parent; outside is active but not below the board.
TEST(SceneTree, BroadcastReachesOnlyActiveDescendants) {
    Scene scene;
    std::vector<std::string> heard;
    auto listener = [&](SceneObject& o) {
        Component& c = o.AddComponent<Component>();
        // The handlers refer to the object and the list instead of copying them, so both must
        // exist whenever a message is sent.
        c.OnMessage("Ping", [&heard, &o] { heard.push_back(o.name); });
        c.OnMessage("Other", [&heard] { heard.push_back("wrong message"); });
    };
    SceneObject& board = scene.CreateObject("board");
    SceneObject& row1 = scene.CreateObject("row1", &board);
    SceneObject& row2 = scene.CreateObject("row2", &board);
    SceneObject& slot = scene.CreateObject("slot", &row2);
    SceneObject& deep = scene.CreateObject("deep", &slot);
    SceneObject& outside = scene.CreateObject("outside");
    for (SceneObject* o : {&board, &row1, &row2, &slot, &deep, &outside}) listener(*o);
    slot.SetActive(false);

    board.Broadcast("Ping");
    EXPECT_EQ(heard, (std::vector<std::string>{"board", "row1", "row2"}));
    heard.clear();
    board.SetActive(false);
    board.Broadcast("Ping");
    EXPECT_TRUE(heard.empty());
}

TEST(SceneTree, DestroyIsDeferredToTheEndOfTheFrameAndTakesTheChildren) {
    Trace trace;
    Scene scene;
    SceneObject& parent = scene.CreateObject("parent");
    Probe& victim = parent.AddComponent<Probe>(&trace, "V");
    scene.CreateObject("child", &parent).AddComponent<Probe>(&trace, "K");
    SceneObject& killer = scene.CreateObject("killer");
    Probe& k = killer.AddComponent<Probe>(&trace, "X");
    scene.Tick(kDt);
    // The killer was created last, so V and K have already updated when it marks their parent. The
    // hooks still wait for the end of the frame, parent before child.
    k.onUpdate = [&](Probe&) { parent.Destroy(); };
    trace.clear();
    scene.Tick(kDt);
    // The victim updated before the killer in this frame; once destroyed it is skipped,
    // and it goes at the end of the frame with its child.
    EXPECT_EQ(trace, (Trace{"V.update", "K.update", "X.update", "V.destroyed", "K.destroyed"}));
    EXPECT_EQ(scene.Find("parent"), nullptr);
    EXPECT_EQ(scene.Find("child"), nullptr);
    EXPECT_EQ(scene.FindComponent<Probe>(), &k);
    (void)victim;
}

TEST(SceneTree, ComponentsOfDestroyedObjectsAreNotUpdatedInTheSameFrame) {
    Trace trace;
    Scene scene;
    Probe& first = scene.CreateObject("first").AddComponent<Probe>(&trace, "F");
    SceneObject& second = scene.CreateObject("second");
    second.AddComponent<Probe>(&trace, "S");
    scene.Tick(kDt);
    // Here the killer comes first in creation order, so S is marked before its turn and loses its
    // update, yet still gets its Destroyed hook in the same frame.
    first.onUpdate = [&](Probe&) { second.Destroy(); };
    trace.clear();
    scene.Tick(kDt);
    EXPECT_EQ(trace, (Trace{"F.update", "S.destroyed"}));
}

struct TransformCase {
    const char* name;
    Vec3 parentPos;
    float parentRot;
    Vec3 parentScale;
    Vec3 childPos;
    Vec3 childScale;
    Vec3 worldPos;
    Vec3 worldScale;
};

// Position is the parent's plus the child's offset after the parent's scale and rotation. For the
// scaled parent that gives 100 + 2 * 10 = 120 and 100 + 3 * 10 = 130, with scale 2 * 0.5 = 1 and 3
// * 1 = 3. A turn of 90 degrees carries (10, 0) to (0, 10), and the mirrored parent gives 50 - 10
// = 40.
TEST(SceneTransform, WorldPlacementThroughAParentChain) {
    const TransformCase cases[] = {
        {"offset", {100, 200, 0}, 0, {1, 1, 1}, {10, -5, 1}, {1, 1, 1}, {110, 195, 1}, {1, 1, 1}},
        {"scaled parent",
         {100, 100, 0},
         0,
         {2, 3, 1},
         {10, 10, 0},
         {0.5f, 1, 1},
         {120, 130, 0},
         {1, 3, 1}},
        {"turned parent", {0, 0, 0}, 90, {1, 1, 1}, {10, 0, 0}, {1, 1, 1}, {0, 10, 0}, {1, 1, 1}},
        {"mirrored parent",
         {50, 0, 0},
         0,
         {-1, 1, 1},
         {10, 0, 0},
         {1, 1, 1},
         {40, 0, 0},
         {-1, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        SceneObject& root = scene.CreateObject("root");
        root.localPosition = {5, 5, 0};
        SceneObject& parent = scene.CreateObject("parent", &root);
        // The root sits at (5, 5, 0), so its offset is taken off here to put the parent at the
        // world position the case names. It also makes the chain three levels deep.
        parent.localPosition = c.parentPos - Vec3{5, 5, 0};
        parent.localRotation = c.parentRot;
        parent.localScale = c.parentScale;
        SceneObject& child = scene.CreateObject("child", &parent);
        child.localPosition = c.childPos;
        child.localScale = c.childScale;
        Vec3 wp = child.WorldPosition();
        Vec3 ws = child.WorldScale();
        EXPECT_NEAR(wp.x, c.worldPos.x, 1e-4);
        EXPECT_NEAR(wp.y, c.worldPos.y, 1e-4);
        EXPECT_NEAR(wp.z, c.worldPos.z, 1e-4);
        EXPECT_NEAR(ws.x, c.worldScale.x, 1e-4);
        EXPECT_NEAR(ws.y, c.worldScale.y, 1e-4);

        // Setting the world position back lands the child exactly there.
        child.SetWorldPosition({1, 2, 3});
        Vec3 back = child.WorldPosition();
        EXPECT_NEAR(back.x, 1, 1e-3);
        EXPECT_NEAR(back.y, 2, 1e-3);
        EXPECT_NEAR(back.z, 3, 1e-3);

        // Reparenting with the world placement kept leaves it where it was.
        child.SetParent(nullptr, true);
        Vec3 kept = child.WorldPosition();
        EXPECT_NEAR(kept.x, 1, 1e-3);
        EXPECT_NEAR(kept.y, 2, 1e-3);
    }
}

TEST(SceneTree, SiblingOrderAndBringToFront) {
    Scene scene;
    SceneObject& p = scene.CreateObject("p");
    SceneObject& a = scene.CreateObject("a", &p);
    SceneObject& b = scene.CreateObject("b", &p);
    SceneObject& c = scene.CreateObject("c", &p);
    // The front is the last place in the list: a, b, c becomes b, c, a. Moving c to 0 then gives
    // c, b, a, and asking for 99 gives b, a, c.
    a.BringToFront();
    EXPECT_EQ(p.child(0), &b);
    EXPECT_EQ(p.child(2), &a);
    c.SetSiblingIndex(0);
    EXPECT_EQ(c.siblingIndex(), 0);
    EXPECT_EQ(b.siblingIndex(), 1);
    c.SetSiblingIndex(99);  // clamped to the last place
    EXPECT_EQ(c.siblingIndex(), 2);
    // The call leaves the tree as it was: a is a child of p, so p stays a root.
    p.SetParent(&a);  // a cycle is refused
    EXPECT_EQ(p.parent(), nullptr);
}

struct Solo : Component {
    // Shared by every scene in the process, so a scene must leave it null when it goes, or the
    // next one could not claim it.
    static inline Solo* control = nullptr;
    bool claimed = false;
    void Created() override { claimed = ClaimSingleton(control, this); }
    // Runs for the rejected duplicate as well, and must then leave the field alone: it still
    // points to the first after the second is destroyed.
    void Destroyed() override { ReleaseSingleton(control, this); }
};

TEST(SceneSingleton, TheFirstClaimsTheFieldALaterOneDestroysItsObject) {
    {
        Scene scene;
        Solo& first = scene.CreateObject("first").AddComponent<Solo>();
        SceneObject& dupObject = scene.CreateObject("second");
        Solo& second = dupObject.AddComponent<Solo>();
        EXPECT_TRUE(first.claimed);
        EXPECT_FALSE(second.claimed);
        EXPECT_EQ(Solo::control, &first);
        EXPECT_TRUE(dupObject.destroyPending());
        scene.Tick(kDt);
        EXPECT_EQ(scene.Find("second"), nullptr);
        EXPECT_EQ(Solo::control, &first);
    }
    EXPECT_EQ(Solo::control, nullptr);  // a scene torn down leaves no dangling field
}

// Two frames pass first with nothing able to start, so the later starts come from components that
// have been waiting, not from new ones. H was created before Off and Late and therefore starts and
// updates ahead of them, although it was shown after Off was enabled.
TEST(SceneLifecycle, WaitingComponentsStartOnceSwitchedOnOrShownInCreationOrder) {
    Trace trace;
    Scene scene;
    SceneObject& hidden = scene.CreateObject("hidden");
    hidden.SetActive(false);
    hidden.AddComponent<Probe>(&trace, "H");
    SceneObject& shown = scene.CreateObject("shown");
    Probe& off = shown.AddComponent<Probe>(&trace, "Off");
    off.enabled = false;
    Probe& late = shown.AddComponent<Probe>(&trace, "Late");
    late.enabled = false;
    scene.Tick(kDt);
    scene.Tick(kDt);
    trace.clear();
    // Switched on, with the tree as it was: it starts in the next frame.
    late.enabled = true;
    scene.Tick(kDt);
    EXPECT_EQ(trace, (Trace{"Late.started", "Late.update"}));
    trace.clear();
    // One shown and one switched on together start in creation order.
    off.enabled = true;
    hidden.SetActive(true);
    scene.Tick(kDt);
    EXPECT_EQ(trace, (Trace{"H.started", "Off.started", "H.update", "Off.update", "Late.update"}));
}

// B has its turn after A, so being shown during A's update is early enough. It was started in the
// first frame, so no second "B.started" appears.
TEST(SceneLifecycle, AnObjectShownByAnEarlierUpdateUpdatesInTheSameFrame) {
    Trace trace;
    Scene scene;
    Probe& first = scene.CreateObject("first").AddComponent<Probe>(&trace, "A");
    SceneObject& second = scene.CreateObject("second");
    second.AddComponent<Probe>(&trace, "B");
    scene.Tick(kDt);
    second.SetActive(false);
    scene.Tick(kDt);
    trace.clear();
    first.onUpdate = [&](Probe& self) {
        self.onUpdate = nullptr;
        second.SetActive(true);
    };
    scene.Tick(kDt);
    EXPECT_EQ(trace, (Trace{"A.update", "B.update"}));
}

// The 51 Plain components inherit their Update and the probe overrides it, so only the probe
// remains counted. The hidden one is switched off before the first frame, so it has to drop out
// without ever having had a turn.
TEST(SceneLifecycle, ComponentsWithoutAnUpdateOfTheirOwnDropOutOfTheUpdates) {
    struct Plain : Component {};
    Trace trace;
    Scene scene;
    SceneObject& o = scene.CreateObject("o");
    for (int i = 0; i < 50; ++i) o.AddComponent<Plain>();
    SceneObject& hidden = scene.CreateObject("hidden");
    hidden.AddComponent<Plain>();
    hidden.SetActive(false);
    o.AddComponent<Probe>(&trace, "P");
    scene.Tick(kDt);
    scene.Tick(kDt);
    EXPECT_EQ(scene.updatingCount(), 1u);  // the probe; even the hidden one is gone
    o.AddComponent<Plain>();               // a type known to have none is never walked
    EXPECT_EQ(scene.updatingCount(), 1u);
    trace.clear();
    scene.Tick(kDt);
    EXPECT_EQ(trace, (Trace{"P.update"}));
}

// An update that is due after a set time of real or game time.
struct DueProbe : Component {
    // Starts as not due, so the probe by itself asks for no frames until a case sets a time.
    double dueIn = kNotDue;
    bool game = false;  // dueIn is game time

  protected:
    void Update() override {}
    // The scene reckons in real seconds, so game time is converted: 3 s of game time at double
    // speed are due in 1.5 s.
    double UpdateDueIn() const override { return game ? GameSecondsDue(dueIn) : dueIn; }
};

Routine WaitsSeconds(float seconds) {
    co_await WaitSeconds{seconds};
}
Routine WaitsEveryFrame() {
    for (;;) co_await NextFrame{};
}
Routine WaitsOn(const bool& flag, Trace& trace) {
    co_await EndOfFrameWhile{[&flag] { return flag; }};
    trace.push_back("resumed");
}

// Each case gets a scene of its own and states the real seconds until the next frame is needed. A
// 2 s wait takes 4 s at half speed and never comes due at speed 0. Waiting for the next frame is
// due at once, while a condition wait asks for no frame by itself.
TEST(SceneRest, TheSceneIsDueWhenItsRoutinesUpdatesOrStepsAre) {
    struct Case {
        const char* what;
        std::function<void(Scene&, DueProbe&)> setUp;
        double due;
    };
    bool flag = true;
    Trace trace;
    const Case cases[] = {
        {"nothing", [](Scene&, DueProbe&) {}, kNotDue},
        {"a timed wait", [](Scene&, DueProbe& p) { p.StartRoutine(WaitsSeconds(2)); }, 2},
        {"a timed wait at half speed",
         [](Scene& s, DueProbe& p) {
             s.time().timeScale = 0.5f;
             p.StartRoutine(WaitsSeconds(2));
         },
         4},
        {"a timed wait with game time stopped",
         [](Scene& s, DueProbe& p) {
             s.time().timeScale = 0;
             p.StartRoutine(WaitsSeconds(2));
         },
         kNotDue},
        {"a routine waiting for frames",
         [](Scene&, DueProbe& p) { p.StartRoutine(WaitsEveryFrame()); }, 0},
        {"a routine waiting on a condition",
         [&](Scene&, DueProbe& p) { p.StartRoutine(WaitsOn(flag, trace)); }, kNotDue},
        {"an update due in real time", [](Scene&, DueProbe& p) { p.dueIn = 1.5; }, 1.5},
        {"an update due in game time at double speed",
         [](Scene& s, DueProbe& p) {
             s.time().timeScale = 2;
             p.game = true;
             p.dueIn = 3;
         },
         1.5},
        {"an update due every frame", [](Scene&, DueProbe& p) { p.dueIn = 0; }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene;
        DueProbe& probe = scene.CreateObject("probe").AddComponent<DueProbe>();
        scene.Tick(kDt);
        EXPECT_EQ(scene.NextDueIn(), 0);  // it started: the next frame runs
        c.setUp(scene, probe);
        // Steps of zero length let the scene settle without using up any of a wait, so a 2 s wait
        // is still due in exactly 2 s.
        scene.Tick(0);  // frames with nothing new (and no time passing)
        scene.Tick(0);
        // The marker for "never" is compared exactly; only real times get a tolerance.
        if (c.due == kNotDue) {
            EXPECT_EQ(scene.NextDueIn(), kNotDue);
        } else {
            EXPECT_NEAR(scene.NextDueIn(), c.due, 1e-6);
        }
    }
    // The condition wait resumes at the end of the frame in which it fails.
    flag = false;
    trace.clear();
    Scene scene;
    scene.CreateObject("probe").AddComponent<DueProbe>().StartRoutine(WaitsOn(flag, trace));
    EXPECT_EQ(trace, (Trace{"resumed"}));  // no wait when it fails at once
}

TEST(SceneRest, AConditionWaitResumesAtTheEndOfTheFrameThatEndsIt) {
    bool flag = true;
    Trace trace;
    Scene scene;
    DrawProbe draw(&trace);
    scene.SetRenderer(&draw);
    Probe& p = scene.CreateObject("p").AddComponent<Probe>(&trace, "P");
    p.StartRoutine(WaitsOn(flag, trace));
    scene.Tick(kDt);
    scene.Tick(kDt);
    trace.clear();
    // The condition fails during the update, but the routine is looked at only after drawing, so
    // "resumed" follows "draw" in that same frame.
    p.onUpdate = [&](Probe&) { flag = false; };
    scene.Tick(kDt);
    EXPECT_EQ(trace, (Trace{"P.update", "draw", "resumed"}));
    // The renderer is declared after the scene and so is destroyed first; detaching it keeps the
    // scene from holding a pointer to it.
    scene.SetRenderer(nullptr);
}

}  // namespace
}  // namespace tw
