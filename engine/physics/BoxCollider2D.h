#pragma once

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/Collider2D.h"

namespace engine {

// An axis-aligned box in the collider's space (so it turns and scales with the transform),
// optionally rounded outwards by EdgeRadius.
class BoxCollider2D : public Collider2D {
    HOPLIN_COMPONENT(BoxCollider2D)
public:
    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size);
    float EdgeRadius() const { return edgeRadius_; }
    void SetEdgeRadius(float radius);

    template <class V>
    void Fields(V& v) {
        Collider2D::Fields(v);
        v("Size", size_);
        v("EdgeRadius", edgeRadius_);
    }

    void BuildShapes(ShapeBuilder& builder) const override;

private:
    Vector2 size_{1.0f, 1.0f};
    float edgeRadius_ = 0.0f;
};

}  // namespace engine
