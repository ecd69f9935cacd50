#pragma once

namespace tw {

// Shapes of a movement over its normalised time t from 0 to 1.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutBack };

inline float Evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::OutBack: {
            // Overshoots by about a tenth and settles: a panel that pops into place.
            constexpr float s = 1.70158f;
            float u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
    }
    return t;
}

}  // namespace tw
