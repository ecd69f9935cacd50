/*
 * Runs the scene's frame and keeps the component lists that a frame walks. A new component enters
 * through Register, waits in pendingStart_ or waitingEnabled_ until StartPending calls its
 * Started(), is then updated from liveUpdating_, and leaves through Retire and DestroyPending.
 * hierarchyGeneration_ ties these together: tree changes raise it, and a list built at another
 * generation is sorted or built again before use. The lists hold plain pointers, since objects own
 * their components, so they are purged before anything is freed.
 */
#include "platform/core/scene.h"

#include <algorithm>
#include <iterator>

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
    // Freed by hand while the other members still exist; settings_ and the component lists are
    // declared after root_ and would otherwise be gone before the component destructors run.
    root_.reset();
}

// One frame. The order of these lines is the frame order documented in the header.
void Scene::Tick(float frameSeconds) {
    const uint64_t generation = hierarchyGeneration_;
    const uint64_t resumes = routines_.resumeCount();
    dueUpdate_ = false;
    AdvanceTime(frameSeconds);
    RunSteps(inputSteps_);
    const bool started = StartPending();
    UpdateComponents();
    routines_.ResumeFrameWaits();
    RunSteps(motionSteps_);
    Draw();
    routines_.ResumeEndOfFrame();
    const bool destroyed = DestroyPending();
    // What a frame set off may be taken up by an update in the next one.
    busy_ = started || destroyed || dueUpdate_ || generation != hierarchyGeneration_ ||
            resumes != routines_.resumeCount();
}

double Scene::NextDueIn() const {
    if (busy_ || startRescan_ || liveStale_ || !destroyQueue_.empty()) return 0;
    double due = routines_.NextDueIn();
    for (const auto* steps : {&inputSteps_, &motionSteps_}) {
        for (const FrameStep* step : *steps) {
            if (step != nullptr) due = std::min(due, step->DueIn());
        }
    }
    for (const Component* c : liveUpdating_) {
        if (due <= 0) break;
        if (c == nullptr || !c->started_ || !c->enabled || c->destroyed_) continue;
        if (c->object_->destroyPending() || !c->object_->activeInHierarchy()) continue;
        due = std::min(due, c->UpdateDueIn());
    }
    return std::max(0.0, due);
}

