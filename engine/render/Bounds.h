#pragma once

#include <algorithm>
#include <cmath>

#include "engine/math/Vector3.h"

namespace engine {

// An axis-aligned box in world units. Rendering uses x and y; z is carried for game code.
struct Bounds {
    Vector3 center;
    Vector3 extents;  // half the size

    static Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    Vector3 Size() const { return extents * 2.0f; }
    void Encapsulate(Vector3 p) {
        const Vector3 lo{std::min(Min().x, p.x), std::min(Min().y, p.y), std::min(Min().z, p.z)};
        const Vector3 hi{std::max(Max().x, p.x), std::max(Max().y, p.y), std::max(Max().z, p.z)};
        *this = FromMinMax(lo, hi);
    }
    // Overlap in x and y; touching edges count.
    bool Intersects2D(const Bounds& o) const {
        return std::abs(center.x - o.center.x) <= extents.x + o.extents.x &&
               std::abs(center.y - o.center.y) <= extents.y + o.extents.y;
    }
};

struct BoundingSphere {
    Vector3 position;
    float radius = 0.0f;
};

}  // namespace engine
