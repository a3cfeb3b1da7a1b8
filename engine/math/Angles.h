#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"

// Angles in degrees. Positive angles turn counter-clockwise (from +x towards +y), as the 2D
// physics and the transform's z rotation do.
namespace engine::Mathf {

// The shortest turn from `current` to `target`, in [-180, 180].
float DeltaAngle(float current, float target);
// Interpolates along the shortest turn; t is clamped to 0..1.
float LerpAngle(float a, float b, float t);
// Turns by at most maxDelta degrees along the shortest way, landing exactly on the target.
float MoveTowardsAngle(float current, float target, float maxDelta);

// Unsigned angle between two directions, in [0, 180]; 0 when either is too short to have one.
float Angle(Vector2 from, Vector2 to);
// Signed angle from `from` to `to`, in [-180, 180], positive counter-clockwise; 0 when either is
// too short to have a direction.
float SignedAngle(Vector2 from, Vector2 to);

// `v` turned counter-clockwise by `degrees`.
Vector2 Rotate(Vector2 v, float degrees);
// The unit vector at `degrees` from +x.
Vector2 DirectionFromAngle(float degrees);

// The rotation about z that turns the local up axis (+y) onto `up`; identity for a direction
// too short to have one. This is the 2D look rotation (forward stays +z).
Quaternion LookRotation2D(Vector2 up);
// The z rotation of a rotation as seen in the xy plane: the angle of its rotated +x axis. Also
// meaningful for rotations that mirror the plane (a 180 degree turn about y gives 180).
float PlanarAngle(Quaternion rotation);
// Normalised linear blend of two rotations along the shorter arc; t is clamped to 0..1.
Quaternion LerpRotation(Quaternion a, Quaternion b, float t);
// Turns `from` towards `to` by at most maxDegrees, landing exactly on `to`.
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

}  // namespace engine::Mathf