void Scene::AdvanceTime(float frameSeconds) {
    // With a maximum of 0.1, a frame of 0.5 seconds counts as 0.1, and at a timeScale of 0.5 game
    // time moves on by 0.05. Negative frame times and scales count as 0, so game time never runs
    // backwards.
    float dt = std::clamp(frameSeconds, 0.0f, time_.maximumDeltaTime);
    time_.frameCount += 1;
    time_.unscaledDeltaTime = dt;
    time_.deltaTime = dt * std::max(0.0f, time_.timeScale);
    time_.time += time_.deltaTime;
    time_.timeSinceLevelLoad += time_.deltaTime;
    // Read from the clock rather than summed, so time cut off by the clamp still counts here.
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

bool Scene::StartPending() {
    std::vector<Component*>& due = startDue_;
    due.clear();
    auto gone = [](const Component* c) { return c->destroyed_ || c->object_->destroyPending(); };
    if (startRescan_ || startScanAt_ != hierarchyGeneration_) {
        // The tree changed or components came: sort every waiting component again.
        std::vector<Component*>& all = startLater_;
        all.clear();
        // Both lists are in creation order, so merging keeps it: orders 2 and 5 with 3 give 2, 3,
        // 5.
        std::merge(pendingStart_.begin(), pendingStart_.end(), waitingEnabled_.begin(),
                   waitingEnabled_.end(), std::back_inserter(all),
                   [](const Component* a, const Component* b) { return a->order_ < b->order_; });
        pendingStart_.clear();
        waitingEnabled_.clear();
        for (Component* c : all) {
            if (gone(c)) continue;
            if (!c->object_->activeInHierarchy()) {
                pendingStart_.push_back(c);
            } else if (c->enabled) {
                due.push_back(c);
            } else {
                waitingEnabled_.push_back(c);
            }
        }
        // Recorded before any Started() runs, so a hook that adds components or changes the tree
        // causes a new sort next frame.
        startScanAt_ = hierarchyGeneration_;
        startRescan_ = false;
    } else if (!waitingEnabled_.empty()) {
        // Only a component's own switch can have changed.
        std::erase_if(waitingEnabled_, [&](Component* c) {
            if (gone(c)) return true;
            if (!c->enabled) return false;
            due.push_back(c);
            return true;
        });
    }
    bool started = false;
    for (Component* c : due) {
        if (gone(c)) continue;
        c->started_ = true;
        c->Started();
        started = true;
    }
    liveStale_ = liveStale_ || started;
    return started;
}

void Scene::UpdateComponents() {
    if (liveStale_ || liveAt_ != hierarchyGeneration_) {
        liveUpdating_.clear();
        for (Component* c : updating_) {
            // The enabled switch is left to UpdateOne, so turning a component on or off needs no
            // rebuild.
            if (c->started_ && !c->destroyed_ && !c->object_->destroyPending() &&
                c->object_->activeInHierarchy())
                liveUpdating_.push_back(c);
        }
        liveAt_ = hierarchyGeneration_;
        liveStale_ = false;
    }
    // Components added during the walk update from the next frame.
    const uint64_t lastOrder = nextOrder_;
    std::vector<std::type_index> learned;
    size_t i = 0;
    uint64_t done = 0;
    for (; i < liveUpdating_.size() && liveAt_ == hierarchyGeneration_; ++i) {
        done = liveUpdating_[i]->order_;
        UpdateOne(*liveUpdating_[i], learned);
    }
    if (liveAt_ != hierarchyGeneration_) {
        // An update changed the tree: the rest of the walk goes by the tree as it is now,
        // so an object made active by an earlier update updates in this frame.
        auto from =
            std::upper_bound(updating_.begin(), updating_.end(), done,
                             [](uint64_t order, const Component* c) { return order < c->order_; });
        // Starts at the first order above done, so nothing updates twice. Indexes are used because
        // an update may append to updating_.
        for (size_t j = static_cast<size_t>(from - updating_.begin()); j < updating_.size(); ++j) {
            // If lastOrder is 9, a component created during the walk gets 10 or more and ends it.
            if (updating_[j]->order_ > lastOrder) break;
            UpdateOne(*updating_[j], learned);
        }
        liveStale_ = true;
    }
    // Applied after the walk, since erasing from updating_ earlier would shift the indexes in use.
    // Several components of one type may report it in the same frame; only the first insert does
    // the work.
    for (const std::type_index& type : learned) {
        if (!noUpdateTypes_.insert(type).second) continue;
        std::erase_if(updating_,
                      [&](const Component* c) { return std::type_index(typeid(*c)) == type; });
        liveStale_ = true;
    }
}

void Scene::UpdateOne(Component& c, std::vector<std::type_index>& learned) {
    if (!c.started_ || !c.enabled || c.destroyed_) return;
    if (c.object_->destroyPending() || !c.object_->activeInHierarchy()) return;
    // An update that was due may set off what the next frame takes up.
    dueUpdate_ = dueUpdate_ || c.UpdateDueIn() <= time_.unscaledDeltaTime;
    c.Update();
    if (c.noUpdate_) learned.emplace_back(typeid(c));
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
    ++hierarchyGeneration_;
    return object;
}

SceneObject* Scene::Find(std::string_view name) const {
    std::vector<SceneObject*> stack{root_.get()};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        if (o != root_.get() && o->name == name && !o->destroyPending()) return o;
        // Pushed last to first, so the first child is popped next and its whole subtree is
        // searched before its siblings. The first match in that order wins, inactive objects
        // included.
        for (size_t i = o->childCount(); i > 0; --i) stack.push_back(o->child(i - 1));
    }
    return nullptr;
}

// Only tells the components; Tick does not look at paused_. A second call does nothing, and
// components created by a hook are left out because the count is taken first.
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
    ++hierarchyGeneration_;
    // Orders start at 1 and only grow, so appending keeps the lists in creation order, which the
    // merge in StartPending and the binary search in UpdateComponents need.
    component.order_ = ++nextOrder_;
    components_.push_back(&component);
    if (!noUpdateTypes_.contains(std::type_index(typeid(component))))
        updating_.push_back(&component);
    pendingStart_.push_back(&component);
    startRescan_ = true;
}

void Scene::QueueDestroy(SceneObject& object) {
    destroyQueue_.push_back(&object);
}

// Stops a component's routines, then marks it, then calls its hook, parents before children.
// Nothing is freed here; the caller does that afterwards.
void Scene::Retire(SceneObject& object) {
    for (const auto& c : object.components_) {
        if (!c->routines_.empty()) routines_.StopAll(*c);
        c->destroyed_ = true;
        // A component that is also a frame step must leave the step lists, or they would point at
        // freed memory.
        if (auto* step = dynamic_cast<FrameStep*>(c.get())) RemoveStep(step);
        c->Destroyed();
    }
    for (const auto& ch : object.children_) Retire(*ch);
}

bool Scene::DestroyPending() {
    if (destroyQueue_.empty()) return false;
    // Objects destroyed by a Destroyed() hook are removed in the same step.
    std::vector<std::unique_ptr<SceneObject>> doomed;
    while (!destroyQueue_.empty()) {
        // Taken out first, so Destroy() calls made by hooks fill a fresh queue that the outer loop
        // picks up.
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
    auto destroyed = [](const Component* c) { return c->destroyed_; };
    // These tests read destroyed_ through the pointers, so they must run before doomed is cleared
    // and the components are freed.
    std::erase_if(components_, destroyed);
    std::erase_if(updating_, destroyed);
    std::erase_if(liveUpdating_, destroyed);
    std::erase_if(pendingStart_, destroyed);
    std::erase_if(waitingEnabled_, destroyed);
    doomed.clear();
    return true;
}

}  // namespace tw
