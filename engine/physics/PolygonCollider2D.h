#pragma once

#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/Collider2D.h"

namespace engine {

// A simple polygon (one outline, either winding, convex or not) in the collider's space. Convex
// outlines of up to 8 points are one shape; others are split into triangles.
class PolygonCollider2D : public Collider2D {
    HOPLIN_COMPONENT(PolygonCollider2D)
public:
    const std::vector<Vector2>& Points() const { return points_; }
    void SetPoints(std::vector<Vector2> points);

    template <class V>
    void Fields(V& v) {
        Collider2D::Fields(v);
        v("Points", points_);
    }

    void BuildShapes(ShapeBuilder& builder) const override;

private:
    std::vector<Vector2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace engine
