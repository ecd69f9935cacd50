/*
 * Feeds pointer events to a small scene with two overlapping canvases and checks which element is
 * hit and which callbacks it gets, in order. Events are queued first and delivered when the scene
 * ticks; each Recorder then appends "name:event" to the log shared through World, and the tests
 * compare the joined log with one expected string. A new World is built for each case, so presses,
 * log entries and scene changes do not carry over.
 */
#include "platform/input/pointer_input.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/clip_area.h"
#include "platform/ui/image.h"

namespace tw {
namespace {

constexpr float kDt = 1.0f / 60.0f;

// Writes every event it takes to a shared log as "name:event".
struct Recorder : Component, PointerHandler {
    // Must be set before the first event arrives, because Note uses it unchecked.
    // World::MakeElement does this.
    std::vector<std::string>* log = nullptr;
    // kDrag is left out, so a Recorder declares no interest in drags unless a test changes this
    // mask.
    uint8_t events = kDown | kUp | kClick | kDrop;
    uint8_t pointerEvents() const override { return events; }
    void Note(const char* what) { log->push_back(object().name + ":" + what); }
    void OnPointerDown(const PointerData&) override { Note("down"); }
    void OnPointerUp(const PointerData&) override { Note("up"); }
    void OnClick(const PointerData&) override { Note("click"); }
    void OnBeginDrag(const PointerData&) override { Note("begin"); }
    void OnDrag(const PointerData&) override { Note("drag"); }
    void OnEndDrag(const PointerData&) override { Note("end"); }
    void OnDrop(const PointerData&) override { Note("drop"); }
};

// Two full-screen canvases: "Low" (order 0) holding Under at (100, 100) and Later at
// (160, 100) over it; "High" (order 5, made first) holding Top at (100, 100).
struct World {
    Scene scene;
    // Refers to the scene, so it has to be declared after it.
    PointerInput input{scene};
    std::vector<std::string> log;
    Canvas* high = nullptr;
    Canvas* low = nullptr;
    SceneObject* top = nullptr;

