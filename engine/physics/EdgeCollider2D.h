#pragma once

#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/Collider2D.h"

namespace engine {

// An open line through its points (a wall with no inside), collidable from both sides and
// optionally thickened by EdgeRadius. Points never lie inside it, so OverlapPoint never finds it.
class EdgeCollider2D : public Collider2D {
    HOPLIN_COMPONENT(EdgeCollider2D)
public:
    const std::vector<Vector2>& Points() const { return points_; }
    void SetPoints(std::vector<Vector2> points);
    float EdgeRadius() const { return edgeRadius_; }
    void SetEdgeRadius(float radius);

    template <class V>
    void Fields(V& v) {
        Collider2D::Fields(v);
        v("Points", points_);
        v("EdgeRadius", edgeRadius_);
    }

    void BuildShapes(ShapeBuilder& builder) const override;

private:
    std::vector<Vector2> points_{{-0.5f, 0.0f}, {0.5f, 0.0f}};
    float edgeRadius_ = 0.0f;
};

}  // namespace engine
