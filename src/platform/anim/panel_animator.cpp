/*
 * Runs a panel between its rest placement and an out placement derived from it. EnsureRest records
 * the rest once, and the public moves and snaps call it first because the out placement is
 * computed from rest_. MoveIn and MoveOut go through Begin, which fixes both ends and the speed of
 * the run; Step then blends the channels each frame until the longest has ended, sets the final
 * state and fires the end event. SnapIn and SnapOut write the placement and state directly, so a
 * run under way stops without an event.
 */
#include "platform/anim/panel_animator.h"

#include <algorithm>

#include "platform/anim/panel_animation_settings.h"
#include "platform/core/scene.h"
#include "platform/render/draw_list.h"
#include "platform/ui/group_alpha.h"

namespace tw {
namespace {

// Grows box by the rectangles of the object and everything active below it, placed by
// world (the object's world matrix).
void AddBounds(const SceneObject& object, const Affine& world, bool& any, ClipBox& box) {
    // An object without a size adds nothing itself, but its children are still measured. All four
    // corners are transformed because a rotated rectangle's extremes can lie at any of them.
    if (object.size.x > 0 || object.size.y > 0) {
        float l = -object.pivot.x * object.size.x;
        float b = -object.pivot.y * object.size.y;
        for (Vec2 corner : {Vec2{l, b}, Vec2{l + object.size.x, b}, Vec2{l, b + object.size.y},
                            Vec2{l + object.size.x, b + object.size.y}}) {
            Vec2 p = world.Apply(corner);
            if (!any) box = {p.x, p.y, p.x, p.y};
            any = true;
            box.left = std::min(box.left, p.x);
            box.right = std::max(box.right, p.x);
            box.bottom = std::min(box.bottom, p.y);
            box.top = std::max(box.top, p.y);
        }
    }
    for (size_t i = 0; i < object.childCount(); ++i) {
        const SceneObject& child = *object.child(i);
        if (child.activeSelf()) AddBounds(child, world * child.LocalMatrix(), any, box);
    }
}

template <class T>
T Lerp(T a, T b, float t) {
    return a + (b - a) * t;
}

// An inactive object ends the descent, so animators below it are not started even if they are
// active themselves.
void ForTree(SceneObject& object, void (PanelAnimator::*move)()) {
    if (!object.activeSelf()) return;
    for (size_t i = 0; i < object.componentCount(); ++i) {
        if (auto* a = dynamic_cast<PanelAnimator*>(object.component(i))) (a->*move)();
    }
    for (size_t i = 0; i < object.childCount(); ++i) ForTree(*object.child(i), move);
}

}  // namespace

void PanelAnimator::Created() {
    scene().AddStep(FramePhase::Motion, this);
}

void PanelAnimator::Started() {
    EnsureRest();
}

// The group is looked up or added before Current reads the placement; otherwise a panel that fades
// would record alpha 1 instead of its group's own value.
void PanelAnimator::CaptureRest() {
    if (fade.on && group_ == nullptr) {
        group_ = object().GetComponent<GroupAlpha>();
        if (group_ == nullptr) group_ = &object().AddComponent<GroupAlpha>();
    }
    rest_ = Current();
    restTaken_ = true;
}

void PanelAnimator::EnsureRest() {
    if (restTaken_) return;
    CaptureRest();
    if (startsOut) {
        Apply(OutPlacement());
        state_ = State::Out;
    }
}

void PanelAnimator::SetRestPosition(Vec3 p) {
    EnsureRest();
    // Only a resting panel jumps to the new position at once. In the other states the new rest
    // serves the next placement computed from it.
    rest_.position = p;
    if (state_ == State::In) Apply(rest_);
}

PanelAnimator::Placement PanelAnimator::Current() const {
    const SceneObject& o = object();
    return {o.localPosition, o.localScale, o.localRotation, group_ != nullptr ? group_->alpha : 1};
}

PanelAnimator::Placement PanelAnimator::OutPlacement() const {
    Placement out = rest_;
    if (scale.on) out.scale = scale.outScale;
    if (fade.on) out.alpha = fade.outAlpha;
    if (rotate.on) out.rotation = rest_.rotation + rotate.outRotation;
    if (!move.on) return out;

    const SceneObject& o = object();
    Affine parentWorld = o.parent() != nullptr ? o.parent()->LocalToWorld() : Affine{};
    // Measured from the rest placement, not the current one, so a move out that interrupts a move
    // in does not depend on how far the panel had come.
    Affine restWorld = parentWorld * Affine::Compose(rest_.position, rest_.rotation, rest_.scale);
    bool any = false;
    ClipBox box;
    AddBounds(o, restWorld, any, box);
    if (!any) box = {restWorld.tx, restWorld.ty, restWorld.tx, restWorld.ty};
    const PanelAnimationSettings* settings = scene().FindComponent<PanelAnimationSettings>(true);
    Vec2 canvas = settings != nullptr ? settings->canvasSize : Vec2{540, 960};
    Vec2 worldShift;
    // The shift takes the whole box just past the edge. On a 540 wide canvas, a box from 170 to
    // 370 moves by -370 for Left, ending at 0, and by 540 - 170 = 370 for Right, starting at 540.
    switch (move.edge) {
        case Edge::Left:
            worldShift = {-box.right, 0};
            break;
        case Edge::Right:
            worldShift = {canvas.x - box.left, 0};
            break;
        case Edge::Top:
            worldShift = {0, canvas.y - box.bottom};
            break;
        case Edge::Bottom:
            worldShift = {0, -box.top};
            break;
    }
    Affine inverse;
    // A parent matrix without an inverse, such as one scaled to zero, leaves the position at rest;
    // the other channels keep their out values.
    if (!parentWorld.Invert(inverse)) return out;
    // The shift is a direction, so only the linear part applies: under a parent scaled by 2, 370
    // world units become 185 local ones.
    Vec2 local = inverse.ApplyLinear(worldShift);
    out.position = rest_.position + Vec3{local.x, local.y, 0};
    return out;
}

// Channels that are off are not written, which leaves those properties free for other code to set.
void PanelAnimator::Apply(const Placement& p) {
    SceneObject& o = object();
    if (move.on) o.localPosition = p.position;
    if (scale.on) o.localScale = p.scale;
    if (rotate.on) o.localRotation = p.rotation;
    if (fade.on && group_ != nullptr) group_->alpha = p.alpha;
}

void PanelAnimator::SnapIn() {
    EnsureRest();
    Apply(rest_);
    state_ = State::In;
}

void PanelAnimator::SnapOut() {
    EnsureRest();
    Apply(OutPlacement());
    state_ = State::Out;
}

void PanelAnimator::MoveIn() {
    EnsureRest();
    if (state_ == State::MovingIn) return;
    // A panel at rest starts again from out; one that is out or moving out starts from where it
    // is, so turning back causes no jump.
    Begin(State::MovingIn, state_ == State::In ? OutPlacement() : Current());
    Fire(onMoveInStart);
}

void PanelAnimator::MoveOut() {
    EnsureRest();
    if (state_ == State::Out || state_ == State::MovingOut) return;
    Begin(State::MovingOut, Current());
    Fire(onMoveOutStart);
}

void PanelAnimator::Begin(State moving, const Placement& from) {
    const PanelAnimationSettings* settings = scene().FindComponent<PanelAnimationSettings>(true);
    // The floor keeps a zero or negative speed from dividing by zero or reversing time. The value
    // is held for the whole run, so a later settings change affects the next one.
    speed_ = std::max(settings != nullptr ? settings->panelSpeed : 1.0f, 1e-3f);
    state_ = moving;
    from_ = from;
    to_ = moving == State::MovingIn ? rest_ : OutPlacement();
    elapsed_ = 0;
    Apply(from_);
}

// With speed 2, a move of 0.5 s after a 0.2 s delay and a fade of 0.3 s give max(0.35, 0.15) =
// 0.35 s. With no channel on the length is 0 and the first step completes the run.
float PanelAnimator::RunLength() const {
    float length = 0;
    for (const Channel* c :
         {static_cast<const Channel*>(&move), static_cast<const Channel*>(&scale),
          static_cast<const Channel*>(&fade), static_cast<const Channel*>(&rotate)}) {
        if (c->on) length = std::max(length, (c->delay + c->duration) / speed_);
    }
    return length;
}

double PanelAnimator::DueIn() const {
    // A panel on an inactive object holds still until the tree changes.
    return isMoving() && object().activeInHierarchy() ? 0 : kNotDue;
}

void PanelAnimator::Step() {
    if (!isMoving() || !object().activeInHierarchy()) return;
    elapsed_ += scene().time().deltaTime;
    auto at = [&](const Channel& c) {
        float delay = c.delay / speed_;
        float duration = c.duration / speed_;
        if (elapsed_ <= delay) return 0.0f;
        // A delay of 0.1, a duration of 0.5 and 0.35 s elapsed give t = 0.5, which OutQuad turns
        // into 0.75. A zero duration jumps to the end once the delay has passed.
        float t = duration > 0 ? std::min(1.0f, (elapsed_ - delay) / duration) : 1.0f;
        return Evaluate(c.ease, t);
    };
    bool done = elapsed_ >= RunLength();
    // The last step uses to_ itself, so the panel ends exactly on its target without rounding from
    // the blend.
    Placement p = to_;
    if (!done) {
        p.position = Vec3::Lerp(from_.position, to_.position, at(move));
        p.scale = Vec3::Lerp(from_.scale, to_.scale, at(scale));
        p.alpha = Lerp(from_.alpha, to_.alpha, at(fade));
        p.rotation = Lerp(from_.rotation, to_.rotation, at(rotate));
    }
    Apply(p);
    if (!done) return;
    bool in = state_ == State::MovingIn;
    // The state is settled before the event fires, so a handler that calls MoveIn or MoveOut
    // starts from a finished run.
    state_ = in ? State::In : State::Out;
    Fire(in ? onMovedIn : onMovedOut);
}

void PanelAnimator::Fire(const std::vector<std::function<void()>>& handlers) {
    // A copy: a handler may bind further handlers or start the next run.
    std::vector<std::function<void()>> calls = handlers;
    for (const auto& f : calls) f();
}

void PanelAnimator::MoveInTree(SceneObject& object) {
    ForTree(object, &PanelAnimator::MoveIn);
}

void PanelAnimator::MoveOutTree(SceneObject& object) {
    ForTree(object, &PanelAnimator::MoveOut);
}

}  // namespace tw
