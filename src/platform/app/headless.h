#pragma once

#include <cstdint>
#include <optional>

namespace tw {

class ManualClock;
class Scene;

// Runs frames without a window: a fixed frame time, the manual clock advanced by the
// same amount, so every run with the same seed is the same. Without a frame count it
// runs until the process is stopped.
void RunHeadless(Scene& scene, ManualClock& clock, std::optional<int64_t> frames, float dt);

}  // namespace tw
