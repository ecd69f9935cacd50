#pragma once

#include <cstdint>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/due.h"
#include "platform/core/routine.h"

namespace tw {

class Scene;
class SceneObject;

// The base of everything that lives on a scene object.
//
// Lifecycle, in this order (the scene calls the hooks; a hook never calls its base):
//   Created  - at once, inside SceneObject::AddComponent.
//   Started  - in the start step of the first frame in which the component is enabled
//              and its object active, before its first Update. A component created
//              during a frame is started in the next frame.
//   Update   - once a frame, in the update step, in creation order, while enabled and
//              active; not for objects waiting to be destroyed. A component whose Update
//              acts on the passing of time says when it is next due (UpdateDueIn), so
//              that the window may rest between frames while nothing is due.
//   Paused / Resumed - when the program is hidden and shown again; for every live
//              component, whether started or not.
//   Destroyed - in the destroy step at the end of the frame in which its object was
//              destroyed, after its routines were stopped.
//
// Timed routines run on a component (their host). They stop when the host's object is
// destroyed or becomes inactive; starting one on an inactive object does nothing.
// What the draw list needs to know of a component, asked once per frame for each one
// (cheaper than finding out its type).
// Graphic and the kinds after it draw; the draw list knows Image's and Text's values.
enum class DrawRole : uint8_t { None, Canvas, GroupAlpha, ClipArea, Graphic, Image, Text };

class Component {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    SceneObject& object() const { return *object_; }
    Scene& scene() const;
    bool started() const { return started_; }
    bool destroyed() const { return destroyed_; }

    // Whether Update runs; routines and messages do not depend on it.
    bool enabled = true;

    virtual DrawRole drawRole() const { return DrawRole::None; }

    // Seconds of real time until this component's Update next has something to do:
    // 0 (the default) is every frame, kNotDue is never by itself (only after something
    // else changed, which runs a frame anyway). Asked after each frame of components
    // whose Update runs; the window rests until the earliest due time or an event.
    virtual double UpdateDueIn() const { return 0; }

    RoutineRef StartRoutine(Routine routine);
    void StopRoutine(const RoutineRef& routine);
    void StopAllRoutines();
    size_t RunningRoutineCount() const { return routines_.size(); }

    // Answers the named message when it is broadcast to this object or an ancestor.
    void OnMessage(std::string name, std::function<void()> handler);

  protected:
    // The real time until `seconds` of game time have passed at the current time
    // scale (kNotDue while game time stands still), for UpdateDueIn.
    double GameSecondsDue(double seconds) const;

    virtual void Created() {}
    virtual void Started() {}
    // The base tells the scene that this type has no Update, so it is no longer called.
    virtual void Update();
    virtual void Paused() {}
    virtual void Resumed() {}
    virtual void Destroyed() {}

  private:
    friend class Scene;
    friend class SceneObject;
    friend class RoutineScheduler;

    SceneObject* object_ = nullptr;
    uint64_t order_ = 0;  // creation order in the scene
    bool started_ = false;
    bool destroyed_ = false;
    bool noUpdate_ = false;  // the base Update ran: this type has none of its own
    std::vector<std::shared_ptr<RoutineRecord>> routines_;
    std::vector<std::pair<std::string, std::function<void()>>> messages_;
};

}  // namespace tw
