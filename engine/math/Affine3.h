#pragma once

#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// A 3D affine map p' = x * p.x + y * p.y + z * p.z + origin: the image of the three unit axes
// and of the origin. Transforms cache their local-to-world and world-to-local maps as these.
struct Affine3 {
    Vector3 x{1, 0, 0};
    Vector3 y{0, 1, 0};
    Vector3 z{0, 0, 1};
    Vector3 origin;

    // Translation * rotation * scale: scales first, then rotates, then moves.
    static Affine3 TRS(Vector3 translation, Quaternion rotation, Vector3 scale) {
        // Most transforms never turn. For them this is what rotating gives, to the bit: adding
        // 0 makes a -0 scale +0 as rotating does (an infinite one makes NaNs there instead).
        if (rotation.IsExactIdentity() && std::isfinite(scale.x) && std::isfinite(scale.y) &&
            std::isfinite(scale.z))
            return {{scale.x + 0.0f, 0, 0}, {0, scale.y + 0.0f, 0}, {0, 0, scale.z + 0.0f}, translation};
        return Turned(translation, rotation, scale);
    }
    // TRS by rotating the scaled axes. Out of line: inlined, its packing of values for vector
    // arithmetic came before the test above and slowed every transform that never turns.
    static Affine3 Turned(Vector3 translation, Quaternion rotation, Vector3 scale);

    constexpr Vector3 ApplyVector(Vector3 v) const { return x * v.x + y * v.y + z * v.z; }
    constexpr Vector3 Apply(Vector3 p) const { return ApplyVector(p) + origin; }
    // this * o applies o first.
    constexpr Affine3 operator*(const Affine3& o) const {
        return {ApplyVector(o.x), ApplyVector(o.y), ApplyVector(o.z), Apply(o.origin)};
    }
};

}  // namespace engine
