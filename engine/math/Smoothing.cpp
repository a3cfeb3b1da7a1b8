/*
 * Steps a value towards its target as a critically damped spring, with one template doing the
 * maths for floats and both vector types. The float overload wraps its arguments in Scalar and
 * copies the updated velocity back to the caller. Nothing is stored here: the caller's velocity is
 * the only memory between calls.
 */
#include "engine/math/Smoothing.h"

#include <algorithm>
#include <cmath>

namespace engine::Mathf {
namespace {

struct SpringStep {
    float omega;
    float decay;  // e^(-omega * dt), by its cubic approximation
};

SpringStep CriticalSpring(float smoothTime, float deltaTime) {
    const float omega = 2.0f / std::max(0.0001f, smoothTime);
    const float x = omega * deltaTime;
    // With smoothTime 0.5 and deltaTime 0.1, omega is 4, x is 0.4 and decay is 1 / 1.4918 = 0.670.
    // For positive x the denominator exceeds 1, so even a long step cannot make the decay grow or
    // change sign.
    return {omega, 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x)};
}

// One formulation for every dimension: V needs +, -, scaling, Dot and Magnitude.
template <class V>
V SmoothDampVector(V current, V target, V& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    if (deltaTime <= 0.0f)
        return current;
    const SpringStep spring = CriticalSpring(smoothTime, deltaTime);
    // Kept because target is moved below when the speed limit applies, while the arrival test
    // needs the real one.
    const V originalTarget = target;
    V change = current - target;
    const float maxChange = maxSpeed * std::max(0.0001f, smoothTime);
    const float changeLength = change.Magnitude();
    // Limiting the distance limits the speed: maxSpeed 4 and smoothTime 0.5 aim at a point at most
    // 2 away. With kNoSpeedLimit this is never true, so nothing is scaled by infinity.
    if (changeLength > maxChange)
        change = change / changeLength * maxChange;
    target = current - change;

    // Going from 0 to 10 at rest, with smoothTime 0.5, deltaTime 0.1 and no limit, temp is -4,
    // velocity becomes 10.7 and output 0.62.
    const V temp = (velocity + change * spring.omega) * deltaTime;
    velocity = (velocity - temp * spring.omega) * spring.decay;
    V output = target + (change + temp) * spring.decay;

    // Never pass the target: arriving there stops the motion.
    if (V::Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        velocity = (output - originalTarget) / deltaTime;
    }
    return output;
}

// A scalar that reads like a one-dimensional vector for SmoothDampVector.
struct Scalar {
    float v;
    Scalar operator+(Scalar o) const { return {v + o.v}; }
    Scalar operator-(Scalar o) const { return {v - o.v}; }
    Scalar operator*(float s) const { return {v * s}; }
    Scalar operator/(float s) const { return {v / s}; }
    float Magnitude() const { return std::fabs(v); }
    static float Dot(Scalar a, Scalar b) { return a.v * b.v; }
};

}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    Scalar v{velocity};
    const Scalar result =
        SmoothDampVector(Scalar{current}, Scalar{target}, v, smoothTime, maxSpeed, deltaTime);
    velocity = v.v;
    return result.v;
}

Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                   float deltaTime) {
    return SmoothDampVector(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                   float deltaTime) {
    return SmoothDampVector(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

}  // namespace engine::Mathf
