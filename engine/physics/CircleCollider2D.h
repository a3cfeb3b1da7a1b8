#pragma once

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/Collider2D.h"

namespace engine {

// A circle. Under a non-uniform scale the radius follows the larger of the x and y scales.
class CircleCollider2D : public Collider2D {
    HOPLIN_COMPONENT(CircleCollider2D)
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius);

    template <class V>
    void Fields(V& v) {
        Collider2D::Fields(v);
        v("Radius", radius_);
    }

    void BuildShapes(ShapeBuilder& builder) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
