#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// Small scalar helpers with the component-engine semantics game code expects: Lerp clamps its
// parameter, InverseLerp of an empty range is 0, Repeat and PingPong never return negatives.
namespace engine::Mathf {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

constexpr float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

// Where `value` lies between a and b, clamped to 0..1; 0 when a equals b.
constexpr float InverseLerp(float a, float b, float value) {
    return a == b ? 0.0f : Clamp01((value - a) / (b - a));
}

// `t` wrapped into [0, length]; 0 for a length of 0 or less.
inline float Repeat(float t, float length) {
    if (length <= 0.0f)
        return 0.0f;
    return std::clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// Goes 0 -> length -> 0 as t grows, with period 2 * length.
inline float PingPong(float t, float length) {
    const float wrapped = Repeat(t, length * 2.0f);
    return length - std::fabs(wrapped - length);
}

// Moves towards the target by at most maxDelta (a negative maxDelta moves away).
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta)
        return target;
    return current + std::copysign(maxDelta, target - current);
}

namespace detail {
template <class V>
V MoveTowardsPoint(V current, V target, float maxDistanceDelta) {
    const V toTarget = target - current;
    const float distance = toTarget.Magnitude();
    if (distance <= maxDistanceDelta || distance == 0.0f)
        return target;
    return current + toTarget / distance * maxDistanceDelta;
}
}  // namespace detail

// Moves in a straight line by at most maxDistanceDelta, landing exactly on the target.
inline Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    return detail::MoveTowardsPoint(current, target, maxDistanceDelta);
}

inline Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    return detail::MoveTowardsPoint(current, target, maxDistanceDelta);
}

}  // namespace engine::Mathf
