#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_set>
#include <vector>

#include "platform/core/frame_step.h"
#include "platform/core/frame_time.h"
#include "platform/core/random.h"
#include "platform/core/renderer.h"
#include "platform/core/routine_scheduler.h"
#include "platform/core/scene_object.h"
#include "platform/data/settings_store.h"

namespace tw {

// The scene: the object tree, its components, its routines, its clock and its random
// source. Tick() runs one frame; its body is the frame order, which everything else in
// the program relies on:
//
//   1. time      - frame time, time scale, real time, time since the scene was loaded
//   2. input     - pointer input (Input steps)
//   3. start     - Started() of components that are due
//   4. update    - Update() of every enabled, active component, in creation order
//   5. routines  - routines waiting for the next frame, for game time or a condition
//   6. motion    - panel animations and list-view motion (Motion steps)
//   7. draw      - the renderer, when there is one (none when headless)
//   8. end       - routines waiting for the end of the frame
//   9. destroy   - objects destroyed during the frame are removed
//
// Components, routines and objects added during a step take part from the next step
// that reaches them (a component created in an update starts next frame).
class Scene {
  public:
    explicit Scene(std::unique_ptr<Clock> clock = std::make_unique<ManualClock>());
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    void Tick(float frameSeconds);
    // Seconds of real time after the frame that just ran until the scene next has
    // something to do: 0 while anything runs every frame (a routine waiting for a frame
    // or a condition, a moving panel, a component due, input) or the frame changed
    // anything; the time to the earliest timed wait or timer otherwise; infinite when
    // only an event can change anything. The window rests that long, or until an event;
    // the time rested is ticked before the events that ended the rest reach the scene.
    double NextDueIn() const;

    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    // Changes whenever the tree changes: objects or components added or destroyed, an
    // object's activity, parent or place among its siblings.
    uint64_t treeGeneration() const { return hierarchyGeneration_; }
    size_t topLevelCount() const { return root_->childCount(); }
    SceneObject* topLevel(size_t i) const { return root_->child(i); }
    SceneObject* Find(std::string_view name) const;

    void Pause();
    void Resume();
    bool paused() const { return paused_; }

    FrameTime& time() { return time_; }
    const FrameTime& time() const { return time_; }
    Clock& clock() { return *clock_; }
    Random& random() { return random_; }
    RoutineScheduler& routines() { return routines_; }

    void AddStep(FramePhase phase, FrameStep* step);
    void RemoveStep(FrameStep* step);
    // The key-value settings store the game's components share. A scene starts with one
    // kept in memory; the program gives it the store backed by the settings file.
    SettingsStore& settings() { return *settings_; }
    void UseSettings(std::unique_ptr<SettingsStore> store) { settings_ = std::move(store); }

    void SetRenderer(Renderer* renderer) { renderer_ = renderer; }
    Renderer* renderer() const { return renderer_; }

    // The first live component of a type, in creation order.
    template <class T>
    T* FindComponent(bool includeInactive = false) const {
        for (Component* c : components_) {
            if (c->destroyed_ || c->object_->destroyPending()) continue;
            if (!includeInactive && !c->object_->activeInHierarchy()) continue;
            if (auto* t = dynamic_cast<T*>(c)) return t;
        }
        return nullptr;
    }
    // Every live component of a type, in creation order.
    template <class T>
    std::vector<T*> FindComponents(bool includeInactive = false) const {
        std::vector<T*> found;
        for (Component* c : components_) {
            if (c->destroyed_ || c->object_->destroyPending()) continue;
            if (!includeInactive && !c->object_->activeInHierarchy()) continue;
            if (auto* t = dynamic_cast<T*>(c)) found.push_back(t);
        }
        return found;
    }
    size_t componentCount() const { return components_.size(); }
    // Components whose Update runs (those without one of their own drop out once seen).
    size_t updatingCount() const { return updating_.size(); }

  private:
    friend class SceneObject;
    void AdvanceTime(float frameSeconds);
    void RunSteps(std::vector<FrameStep*>& steps);
    bool StartPending();
    void UpdateComponents();
    void UpdateOne(Component& component, std::vector<std::type_index>& learned);
    void Draw();
    bool DestroyPending();
    void Register(Component& component);
    void QueueDestroy(SceneObject& object);
    void Retire(SceneObject& object);

    std::unique_ptr<Clock> clock_;
    FrameTime time_;
    Random random_;
    RoutineScheduler routines_;
    std::unique_ptr<SceneObject> root_;
    std::vector<Component*> startDue_, startLater_;  // StartPending's lists, kept
    // Changes whenever the tree changes (see treeGeneration, activeInHierarchy).
    uint64_t hierarchyGeneration_ = 1;
    uint64_t nextOrder_ = 0;
    std::vector<Component*> components_;  // creation order
    // Components that may have an Update of their own (types seen to have none are left
    // out), in creation order; and of those, the started ones on active objects, as of
    // the tree generation liveAt_.
    std::vector<Component*> updating_;
    std::vector<Component*> liveUpdating_;
    uint64_t liveAt_ = 0;
    bool liveStale_ = true;
    std::unordered_set<std::type_index> noUpdateTypes_;
    // Components not yet started: on inactive objects (looked at again only when the
    // tree changed or a component was added), and on active objects but disabled
    // (looked at every frame), each in creation order.
    std::vector<Component*> pendingStart_;
    std::vector<Component*> waitingEnabled_;
    uint64_t startScanAt_ = 0;  // the hierarchy generation pendingStart_ was sorted at
    bool startRescan_ = false;  // components were added since
    bool busy_ = true;          // the last frame did or changed something
    bool dueUpdate_ = false;    // an update that was due ran in this frame
    std::vector<SceneObject*> destroyQueue_;
    std::vector<FrameStep*> inputSteps_;
    std::vector<FrameStep*> motionSteps_;
    Renderer* renderer_ = nullptr;
    std::unique_ptr<SettingsStore> settings_ = std::make_unique<SettingsStore>();
    double startRealTime_ = 0;
    bool paused_ = false;
};

}  // namespace tw
