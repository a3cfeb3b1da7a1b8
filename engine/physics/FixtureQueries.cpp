#include "engine/physics/FixtureQueries.h"

#include <algorithm>

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include "engine/physics/B2Conversions.h"

namespace engine::physics_detail {
namespace {

// Closest-point distances at or below this (in metres) count as touching, as in b2TestOverlap.
constexpr float kTouchTolerance = 10.0f * b2_epsilon;
// Gap closing after a shape cast: each step moves the whole remaining gap.
constexpr int kMaxAdvanceSteps = 8;

// The radius the player sees: circles are their radius, polygons and edges have Box2D's skin
// (b2_polygonRadius) on top of any rounding we gave them.
float VisibleRadius(const b2Shape& shape) {
    return shape.GetType() == b2Shape::e_circle ? shape.m_radius : shape.m_radius - b2_polygonRadius;
}

b2DistanceProxy FixtureProxy(const b2Fixture& fixture, float radius) {
    b2DistanceProxy proxy;
    proxy.Set(fixture.GetShape(), 0);
    proxy.m_radius = radius;
    return proxy;
}

// A circle (a point with a radius) at the origin of its own transform.
struct CircleProxy {
    b2Vec2 centre{0.0f, 0.0f};
    b2DistanceProxy proxy;

    explicit CircleProxy(float radius) {
        proxy.m_vertices = &centre;
        proxy.m_count = 1;
        proxy.m_radius = radius;
    }
    CircleProxy(const CircleProxy&) = delete;
    CircleProxy& operator=(const CircleProxy&) = delete;
};

b2Transform At(b2Vec2 position) {
    b2Transform xf;
    xf.Set(position, 0.0f);
    return xf;
}

struct Closest {
    float distance;  // between the seen surfaces, in metres; 0 when they overlap
    b2Vec2 onShape;  // core points (the shapes without their radii)
    b2Vec2 onCircle;
};

Closest ClosestToCircle(const b2Fixture& fixture, b2Vec2 centre, float radiusMetres) {
    const CircleProxy circle(radiusMetres);
    b2DistanceInput input;
    input.proxyA = FixtureProxy(fixture, 0.0f);
    input.proxyB = circle.proxy;
    input.transformA = fixture.GetBody()->GetTransform();
    input.transformB = At(centre);
    input.useRadii = false;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    const float surfaces = VisibleRadius(*fixture.GetShape()) + radiusMetres;
    return {std::max(0.0f, output.distance - surfaces), output.pointA, output.pointB};
}

float DistanceToCircle(const b2Fixture& fixture, Vector2 centre, float radius) {
    return ClosestToCircle(fixture, ToB2(centre), ToMetres(radius)).distance;
}

}  // namespace

bool FixtureContainsPoint(const b2Fixture& fixture, Vector2 point) {
    const b2Shape& shape = *fixture.GetShape();
    if (shape.GetType() == b2Shape::e_edge)
        return false;
    // Box2D's own test is exact (and much cheaper) for circles and unrounded polygons.
    if (shape.GetType() == b2Shape::e_circle || VisibleRadius(shape) <= 0.0f)
        return shape.TestPoint(fixture.GetBody()->GetTransform(), ToB2(point));
    return DistanceToCircle(fixture, point, 0.0f) <= kTouchTolerance;
}

bool FixtureOverlapsCircle(const b2Fixture& fixture, Vector2 centre, float radius) {
    return DistanceToCircle(fixture, centre, radius) <= kTouchTolerance;
}

std::optional<CastContact> CastCircleAgainst(const b2Fixture& fixture, Vector2 start, float radius,
                                             Vector2 translation) {
    // Box2D's shape cast stops about a skin's width short; it is the first guess, and
    // conservative advancement (move by the remaining gap, which can never overshoot) closes
    // the gap to the seen surface.
    const float radiusMetres = ToMetres(radius);
    const CircleProxy circle(radiusMetres + b2_polygonRadius);
    b2ShapeCastInput input;
    input.proxyA = FixtureProxy(fixture, VisibleRadius(*fixture.GetShape()) + b2_polygonRadius);
    input.proxyB = circle.proxy;
    input.transformA = fixture.GetBody()->GetTransform();
    input.transformB = At(ToB2(start));
    input.translationB = ToB2(translation);
    b2ShapeCastOutput output;
    if (!b2ShapeCast(&output, &input))
        return std::nullopt;

    const b2Vec2 from = ToB2(start);
    const float length = input.translationB.Length();
    float fraction = output.lambda;
    Closest closest = ClosestToCircle(fixture, from + fraction * input.translationB, radiusMetres);
    for (int i = 0; i < kMaxAdvanceSteps && closest.distance > kTouchTolerance; ++i) {
        fraction += closest.distance / length;
        if (fraction > 1.0f)
            return std::nullopt;
        closest = ClosestToCircle(fixture, from + fraction * input.translationB, radiusMetres);
    }
    b2Vec2 normal = closest.onCircle - closest.onShape;
    if (normal.Normalize() < b2_epsilon)
        normal = -(1.0f / length) * input.translationB;
    const b2Vec2 point = closest.onShape + VisibleRadius(*fixture.GetShape()) * normal;
    return CastContact{fraction, FromB2(point), {normal.x, normal.y}};
}

}  // namespace engine::physics_detail
