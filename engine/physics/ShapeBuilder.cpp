/*
 * Converts circles, edges and outlines into Box2D shapes and attaches them to one body. Circle,
 * Edge and Polygon first check the configured numbers, then map points with ToBodyMetres and
 * lengths with ScaleOf, and drop results too degenerate for Box2D. What remains goes through
 * AddFixture, which adds the collider's material and counts the fixture. An outline that is
 * concave or has too many points is cut into triangles, so one Polygon call can add several
 * fixtures.
 */
#include "engine/physics/ShapeBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsScale.h"
#include "engine/render/PolygonTriangulation.h"

namespace engine {
namespace {

// Box2D merges polygon points closer than this and asserts when too few remain.
constexpr float kWeldDistance = 0.5f * b2_linearSlop * 1.01f;
// Box2D asserts on polygons with less area (in square metres).
constexpr float kMinArea = 4.0f * b2_epsilon;

// Shoelace sum: positive for counter-clockwise points, negative for clockwise. The unit square
// (0,0), (1,0), (1,1), (0,1) sums to 2 and gives 1.
float SignedArea(std::span<const Vector2> points) {
    float twice = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector2 a = points[i];
        const Vector2 b = points[(i + 1) % points.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return 0.5f * twice;
}

// Compares the turn at each corner with the last non-zero one; collinear points turn by 0 and are
// ignored. It relies on a simple outline, since a self-crossing star also turns one way
// throughout.
bool IsConvex(std::span<const Vector2> points) {
    int sign = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector2 a = points[i];
        const Vector2 b = points[(i + 1) % points.size()];
        const Vector2 c = points[(i + 2) % points.size()];
        const float cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        const int turn = cross > 0.0f ? 1 : (cross < 0.0f ? -1 : 0);
        if (turn != 0 && sign != 0 && turn != sign)
            return false;
        if (turn != 0)
            sign = turn;
    }
    return true;
}

// What Box2D's polygon set-up accepts without asserting.
bool IsSafeConvex(std::span<const Vector2> points) {
    if (points.size() < 3 || points.size() > static_cast<std::size_t>(b2_maxPolygonVertices))
        return false;
    // Every pair is compared, not just neighbours, because Box2D welds any two close points.
    for (std::size_t i = 0; i < points.size(); ++i) {
        for (std::size_t j = i + 1; j < points.size(); ++j) {
            if ((points[i] - points[j]).SqrMagnitude() < kWeldDistance * kWeldDistance)
                return false;
        }
    }
    // The sign is dropped because a mirroring transform reverses the winding.
    return std::fabs(SignedArea(points)) >= kMinArea;
}

bool IsFinite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace

// The angle is negated so that the stored cosine and sine undo the body's rotation. Body,
// collider, transform and scratch are held by reference and must outlive the builder.
ShapeBuilder::ShapeBuilder(b2Body& body, const Collider2D& collider, Vector2 bodyPosition,
                           float bodyAngleDegrees, ShapeScratch& scratch)
    : body_(body),
      collider_(collider),
      transform_(collider.gameObject().transform()),
      bodyPosition_(bodyPosition),
      cos_(std::cos(-bodyAngleDegrees * Mathf::kDegToRad)),
      sin_(std::sin(-bodyAngleDegrees * Mathf::kDegToRad)),
      offset_(collider.Offset()),
      scratch_(scratch) {}

// For a body at (2,0) turned 90 degrees, world point (2,1) gives d = (0,1) and lands at (1,0) in
// the body's frame, before ToMetres.
Vector2 ShapeBuilder::ToBodyMetres(Vector2 colliderPoint) const {
    const Vector2 world = transform_.TransformPoint(Vector3(colliderPoint + offset_)).XY();
    const Vector2 d = world - bodyPosition_;
    return {ToMetres(d.x * cos_ - d.y * sin_), ToMetres(d.x * sin_ + d.y * cos_)};
}

// The larger axis wins, so a circle stays a circle: length 0.5 under scale (2,-3) becomes 1.5.
float ShapeBuilder::ScaleOf(float length) const {
    const Vector3 scale = transform_.LossyScale();
    return length * std::max(std::fabs(scale.x), std::fabs(scale.y));
}

// Only the pointer is kept, so the text must outlive its use through Problem().
void ShapeBuilder::Reject(const char* problem) {
    if (!problem_)
        problem_ = problem;
}

void ShapeBuilder::AddFixture(const b2FixtureDef& def) {
    b2FixtureDef full = def;
    full.density = 1.0f;  // the rigid body's mass is applied on top
    full.friction = collider_.Friction();
    full.restitution = collider_.Bounciness();
    full.isSensor = collider_.IsTrigger();
    full.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider_);
    // Box2D clones the shape here, which is why callers can pass shapes from their own stack.
    body_.CreateFixture(&full);
    ++fixtures_;
}

void ShapeBuilder::Circle(Vector2 centre, float radius) {
    // Written as a negation so that NaN is rejected too.
    if (!(radius > 0.0f)) {
        Reject("the radius must be greater than 0");
        return;
    }
    const float radiusMetres = ToMetres(ScaleOf(radius));
    const Vector2 c = ToBodyMetres(centre);
    if (!(radiusMetres > 0.0f) || !std::isfinite(radiusMetres) || !IsFinite(c))
        return;
    b2CircleShape shape;
    shape.m_p.Set(c.x, c.y);
    shape.m_radius = radiusMetres;
    b2FixtureDef def;
    def.shape = &shape;
    AddFixture(def);
}

void ShapeBuilder::Edge(Vector2 from, Vector2 to, float edgeRadius) {
    if (edgeRadius < 0.0f) {
        Reject("the edge radius must not be negative");
        return;
    }
    const Vector2 a = ToBodyMetres(from);
    const Vector2 b = ToBodyMetres(to);
    if (!IsFinite(a) || !IsFinite(b) || (a - b).SqrMagnitude() < kWeldDistance * kWeldDistance)
        return;
    b2EdgeShape shape;
    shape.SetTwoSided({a.x, a.y}, {b.x, b.y});
    // The scaled radius is added to Box2D's own skin, so an edge radius of 0 keeps the default.
    shape.m_radius = b2_polygonRadius + ToMetres(ScaleOf(edgeRadius));
    b2FixtureDef def;
    def.shape = &shape;
    AddFixture(def);
}

void ShapeBuilder::Polygon(std::span<const Vector2> points, float edgeRadius) {
    if (points.size() < 3) {
        Reject("a polygon needs at least 3 points");
        return;
    }
    if (edgeRadius < 0.0f) {
        Reject("the edge radius must not be negative");
        return;
    }
    // Cleared on each call, so the given points must not view this vector.
    std::vector<Vector2>& inBody = scratch_.points;
    inBody.clear();
    for (const Vector2 p : points)
        inBody.push_back(ToBodyMetres(p));
    const float radiusMetres = ToMetres(ScaleOf(edgeRadius));
    if (inBody.size() <= static_cast<std::size_t>(b2_maxPolygonVertices) && IsConvex(inBody)) {
        AddConvex(inBody, radiusMetres);
        return;
    }
    std::vector<std::uint32_t>& triangles = scratch_.triangles;
    triangles.clear();
    TriangulateSimplePolygon(inBody, triangles);
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vector2 triangle[3] = {inBody[triangles[i]], inBody[triangles[i + 1]],
                                     inBody[triangles[i + 2]]};
        AddConvex(triangle, radiusMetres);
    }
}

void ShapeBuilder::AddConvex(std::span<const Vector2> bodyPoints, float radiusMetres) {
    // This also bounds the copy into the fixed array below. A sliver triangle is dropped alone;
    // the outline's other triangles are still added.
    if (!IsSafeConvex(bodyPoints))
        return;
    b2Vec2 vertices[b2_maxPolygonVertices];
    for (std::size_t i = 0; i < bodyPoints.size(); ++i)
        vertices[i].Set(bodyPoints[i].x, bodyPoints[i].y);
    b2PolygonShape shape;
    shape.Set(vertices, static_cast<int32>(bodyPoints.size()));
    shape.m_radius += radiusMetres;
    b2FixtureDef def;
    def.shape = &shape;
    AddFixture(def);
}

}  // namespace engine
