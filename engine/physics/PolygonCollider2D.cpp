/*
 * Keeps a polygon outline and hands it to the ShapeBuilder; SetPoints stores the new points before
 * calling ShapeChanged.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/physics/ShapeBuilder.h"

namespace engine {

HOPLIN_REGISTER_COMPONENT(PolygonCollider2D);

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    ShapeChanged();
}

void PolygonCollider2D::BuildShapes(ShapeBuilder& builder) const {
    builder.Polygon(points_);
}

}  // namespace engine
