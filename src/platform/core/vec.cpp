/*
 * Builds a map from position, angle and scale, reads its angle back, and inverts it.
 */
#include "platform/core/vec.h"

#include <numbers>

namespace tw {

float Affine::RotationDegrees() const {
    return std::atan2(b, a) * 180.0f / std::numbers::pi_v<float>;
}

bool Affine::Invert(Affine& out) const {
    float det = Determinant();
    // Both scales multiply into the determinant: 1e-7 on each axis gives 1e-14, which is refused
    // with `out` untouched.
    if (std::fabs(det) < 1e-12f) return false;
    float inv = 1.0f / det;
    // `out` must be another object than this map, since a is still read after out.a is stored.
    out.a = d * inv;
    out.b = -b * inv;
    out.c = -c * inv;
    out.d = a * inv;
    out.tx = -(out.a * tx + out.c * ty);
    out.ty = -(out.b * tx + out.d * ty);
    out.tz = -tz;
    return true;
}

Affine Affine::Compose(Vec3 position, float rotationDegrees, Vec3 scale) {
    Affine m;
    float cs = 1, sn = 0;
    if (rotationDegrees != 0) {
        float rad = rotationDegrees * std::numbers::pi_v<float> / 180.0f;
        cs = std::cos(rad);
        sn = std::sin(rad);
    }
    m.a = cs * scale.x;
    m.b = sn * scale.x;
    m.c = -sn * scale.y;
    m.d = cs * scale.y;
    m.tx = position.x;
    m.ty = position.y;
    m.tz = position.z;
    return m;
}

}  // namespace tw
