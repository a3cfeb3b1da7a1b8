#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Vector2.h"

class b2Body;
struct b2FixtureDef;

namespace engine {

class Collider2D;
class Transform;

// Working memory of shape building, kept by the caller so that rebuilding shapes (every step
// while a scale animates) allocates nothing.
struct ShapeScratch {
    std::vector<Vector2> points;
    std::vector<std::uint32_t> triangles;
};

// Turns a collider's shapes, given in the collider's own space before its offset, into Box2D
// fixtures on a body: each point is shifted by the offset and goes through the collider's
// transform to the world and from there into the body's frame, so rotations, scales and
// mirrors of the collider and its parents all apply. Shapes that a zero or tiny scale makes
// degenerate are left out silently; shapes that are wrong as configured are left out and
// named by Problem().
class ShapeBuilder {
public:
    ShapeBuilder(b2Body& body, const Collider2D& collider, Vector2 bodyPosition, float bodyAngleDegrees,
                 ShapeScratch& scratch);

    void Circle(Vector2 centre, float radius);
    // Any simple outline of 3 or more points.
    void Polygon(std::span<const Vector2> points, float edgeRadius = 0.0f);
    void Edge(Vector2 from, Vector2 to, float edgeRadius = 0.0f);
    // A configuration the collider cannot be built from (the first one reported wins).
    void Reject(const char* problem);

    const char* Problem() const { return problem_; }
    int FixtureCount() const { return fixtures_; }

private:
    Vector2 ToBodyMetres(Vector2 colliderPoint) const;
    float ScaleOf(float length) const;
    void AddConvex(std::span<const Vector2> bodyPoints, float radiusMetres);
    void AddFixture(const b2FixtureDef& def);

    b2Body& body_;
    const Collider2D& collider_;
    const Transform& transform_;
    Vector2 bodyPosition_;
    float cos_;
    float sin_;
    Vector2 offset_;
    ShapeScratch& scratch_;
    const char* problem_ = nullptr;
    int fixtures_ = 0;
};

}  // namespace engine
