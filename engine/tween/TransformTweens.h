#pragma once

#include <span>

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

// Tweens of a transform. Each is targeted at the transform (Tweens::Kill(&transform) stops it)
// and stops silently when its game object is destroyed. Angles are in degrees.
namespace engine {

Tween DOMove(Transform& transform, Vector3 end, float duration);
Tween DOMoveX(Transform& transform, float end, float duration);
Tween DOMoveY(Transform& transform, float end, float duration);
Tween DOLocalMove(Transform& transform, Vector3 end, float duration);
Tween DOLocalMoveX(Transform& transform, float end, float duration);
Tween DOLocalMoveY(Transform& transform, float end, float duration);

Tween DOScale(Transform& transform, Vector3 end, float duration);
Tween DOScale(Transform& transform, float uniformEnd, float duration);

// Euler angles of the world or local rotation. Fast turns each angle the shortest way;
// FastBeyond360 goes to the angles as given (-360 about z is one full turn).
Tween DORotate(Transform& transform, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform& transform, Vector3 endEuler, float duration,
                    RotateMode mode = RotateMode::Fast);

// Local position, local scale and local euler angles swing out and back to where they started.
Tween DOPunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                      float elasticity = 1.0f);
Tween DOPunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                   float elasticity = 1.0f);
Tween DOPunchRotation(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                      float elasticity = 1.0f);

Tween DOShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);
Tween DOShakeScale(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                   float randomness = 90.0f, bool fadeOut = true);
Tween DOShakeRotation(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);

// World or local position to `end` in `jumps` hops of height `power`.
Tween DOJump(Transform& transform, Vector3 end, float power, int jumps, float duration);
Tween DOLocalJump(Transform& transform, Vector3 end, float power, int jumps, float duration);

// World position along cubic Bezier segments from where the transform is; three points per
// segment: end point, control point next to the start, control point next to the end.
Tween DOPathCubicBezier(Transform& transform, std::span<const Vector3> points, float duration);

}  // namespace engine
