/*
 * Turns queued pointer events into handler callbacks, one gesture at a time. Push stores events;
 * Step drains them in order through Down, MoveTo and Up. Down fixes the targets of the gesture,
 * MoveTo decides whether it has become a drag, and Up delivers the ending and clears the targets.
 * Targets are asked for through get() before each call, since an earlier callback may have
 * destroyed the handler.
 */
#include "platform/input/pointer_input.h"

#include "platform/core/scene.h"
#include "platform/ui/graphic.h"

namespace tw {
namespace {

bool Takes(const PointerHandler& handler, uint8_t event) {
    if ((handler.pointerEvents() & event) == 0) return false;
    auto* component = dynamic_cast<const Component*>(&handler);
    // A handler that is not a Component has no enabled flag and counts as enabled.
    return component == nullptr || component->enabled;
}

}  // namespace

PointerInput::PointerInput(Scene& scene) : scene_(scene) {
    scene_.AddStep(FramePhase::Input, this);
}

PointerInput::~PointerInput() {
    // The scene holds a pointer to this step, so the scene must outlive this object.
    scene_.RemoveStep(this);
}

void PointerInput::Push(const PointerEvent& event) {
    queue_.push_back(event);
}

void PointerInput::Step() {
    // Handlers may push events (a test driving input from a handler); those wait for
    // the next frame.
    std::vector<PointerEvent> events = std::move(queue_);
    // A moved-from vector has unspecified content; clearing it makes the queue surely empty before
    // handlers push again.
    queue_.clear();
    stepped_ = !events.empty();
    for (const PointerEvent& e : events) {
        switch (e.type) {
            case PointerEvent::Type::Down:
                Down(e.position);
                break;
            case PointerEvent::Type::Move:
                MoveTo(e.position);
                break;
            case PointerEvent::Type::Up:
                Up(e.position);
                break;
        }
    }
}

SceneObject* PointerInput::HitTest(Vec2 p) {
    // Looked at afresh for every press and release: a handler of an earlier event in the
    // same frame may have changed what lies on top.
    if (!list_.Current(scene_)) list_.Collect(scene_);
    const Graphic* g = list_.HitTest(p);
    return g != nullptr ? &g->object() : nullptr;
}

PointerInput::Target PointerInput::Find(SceneObject* hit, uint8_t event, bool stopAtDrop) const {
    for (SceneObject* o = hit; o != nullptr; o = o->parent()) {
        for (size_t i = 0; i < o->componentCount(); ++i) {
            auto* handler = dynamic_cast<PointerHandler*>(o->component(i));
            if (handler == nullptr) continue;
            // Tested before the drop check, so an element that takes both drags and drops gets the
            // drag itself.
            if (Takes(*handler, event)) return {handler, handler->life_};
            if (stopAtDrop && Takes(*handler, PointerHandler::kDrop)) return {};
        }
    }
    return {};
}

void PointerInput::Down(Vec2 p) {
    if (pressed_) Up(position_);  // a lost release: finish the old gesture first
    position_ = p;
    pressed_ = true;
    dragging_ = false;
    data_ = PointerData{p, p, {}, false};
    SceneObject* hit = HitTest(p);
    // All four targets are found before OnPointerDown runs, so a handler that rearranges the scene
    // does not change who receives the rest of the gesture.
    down_ = Find(hit, PointerHandler::kDown);
    up_ = Find(hit, PointerHandler::kUp);
    click_ = Find(hit, PointerHandler::kClick);
    drag_ = Find(hit, PointerHandler::kDrag, true);
    if (PointerHandler* h = down_.get()) h->OnPointerDown(data_);
}

void PointerInput::MoveTo(Vec2 p) {
    data_.delta = p - position_;
    position_ = p;
    data_.position = p;
    if (!pressed_) return;
    // With a threshold of 5, a move of exactly 5 is still a tap. The flag stays set until the next
    // press, even if the pointer returns, and is set without a drag handler too, which rules out a
    // click.
    if (!data_.dragged && (p - data_.pressPosition).Length() > dragThreshold) {
        data_.dragged = true;
        if (PointerHandler* h = drag_.get()) {
            dragging_ = true;
            h->OnBeginDrag(data_);
        }
    }
    // The move that begins a drag also delivers OnDrag with the same data, so its delta is not
    // lost.
    if (dragging_) {
        if (PointerHandler* h = drag_.get()) h->OnDrag(data_);
    }
}

void PointerInput::Up(Vec2 p) {
    if (!pressed_) {
        position_ = p;
        return;
    }
    // A release at a new place is first handled as a move, so it can still pass the threshold and
    // turn a tap into a drag.
    if (p != position_) MoveTo(p);
    pressed_ = false;
    data_.delta = {};
    if (PointerHandler* h = up_.get()) h->OnPointerUp(data_);
    // Hit-tested after OnPointerUp, so changes made by that callback count for the click or drop.
    SceneObject* hit = HitTest(p);
    if (!data_.dragged) {
        PointerHandler* pressedClick = click_.get();
        if (pressedClick != nullptr && Find(hit, PointerHandler::kClick).get() == pressedClick)
            pressedClick->OnClick(data_);
    } else if (PointerHandler* h = Find(hit, PointerHandler::kDrop).get()) {
        h->OnDrop(data_);
    }
    if (dragging_) {
        if (PointerHandler* h = drag_.get()) h->OnEndDrag(data_);
    }
    dragging_ = false;
    down_ = up_ = click_ = drag_ = {};
}

}  // namespace tw
