#pragma once

#include "platform/core/due.h"

namespace tw {

// The two places in the frame where platform services run beside the components.
enum class FramePhase {
    Input,   // before the updates: pointer input
    Motion,  // after the routines: panel animations and list-view motion
};

// A service stepped once a frame in its phase. Steps run in the order they were added.
// A component that is also a step is removed from the frame when it is destroyed.
class FrameStep {
  public:
    virtual ~FrameStep() = default;
    virtual void Step() = 0;
    // Seconds of real time until the step next has something to do; 0 (the default) is
    // every frame, kNotDue while it waits for something else to change. The window
    // rests between frames while no step, component or routine is due.
    virtual double DueIn() const { return 0; }
};

}  // namespace tw
