#pragma once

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
};

}  // namespace tw
