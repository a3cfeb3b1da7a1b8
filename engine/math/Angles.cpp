/*
 * Works out turns between angles, 2D directions and quaternions. The scalar functions all rest on
 * DeltaAngle, which picks the shorter way round, while the quaternion blends choose the shorter
 * arc themselves. Directions too short to measure give a neutral result instead of a division by
 * almost zero.
 */
#include "engine/math/Angles.h"

#include <algorithm>
#include <cmath>

#include "engine/math/MathUtil.h"

namespace engine::Mathf {
namespace {
// Shorter than this, a vector has no direction (the same threshold Vector2::Normalized uses).
constexpr float kMinDirectionLength = 0.00001f;
}  // namespace

float DeltaAngle(float current, float target) {
    // Wraps the difference into one positive turn, then takes the other way round if that is
    // shorter: 10 to 350 gives 340, so -20. A half turn either way comes out as +180.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f)
        delta -= 360.0f;
    return delta;
}

float LerpAngle(float a, float b, float t) {
    // The sum is not wrapped: halfway from 350 to 10 is 360, not 0.
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (std::fabs(delta) <= maxDelta)
        return target;
    return current + std::copysign(maxDelta, delta);
}

float Angle(Vector2 from, Vector2 to) {
    const float lengths = from.Magnitude() * to.Magnitude();
    if (lengths < kMinDirectionLength * kMinDirectionLength)
        return 0.0f;
    // Rounding can push the quotient just past 1, where acos would give NaN.
    const float cosine = std::clamp(Vector2::Dot(from, to) / lengths, -1.0f, 1.0f);
    return std::acos(cosine) * kRadToDeg;
}

float SignedAngle(Vector2 from, Vector2 to) {
    const float cross = from.x * to.y - from.y * to.x;
    return cross < 0.0f ? -Angle(from, to) : Angle(from, to);
}

Vector2 Rotate(Vector2 v, float degrees) {
    const float radians = degrees * kDegToRad;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Vector2 DirectionFromAngle(float degrees) {
    const float radians = degrees * kDegToRad;
    return {std::cos(radians), std::sin(radians)};
}

Quaternion LookRotation2D(Vector2 up) {
    if (up.Magnitude() <= kMinDirectionLength)
        return Quaternion::Identity();
    // +y turned by a lands on (-sin a, cos a).
    const float degrees = std::atan2(-up.x, up.y) * kRadToDeg;
    return Quaternion::AngleAxis(degrees, {0.0f, 0.0f, 1.0f});
}

float PlanarAngle(Quaternion rotation) {
    // Most bodies never turn; for them the arc tangent below is of +0 over 1, which is +0.
    if (rotation.IsExactIdentity())
        return 0.0f;
    const Vector3 right = rotation * Vector3{1.0f, 0.0f, 0.0f};
    // The x axis now points straight along z and has no angle in the plane; atan2 of signed zeros
    // could still give 180.
    if (right.x == 0.0f && right.y == 0.0f)
        return 0.0f;
    return std::atan2(right.y, right.x) * kRadToDeg;
}

Quaternion LerpRotation(Quaternion a, Quaternion b, float t) {
    t = Clamp01(t);
    const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // A quaternion and its negation are the same rotation, so flipping b when the dot product is
    // negative blends along the shorter arc.
    if (dot < 0.0f)
        b = {-b.x, -b.y, -b.z, -b.w};
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                      a.w + (b.w - a.w) * t}
        .Normalized();
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Quaternion::Angle(from, to);
    // The zero test matters for a negative maxDegrees, which passes the first test and would lead
    // to a division by zero.
    if (angle <= maxDegrees || angle == 0.0f)
        return to;
    return Quaternion::Slerp(from, to, maxDegrees / angle);
}

}  // namespace engine::Mathf
