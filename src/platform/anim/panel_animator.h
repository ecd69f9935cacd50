#pragma once

#include <functional>
#include <vector>

#include "platform/anim/ease.h"
#include "platform/core/component.h"
#include "platform/core/frame_step.h"
#include "platform/core/vec.h"

namespace tw {

class GroupAlpha;
class SceneObject;

// Moves a panel between its rest placement ("in") and a hidden one ("out"): sliding in
// from a canvas edge, growing from a scale, fading from an alpha, turning from an
// angle; any of the four together, each with its own duration, delay and ease.
// Durations and delays are divided by the scene's panel speed (PanelAnimationSettings).
// Stepped in the motion phase of the frame with the frame's game time; an inactive
// panel holds where it is.
//
// The rest placement is the object's placement when the animator first needs it (its
// start, or the first move); with startsOut the panel is put out at that moment.
//
// Each run fires its start event when it begins and its end event once when it
// completes. A run interrupted by a move the other way ends without its end event.
// MoveIn on a panel that is in replays the move-in from out; MoveOut on a panel that is
// out does nothing; a move the same way as the current run does nothing.
class PanelAnimator : public Component, public FrameStep {
  public:
    enum class State { In, MovingIn, Out, MovingOut };
    enum class Edge { Left, Right, Top, Bottom };

    struct Channel {
        bool on = false;
        float duration = 0.5f;
        float delay = 0;
        Ease ease = Ease::OutQuad;
    };
    struct MoveChannel : Channel {
        Edge edge = Edge::Bottom;  // the edge the panel leaves by and comes back from
    };
    struct ScaleChannel : Channel {
        Vec3 outScale{0, 0, 1};
    };
    struct FadeChannel : Channel {
        float outAlpha = 0;  // a GroupAlpha is added to the panel when it has none
    };
    struct RotateChannel : Channel {
        float outRotation = 90;  // degrees, counter-clockwise from the rest
    };

    MoveChannel move;
    ScaleChannel scale;
    FadeChannel fade;
    RotateChannel rotate;
    bool startsOut = true;

    std::vector<std::function<void()>> onMoveInStart;
    std::vector<std::function<void()>> onMovedIn;
    std::vector<std::function<void()>> onMoveOutStart;
    std::vector<std::function<void()>> onMovedOut;

    void MoveIn();
    void MoveOut();
    // Puts the panel at once at rest or out, ending any run without events.
    void SnapIn();
    void SnapOut();
    // Takes the object's current placement as its rest placement.
    void CaptureRest();

    State state() const { return state_; }
    bool isIn() const { return state_ == State::In; }
    bool isOut() const { return state_ == State::Out; }
    bool isMoving() const { return state_ == State::MovingIn || state_ == State::MovingOut; }

    Vec3 restPosition() const { return rest_.position; }
    void SetRestPosition(Vec3 p);

    // Moves in (or out) every animator at and below the object, parents first: a panel
    // with its animated children.
    static void MoveInTree(SceneObject& object);
    static void MoveOutTree(SceneObject& object);

    void Step() override;
    double DueIn() const override;

  protected:
    void Created() override;
    void Started() override;

  private:
    struct Placement {
        Vec3 position;
        Vec3 scale{1, 1, 1};
        float rotation = 0;
        float alpha = 1;
    };
    void EnsureRest();
    Placement Current() const;
    Placement OutPlacement() const;
    void Apply(const Placement& p);
    void Begin(State moving, const Placement& from);
    float RunLength() const;
    static void Fire(const std::vector<std::function<void()>>& handlers);

    State state_ = State::In;
    bool restTaken_ = false;
    Placement rest_;
    Placement from_;
    Placement to_;
    float elapsed_ = 0;
    float speed_ = 1;
    GroupAlpha* group_ = nullptr;
};

}  // namespace tw