    World() {
        // High is made before Low, so its elements can win through sorting order but not through
        // being made later.
        high = &MakeCanvas("High", 5);
        low = &MakeCanvas("Low", 0);
        top = &MakeElement("Top", high->object(), 100, 100).object();
        MakeElement("Under", low->object(), 100, 100);
        MakeElement("Later", low->object(), 160, 100);
    }
    Canvas& MakeCanvas(const std::string& name, int order) {
        SceneObject& o = scene.CreateObject(name);
        // Centred at (270, 480) with size 540 x 960, the canvas covers x from 0 to 540 and y from
        // 0 to 960.
        o.localPosition = {270, 480, 0};
        o.size = {540, 960};
        Canvas& c = o.AddComponent<Canvas>();
        c.sortingOrder = order;
        return c;
    }
    // A 100 x 100 element centred at canvas point (x, y), with a recorder.
    Recorder& MakeElement(const std::string& name, SceneObject& canvas, float x, float y) {
        SceneObject& o = scene.CreateObject(name, &canvas);
        // Local positions count from the canvas centre: the canvas point (100, 100) becomes (-170,
        // -380). The parent must therefore be a canvas from MakeCanvas, or the caller has to set
        // the position again.
        o.localPosition = {x - 270, y - 480, 0};
        o.size = {100, 100};
        o.AddComponent<Image>();
        Recorder& r = o.AddComponent<Recorder>();
        r.log = &log;
        return r;
    }
    std::string Hit(Vec2 p) {
        SceneObject* o = input.HitTest(p);
        return o != nullptr ? o->name : "none";
    }
    std::string Joined() const {
        std::string s;
        for (const auto& e : log) s += (s.empty() ? "" : " ") + e;
        return s;
    }
};

TEST(PointerInput, HitTestingFollowsDrawingOrderAndSkipsWhatTakesNoInput) {
    struct Case {
        const char* name;
        std::function<void(World&)> setUp;
        Vec2 at;
        const char* expected;
    };
    const Case cases[] = {
        {"higher sorting order wins though made first", [](World&) {}, {100, 100}, "Top"},
        {"later sibling on the same canvas", [](World&) {}, {160, 100}, "Later"},
        {"canvas with input off passes through",
         [](World& w) { w.high->inputEnabled = false; },
         {100, 100},
         "Under"},
        {"input off on an outer canvas holds for an inner one",
         [](World& w) {
             // Both canvases have the same place and size, so Top stays at (100, 100) under its
             // new parent. Its own canvas has the highest order, 9, yet input switched off on Low,
             // the outer one, has to rule it out. High is now empty, which leaves nothing to hit.
             w.top->SetParent(&w.low->object());
             w.top->AddComponent<Canvas>().sortingOrder = 9;
             w.low->inputEnabled = false;
         },
         {100, 100},
         "none"},
        {"disabled canvas", [](World& w) { w.high->enabled = false; }, {100, 100}, "Under"},
        {"element that takes no input",
         [](World& w) { w.top->GetComponent<Image>()->raycastTarget = false; },
         {100, 100},
         "Under"},
        {"disabled element",
         [](World& w) { w.top->GetComponent<Image>()->enabled = false; },
         {100, 100},
         "Under"},
        {"inactive element", [](World& w) { w.top->SetActive(false); }, {100, 100}, "Under"},
        {"outside a clip area",
         [](World& w) {
             // Top spans y from 50 to 150, wholly outside the clipped range, so the hit falls
             // through to Under on the lower canvas.
             w.high->object().AddComponent<ClipArea>();
             w.high->object().size = {540, 190};  // y from 385 to 575 only
         },
         {100, 100},
         "Under"},
        {"on nothing", [](World&) {}, {400, 800}, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The setup functions alter the scene, so each case needs its own.
        World w;
        c.setUp(w);
        EXPECT_EQ(w.Hit(c.at), c.expected);
    }
}

TEST(PointerInput, GesturesGiveReleaseToThePressedElementAndDropOnlyAfterADrag) {
    struct Case {
        const char* name;
        std::vector<PointerEvent> events;  // all in one frame
        const char* expected;
    };
    using T = PointerEvent::Type;
    // The wobble strays at most 4 units from the press, while the drags move 30 units or more.
    // Once a drag has begun, returning to the start does not make it a click again. The drop goes
    // to the element under the release point: at (190, 100) that is Later, which spans x from 110
    // to 210, although the release itself still goes to Top.
    const Case cases[] = {
        {"tap", {{T::Down, {100, 100}}, {T::Up, {100, 100}}}, "Top:down Top:up Top:click"},
        {"wobble within the threshold is still a tap",
         {{T::Down, {100, 100}}, {T::Move, {103, 102}}, {T::Up, {104, 100}}},
         "Top:down Top:up Top:click"},
        {"drag onto another element: release, then drop there",
         {{T::Down, {100, 100}}, {T::Move, {130, 100}}, {T::Up, {190, 100}}},
         "Top:down Top:up Later:drop"},
        {"drag away and back: a drop on itself, no click",
         {{T::Down, {100, 100}}, {T::Move, {140, 140}}, {T::Up, {100, 100}}},
         "Top:down Top:up Top:drop"},
        {"release over nothing", {{T::Down, {100, 100}}, {T::Up, {400, 800}}}, "Top:down Top:up"},
        {"release without a press", {{T::Up, {100, 100}}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        // The whole gesture is queued before a single tick, so events of one frame must be handled
        // one by one and in order, not merged into the last state.
        for (const PointerEvent& e : c.events) w.input.Push(e);
        EXPECT_TRUE(w.log.empty()) << "events wait for the input step";
        w.scene.Tick(kDt);
        EXPECT_EQ(w.Joined(), c.expected);
        // The position follows the last event even if no element took it, as with the release over
        // nothing.
        EXPECT_EQ(w.input.position(), c.events.back().position);
    }
}

TEST(PointerInput, ADragGoesToTheAncestorUnlessThePressBeganOnADropTarget) {
    for (bool childTakesDrops : {false, true}) {
        SCOPED_TRACE(childTakesDrops ? "child takes drops" : "child takes clicks only");
        World w;
        Recorder& scroller = *w.top->GetComponent<Recorder>();
        // Top now wants drags alone, so its entries in the log can come from nothing else.
        scroller.events = PointerHandler::kDrag;
        Recorder& child = w.MakeElement("Child", *w.top, 100, 100);
        // MakeElement worked out an offset from a canvas centre, which would put the child far
        // away from Top. Zero centres it on Top, so the press lands on the child.
        child.object().localPosition = {};  // on its parent
        // Without kUp the child logs no release in either round. In the drop round the release at
        // (100, 130) is still over the child, so it receives its own drop and Top gets no drag.
        child.events = childTakesDrops ? PointerHandler::kDown | PointerHandler::kDrop
                                       : PointerHandler::kClick;
        w.input.Press({100, 100});
        w.input.Move({100, 120});
        w.input.Release({100, 130});
        w.scene.Tick(kDt);
        // The single Move and the Release at a further point together are expected to give two
        // drag events between begin and end.
        EXPECT_EQ(w.Joined(), childTakesDrops ? "Child:down Child:drop"
                                              : "Top:begin Top:drag Top:drag Top:end");
    }
}

TEST(PointerInput, AnElementDestroyedWhileHeldIsLeftOut) {
    World w;
    w.input.Press({100, 100});
    // Delivers the press on its own, so that Top is the held element when it is destroyed.
    w.scene.Tick(kDt);
    w.top->Destroy();
    w.scene.Tick(kDt);
    w.input.Release({100, 100});
    w.scene.Tick(kDt);
    // Under lies at the same point, but the press did not begin there, so the release must not
    // pass to it either.
    EXPECT_EQ(w.Joined(), "Top:down");
}

}  // namespace
}  // namespace tw
