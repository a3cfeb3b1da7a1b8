#pragma once

#include <limits>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// Critically damped smoothing towards a moving target: the value eases in without overshooting,
// and `velocity` carries the motion from one call to the next, so keep one per smoothed value
// and pass the same one every frame (or every physics step). smoothTime is roughly the time to
// reach the target; it is kept at 0.0001 s or more. maxSpeed caps the speed (kNoSpeedLimit for
// none). A deltaTime of 0 or less leaves value and velocity unchanged.
namespace engine::Mathf {

inline constexpr float kNoSpeedLimit = std::numeric_limits<float>::infinity();

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);
Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                   float deltaTime);
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                   float deltaTime);

}  // namespace engine::Mathf
