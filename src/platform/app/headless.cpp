/*
 * Advances the clock before the scene in each frame, so the clock already shows the new time when
 * the scene ticks.
 */
#include "platform/app/headless.h"

#include "platform/core/scene.h"

namespace tw {

void RunHeadless(Scene& scene, ManualClock& clock, std::optional<int64_t> frames, float dt) {
    for (int64_t i = 0; !frames || i < *frames; ++i) {
        clock.Advance(dt);
        scene.Tick(dt);
    }
}

}  // namespace tw
