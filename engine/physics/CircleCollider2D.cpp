/*
 * Keeps the circle's radius, asks for a rebuild when it changes, and builds one circle about the
 * origin.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/physics/ShapeBuilder.h"

namespace engine {

HOPLIN_REGISTER_COMPONENT(CircleCollider2D);

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CircleCollider2D::BuildShapes(ShapeBuilder& builder) const {
    builder.Circle(Vector2::Zero(), radius_);
}

}  // namespace engine
