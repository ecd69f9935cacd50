/*
 * Steps panel animators through fixed frames and checks their position, their reported state and
 * the frame at which each callback fires. The callbacks of every panel made by the fixture append
 * to one shared list, stamped with the scene's frame count, so a test can compare order and timing
 * with plain strings.
 */
#include "platform/anim/panel_animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/panel_animation_settings.h"
#include "platform/core/scene.h"
#include "platform/ui/group_alpha.h"

namespace tw {
namespace {

constexpr float kDt = 1.0f / 60.0f;

// A 200 x 100 panel resting at (270, 480), sliding from the left in 0.5 s at panel speed
// 4: a run takes 0.125 s, which ends in the 8th frame of 1/60 s.
struct PanelTest : ::testing::Test {
    Scene scene;
    std::vector<std::string> events;
    PanelAnimator* panel = nullptr;

    void SetUp() override {
        scene.CreateObject("Settings").AddComponent<PanelAnimationSettings>().panelSpeed = 4;
        panel = &Make("Panel", nullptr);
    }
    PanelAnimator& Make(const std::string& name, SceneObject* parent) {
        SceneObject& o = scene.CreateObject(name, parent);
        // A child sits at its parent's origin; only a root panel gets the resting place on the
        // canvas.
        o.localPosition = parent != nullptr ? Vec3{} : Vec3{270, 480, 0};
        o.size = {200, 100};
        PanelAnimator& a = o.AddComponent<PanelAnimator>();
        a.move.on = true;
        a.move.edge = PanelAnimator::Edge::Left;
        a.move.duration = 0.5f;
        // Builds a callback that records an entry such as "Panel:in@9". The name is captured by
        // value because the callback outlives this call; the frame count is read when the event
        // fires, not here.
        auto note = [this, name](const char* what) {
            return [this, name, what] {
                events.push_back(name + ":" + what + "@" + std::to_string(scene.time().frameCount));
            };
        };
        a.onMoveInStart.push_back(note("inStart"));
        a.onMovedIn.push_back(note("in"));
        a.onMoveOutStart.push_back(note("outStart"));
        a.onMovedOut.push_back(note("out"));
        return a;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Tick(kDt);
    }
};

// The frame numbers follow from the steps: one idle frame puts the count at 1, a run started there
// completes 8 frames later at 9, and after 20 frames the next action falls at 21. A run that
// interrupts another still takes its full 8 frames, so an out started at 4 ends at 12.
TEST_F(PanelTest, CompletionEventsFireOncePerRun) {
    // Each step: an action at the current frame, then frames to run.
    enum Action { In, Out, None };
    struct Case {
        const char* name;
        std::vector<std::pair<Action, int>> steps;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"in, then out",
         {{None, 1}, {In, 20}, {Out, 20}},
         {"Panel:inStart@1", "Panel:in@9", "Panel:outStart@21", "Panel:out@29"}},
        {"out interrupting in ends the in-run silently",
         {{None, 1}, {In, 3}, {Out, 20}},
         {"Panel:inStart@1", "Panel:outStart@4", "Panel:out@12"}},
        {"in while in replays it",
         {{None, 1}, {In, 20}, {In, 20}},
         {"Panel:inStart@1", "Panel:in@9", "Panel:inStart@21", "Panel:in@29"}},
        {"a second in while moving in changes nothing",
         {{None, 1}, {In, 2}, {In, 20}},
         {"Panel:inStart@1", "Panel:in@9"}},
        {"out while out does nothing", {{None, 1}, {Out, 20}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared before the snap, so an event fired by SnapOut itself would show up in the case
        // and fail it.
        events.clear();
        panel->SnapOut();
        for (auto [action, frames] : c.steps) {
            if (action == In) panel->MoveIn();
            if (action == Out) panel->MoveOut();
            Frames(frames);
        }
        EXPECT_EQ(events, c.expected);
        // Start every case at frame count 0 again.
        scene.time().frameCount = 0;
    }
}

TEST_F(PanelTest, MovesFromOutsideTheCanvasToRestAndBack) {
    Frames(1);
    EXPECT_TRUE(panel->isOut());
    EXPECT_FLOAT_EQ(panel->object().localPosition.x, -100);  // right edge on the canvas edge
    panel->MoveIn();
    // Four frames are 0.067 s of the 0.125 s run. The strict bounds below accept any easing that
    // is strictly between the two ends by then.
    Frames(4);
    EXPECT_TRUE(panel->isMoving());
    float halfway = panel->object().localPosition.x;
    EXPECT_GT(halfway, -100);
    EXPECT_LT(halfway, 270);
    Frames(4);
    EXPECT_TRUE(panel->isIn());
    EXPECT_EQ(panel->object().localPosition, (Vec3{270, 480, 0}));
}

TEST_F(PanelTest, ScaleFadeAndTurnReachTheirOutValuesAndReturn) {
    PanelAnimator& p = *panel;
    p.move.on = false;
    p.scale.on = true;
    p.fade.on = true;
    p.rotate.on = true;
    p.rotate.outRotation = 90;
    p.startsOut = false;
    p.fade.delay = 0.5f;  // 0.125 s later than the others: the run takes 0.25 s
    Frames(1);
    p.MoveOut();
    // The undelayed parts end within these 8 frames (0.133 s), when the fade has barely begun; 8
    // more pass the 0.25 s total.
    Frames(8);
    EXPECT_TRUE(p.isMoving()) << "the delayed fade keeps the run going";
    Frames(8);
    ASSERT_TRUE(p.isOut());
    SceneObject& o = p.object();
    GroupAlpha* group = o.GetComponent<GroupAlpha>();
    // The test adds no GroupAlpha itself, so this also checks that the fade provided one before
    // its alpha is read.
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(o.localScale, (Vec3{0, 0, 1}));
    EXPECT_FLOAT_EQ(o.localRotation, 90);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    p.MoveIn();
    Frames(16);
    EXPECT_EQ(o.localScale, (Vec3{1, 1, 1}));
    EXPECT_FLOAT_EQ(o.localRotation, 0);
    EXPECT_FLOAT_EQ(group->alpha, 1);
}

TEST_F(PanelTest, MovingATreeRunsTheChildAnimatorsWithTheirOwnEvents) {
    Make("Frame", &panel->object());
    Frames(1);
    PanelAnimator::MoveInTree(panel->object());
    Frames(20);
    // Both panels have the same duration and start in the same frame, so only the order within a
    // frame tells them apart: parent before child, at the start and at the end.
    std::vector<std::string> expected{"Panel:inStart@1", "Frame:inStart@1", "Panel:in@9",
                                      "Frame:in@9"};
    EXPECT_EQ(events, expected);
}

}  // namespace
}  // namespace tw
