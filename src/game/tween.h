#pragma once

#include <algorithm>

#include "platform/core/vec.h"

namespace tw {

// The card motions interpolate with the parameter held to [0, 1], so a step that passes
// the end lands on it instead of overshooting.
inline Vec3 LerpTo(Vec3 from, Vec3 to, float t) {
    return Vec3::Lerp(from, to, std::clamp(t, 0.0f, 1.0f));
}

}  // namespace tw
