#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/reflect/MathFields.h"

class BasicState;
class EntityBehaviour;

// The speed settings the moving states share, and the two ways they ramp the entity's speed.
struct SpeedRamp {
    engine::Vector2 MovementSpeedRange{0.0f, 20.0f};
    engine::AnimationCurve AccelerationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve DecelerationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float AccelerationDurationInSeconds = 1.0f;
    float DecelerationDurationInSeconds = 1.0f;

    template <class V>
    void Fields(V& v) {
        v("MovementSpeedRange", MovementSpeedRange);
        v("AccelerationCurve", AccelerationCurve);
        v("DecelerationCurve", DecelerationCurve);
        v("AccelerationDurationInSeconds", AccelerationDurationInSeconds);
        v("DecelerationDurationInSeconds", DecelerationDurationInSeconds);
    }

    // Within MovementSpeedRange: down when above its top, else up.
    void WithinRange(EntityBehaviour& entity, const BasicState* requester) const;
    // Straight to `wanted` (a ramp with equal bounds), nothing when already there.
    void To(EntityBehaviour& entity, float wanted, const BasicState* requester) const;
};
