#pragma once

#include <optional>

#include "engine/math/Vector2.h"

class b2Fixture;

// Physics-internal geometry tests of one Box2D fixture, in world units, against the shape as it
// is seen (Box2D's collision skin around polygons and edges left out).
namespace engine::physics_detail {

// Points on the boundary count as inside. Edges contain no point.
bool FixtureContainsPoint(const b2Fixture& fixture, Vector2 point);
// Touching counts as overlapping. A radius of 0 tests the point itself (edges included).
bool FixtureOverlapsCircle(const b2Fixture& fixture, Vector2 centre, float radius);

struct CastContact {
    float fraction;  // of the translation, 0..1
    Vector2 point;
    Vector2 normal;  // facing the moving circle
};
// Sweeps a circle of `radius` from `start` by `translation` (not zero) against the fixture;
// nothing when it passes by. The caller handles a start overlap first.
std::optional<CastContact> CastCircleAgainst(const b2Fixture& fixture, Vector2 start, float radius,
                                             Vector2 translation);

}  // namespace engine::physics_detail
