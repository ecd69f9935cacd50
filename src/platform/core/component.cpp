/*
 * Routes a component's routine calls to the scene's scheduler, with the component as host, and
 * reaches that scene through object_, which must therefore be set first.
 */
#include "platform/core/component.h"

#include <algorithm>

#include "platform/core/scene.h"

namespace tw {

Component::~Component() {
    // Normally stopped in the destroy step; this covers a scene torn down whole.
    if (!routines_.empty() && object_ != nullptr) StopAllRoutines();
}

void Component::Update() {
    noUpdate_ = true;
}

// Divides by the scale: 2 game seconds at scale 0.5 take 4 real ones. A negative wait counts as
// due now.
double Component::GameSecondsDue(double seconds) const {
    const float scale = scene().time().timeScale;
    if (scale <= 0) return kNotDue;
    return std::max(0.0, seconds) / scale;
}

Scene& Component::scene() const {
    return object_->scene();
}

RoutineRef Component::StartRoutine(Routine routine) {
    return scene().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineRef& routine) {
    scene().routines().Stop(routine.record());
}

void Component::StopAllRoutines() {
    scene().routines().StopAll(*this);
}

void Component::OnMessage(std::string name, std::function<void()> handler) {
    messages_.emplace_back(std::move(name), std::move(handler));
}

}  // namespace tw
