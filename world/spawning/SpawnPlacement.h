#pragma once

#include <cmath>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/util/Random.h"

// Random placement around a point. Every loop makes at most MaxLoopCount new draws while the
// candidate is not free and then uses its last draw unchecked. `isFree(Vector2)` tells whether a
// candidate is clear of what it must avoid.
namespace SpawnPlacement {

inline constexpr int MaxLoopCount = 100;
inline constexpr float kEllipseRatio = 0.75f;
inline constexpr float kTwoPi = 6.28318530717958647692f;

// Redraws while the candidate is taken: at most MaxLoopCount new draws, the last one untested.
template <class Draw, class IsFree>
engine::Vector3 DrawUntilFree(engine::Vector3 candidate, bool allowOverlap, Draw&& redraw, IsFree&& isFree) {
    if (allowOverlap)
        return candidate;
    for (int attempt = 0; attempt < MaxLoopCount && !isFree(engine::Vector2{candidate.x, candidate.y});
         ++attempt)
        candidate = redraw();
    return candidate;
}

inline engine::Vector3 Offset(engine::Vector3 centre, float dx, float dy) {
    return {centre.x + dx, centre.y + dy, centre.z};
}

// A point of the unit disk times a radius drawn in [minimum, maximum] (the disk first).
inline engine::Vector3 InDisk(engine::Vector3 centre, float minimum, float maximum) {
    const engine::Vector2 direction = engine::Random::InsideUnitCircle();
    const float radius = engine::Random::Range(minimum, maximum);
    return Offset(centre, direction.x * radius, direction.y * radius);
}

// An angle, then the horizontal and the vertical radius (0.75 of the horizontal range).
inline engine::Vector3 InEllipse(engine::Vector3 centre, float minimum, float maximum) {
    const float angle = engine::Random::Range(0.0f, kTwoPi);
    const float rx = engine::Random::Range(minimum, maximum);
    const float ry = engine::Random::Range(kEllipseRatio * minimum, kEllipseRatio * maximum);
    return Offset(centre, rx * std::cos(angle), ry * std::sin(angle));
}

// Around one of the spawner's own points: every draw is circular.
template <class IsFree>
engine::Vector3 AroundSpawnPoint(engine::Vector3 centre, engine::Vector2 radiusRange, bool allowOverlap,
                                 IsFree&& isFree) {
    const auto draw = [&] { return InDisk(centre, radiusRange.x, radiusRange.y); };
    return DrawUntilFree(draw(), allowOverlap, draw, isFree);
}

// An entity around a room's area spawn point: radius (percentage + 1) x 10, so -1 stands the
// entity exactly on the point. The first draw is circular, re-draws elliptical.
template <class IsFree>
engine::Vector3 AroundRoomPointForEntity(engine::Vector3 centre, float rangePercentage, bool allowOverlap,
                                         IsFree&& isFree) {
    const float range = (rangePercentage + 1.0f) * 10.0f;
    return DrawUntilFree(
        InDisk(centre, 0.0f, range), allowOverlap, [&] { return InEllipse(centre, 0.0f, range); }, isFree);
}

// An object around a room's area spawn point, within the point's own radius range.
template <class IsFree>
engine::Vector3 AroundRoomPointForObject(engine::Vector3 centre, engine::Vector2 radiusRange,
                                         bool allowOverlap, IsFree&& isFree) {
    return DrawUntilFree(
        InDisk(centre, radiusRange.x, radiusRange.y), allowOverlap,
        [&] { return InEllipse(centre, radiusRange.x, radiusRange.y); }, isFree);
}

}  // namespace SpawnPlacement
