#include "platform/core/scene.h"

#include <algorithm>

namespace tw {

Scene::Scene(std::unique_ptr<Clock> clock)
    : clock_(std::move(clock)),
      routines_(time_),
      root_(new SceneObject(*this, "(scene)")),
      startRealTime_(clock_->Now()) {}

Scene::~Scene() {
    // Every component gets its Destroyed() (singletons clear their fields there) and
    // every routine stops before any component is freed.
    for (size_t i = 0; i < root_->childCount(); ++i) Retire(*root_->child(i));
    root_.reset();
}

// One frame. The order of these lines is the frame order documented in the header.
void Scene::Tick(float frameSeconds) {
    AdvanceTime(frameSeconds);
    RunSteps(inputSteps_);
    StartPending();
    UpdateComponents();
    routines_.ResumeFrameWaits();
    RunSteps(motionSteps_);
    Draw();
    routines_.ResumeEndOfFrame();
    DestroyPending();
}

void Scene::AdvanceTime(float frameSeconds) {
    float dt = std::clamp(frameSeconds, 0.0f, time_.maximumDeltaTime);
    time_.frameCount += 1;
    time_.unscaledDeltaTime = dt;
    time_.deltaTime = dt * std::max(0.0f, time_.timeScale);
    time_.time += time_.deltaTime;
    time_.timeSinceLevelLoad += time_.deltaTime;
    time_.realtimeSinceStartup = clock_->Now() - startRealTime_;
}

void Scene::RunSteps(std::vector<FrameStep*>& steps) {
    // Steps added during the walk run from the next frame.
    size_t count = steps.size();
    for (size_t i = 0; i < count && i < steps.size(); ++i) {
        if (steps[i] != nullptr) steps[i]->Step();
    }
    std::erase(steps, nullptr);
}

void Scene::StartPending() {
    if (pendingStart_.empty()) return;
    // Components of hidden objects wait here for many frames: no allocation per frame.
    std::vector<Component*>& due = startDue_;
    std::vector<Component*>& later = startLater_;
    due.clear();
    later.clear();
    for (Component* c : pendingStart_) {
        if (c->destroyed_ || c->object_->destroyPending()) continue;
        if (c->enabled && c->object_->activeInHierarchy()) {
            due.push_back(c);
        } else {
            later.push_back(c);
        }
    }
    pendingStart_.swap(later);
    for (Component* c : due) {
        if (c->destroyed_ || c->object_->destroyPending()) continue;
        c->started_ = true;
        c->Started();
    }
}

void Scene::UpdateComponents() {
    size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (!c->started_ || !c->enabled || c->destroyed_) continue;
        if (c->object_->destroyPending() || !c->object_->activeInHierarchy()) continue;
        c->Update();
    }
}

void Scene::Draw() {
    if (renderer_ != nullptr) renderer_->Render(*this);
}

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
    SceneObject* target = parent != nullptr ? parent : root_.get();
    target->children_.push_back(
        std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name))));
    SceneObject& object = *target->children_.back();
    object.parent_ = target;
    return object;
}

SceneObject* Scene::Find(std::string_view name) const {
    std::vector<SceneObject*> stack{root_.get()};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        if (o != root_.get() && o->name == name && !o->destroyPending()) return o;
        for (size_t i = o->childCount(); i > 0; --i) stack.push_back(o->child(i - 1));
    }
    return nullptr;
}

void Scene::Pause() {
    if (paused_) return;
    paused_ = true;
    size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        if (!components_[i]->destroyed_) components_[i]->Paused();
    }
}

void Scene::Resume() {
    if (!paused_) return;
    paused_ = false;
    size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        if (!components_[i]->destroyed_) components_[i]->Resumed();
    }
}

void Scene::AddStep(FramePhase phase, FrameStep* step) {
    (phase == FramePhase::Input ? inputSteps_ : motionSteps_).push_back(step);
}

void Scene::RemoveStep(FrameStep* step) {
    // Cleared rather than erased: a step may remove itself while the steps are walked.
    for (auto* list : {&inputSteps_, &motionSteps_}) {
        std::replace(list->begin(), list->end(), step, static_cast<FrameStep*>(nullptr));
    }
}

void Scene::Register(Component& component) {
    components_.push_back(&component);
    pendingStart_.push_back(&component);
}

void Scene::QueueDestroy(SceneObject& object) {
    destroyQueue_.push_back(&object);
}

void Scene::Retire(SceneObject& object) {
    for (const auto& c : object.components_) {
        if (!c->routines_.empty()) routines_.StopAll(*c);
        c->destroyed_ = true;
        if (auto* step = dynamic_cast<FrameStep*>(c.get())) RemoveStep(step);
        c->Destroyed();
    }
    for (const auto& ch : object.children_) Retire(*ch);
}

void Scene::DestroyPending() {
    if (destroyQueue_.empty()) return;
    // Objects destroyed by a Destroyed() hook are removed in the same step.
    std::vector<std::unique_ptr<SceneObject>> doomed;
    while (!destroyQueue_.empty()) {
        std::vector<SceneObject*> queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (SceneObject* o : queue) {
            // A descendant of an object already removed went with it.
            bool gone = std::any_of(doomed.begin(), doomed.end(),
                                    [&](const auto& d) { return o->IsDescendantOf(d.get()); });
            if (gone) continue;
            Retire(*o);
            doomed.push_back(o->DetachFromParent());
        }
    }
    std::erase_if(components_, [](Component* c) { return c->destroyed_; });
    std::erase_if(pendingStart_, [](Component* c) { return c->destroyed_; });
    doomed.clear();
}

}  // namespace tw
