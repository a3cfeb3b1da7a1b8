/*
 * Stores the box's size and edge radius, asks for a rebuild on each change, and hands the builder
 * four corners centred on the origin.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/physics/ShapeBuilder.h"

namespace engine {

HOPLIN_REGISTER_COMPONENT(BoxCollider2D);

void BoxCollider2D::SetSize(Vector2 size) {
    size_ = size;
    ShapeChanged();
}

void BoxCollider2D::SetEdgeRadius(float radius) {
    edgeRadius_ = radius;
    ShapeChanged();
}

void BoxCollider2D::BuildShapes(ShapeBuilder& builder) const {
    // Written as negated comparisons so that a NaN size is rejected too.
    if (!(size_.x > 0.0f) || !(size_.y > 0.0f)) {
        builder.Reject("the size must be greater than 0 on both axes");
        return;
    }
    const Vector2 h = size_ * 0.5f;
    const Vector2 corners[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    builder.Polygon(corners, edgeRadius_);
}

}  // namespace engine
