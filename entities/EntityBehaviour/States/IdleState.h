/*
 * Declares the standing node, in which one flag chooses between stopping in OnStart and ramping
 * down in OnUpdate.
 */
#pragma once

#include "engine/math/AnimationCurve.h"
#include "entities/EntityBehaviour/StateMachine/BasicState.h"

// Stands: stops the entity at once, or slows it down to rest along a curve.
class IdleState final : public StateNodeKind<IdleState, BasicState> {
public:
    std::string_view Kind() const override { return "IdleState"; }

    template <class V>
    void Fields(V& v) {
        BasicState::Fields(v);
        v("_enableDecelerate", _enableDecelerate);
        v("DecelerationCurve", DecelerationCurve);
        v("DecelerationDurationInSeconds", DecelerationDurationInSeconds);
    }

    void OnStart(EntityBehaviour& entity) override;
    StateNode* OnUpdate(EntityBehaviour& entity) override;

    bool _enableDecelerate = false;
    engine::AnimationCurve DecelerationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    // Has an effect only when _enableDecelerate is set, like the curve above.
    float DecelerationDurationInSeconds = 1.0f;

protected:
    bool RestartsInFirstStep() const override { return true; }

private:
    // Recorded at start only when decelerating; it is the top of a ramp whose bottom is 0.
    float _enterStateSpeed = 0.0f;
};
