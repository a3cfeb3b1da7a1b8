/*
 * Turns the point list into one edge shape per neighbouring pair of points, and calls ShapeChanged
 * after each change to the points or radius.
 */
#include "engine/physics/EdgeCollider2D.h"

#include "engine/physics/ShapeBuilder.h"

namespace engine {

HOPLIN_REGISTER_COMPONENT(EdgeCollider2D);

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    ShapeChanged();
}

void EdgeCollider2D::SetEdgeRadius(float radius) {
    edgeRadius_ = radius;
    ShapeChanged();
}

void EdgeCollider2D::BuildShapes(ShapeBuilder& builder) const {
    if (points_.size() < 2) {
        builder.Reject("an edge needs at least 2 points");
        return;
    }
    // Points 0, 1, 2 give edges 0-1 and 1-2.
    for (std::size_t i = 0; i + 1 < points_.size(); ++i)
        builder.Edge(points_[i], points_[i + 1], edgeRadius_);
}

}  // namespace engine
