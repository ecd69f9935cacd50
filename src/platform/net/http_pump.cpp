#include "platform/net/http_pump.h"

#include "platform/core/scene.h"

namespace tw {

// The scene removes the step when the component is destroyed.
void HttpPump::Created() {
    scene().AddStep(FramePhase::Input, this);
}

}  // namespace tw
