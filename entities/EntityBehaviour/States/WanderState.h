/*
 * Declares the roaming node: its authored settings, which Fields visits, and the values it works
 * out at start or while running. OnUpdate is the step's entry point and calls RandomizeDirection
 * and Move itself. Two independent settings shape a step: DirectionControlType decides whether
 * headings are redrawn, and OverrideByEnemyBehaviour where the speed comes from.
 */
#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/reflect/EnumNames.h"
#include "entities/EntityBehaviour/EntityBehaviour.h"
#include "entities/EntityBehaviour/StateMachine/BasicState.h"

// Roams: heads in a random direction that changes now and then, at the wander speed of the
// tuning row (or within its own speed range), optionally kept inside the wander area.
class WanderState final : public StateNodeKind<WanderState, BasicState> {
public:
    enum class MovementType : int { MoveTo = 0, WaveTo = 1 };
    HOPLIN_NESTED_ENUM(MovementType, MoveTo, WaveTo)
    enum class DirectionRandomizationType : int { None = 0, Randomize = 1 };
    // With None the node draws no random heading and moves along the entity's current one, which
    // an area correction may still change.
    HOPLIN_NESTED_ENUM(DirectionRandomizationType, None, Randomize)

    std::string_view Kind() const override { return "WanderState"; }

    template <class V>
    void Fields(V& v) {
        BasicState::Fields(v);
        v("OverrideByEnemyBehaviour", OverrideByEnemyBehaviour);
        v("MovementSpeedRange", MovementSpeedRange);
        v("AccelerationCurve", AccelerationCurve);
        v("DecelerationCurve", DecelerationCurve);
        v("AccelerationDurationInSeconds", AccelerationDurationInSeconds);
        v("DecelerationDurationInSeconds", DecelerationDurationInSeconds);
        v("UseLimitPosition", UseLimitPosition);
        v("LimitByWanderRange", LimitByWanderRange);
        v("LimitXPosition", LimitXPosition);
        v("LimitYPosition", LimitYPosition);
        v("MoveType", MoveType);
        v("Frequency", Frequency);
        v("AvoidanceType", AvoidanceType);
        v("AvoidanceCheckDistance", AvoidanceCheckDistance);
        v("AvoidanceLayerMask", AvoidanceLayerMask);
        v("DirectionControlType", DirectionControlType);
        v("DirectionChangeDelayRange", DirectionChangeDelayRange);
        v("LimitPositionChangeDirectionDelay", LimitPositionChangeDirectionDelay);
    }

    void OnStart(EntityBehaviour& entity) override;
    StateNode* OnUpdate(EntityBehaviour& entity) override;
    // Restarts the change timer with a new delay as well, so an extra call postpones the next
    // random change.
    void RandomizeDirection(EntityBehaviour& entity);
    void Move(EntityBehaviour& entity);
    // Worked out at each start even when OverrideByEnemyBehaviour is off, although Move then
    // ignores it.
    float TargetedSpeed() const { return _targetedSpeed; }

    // Takes effect only for an entity that has a tuning row.
    bool OverrideByEnemyBehaviour = false;
    // Above y the entity slows down, otherwise it speeds up; ignored while the row sets the speed.
    engine::Vector2 MovementSpeedRange{0.0f, 20.0f};
    engine::AnimationCurve AccelerationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve DecelerationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float AccelerationDurationInSeconds = 1.0f;
    float DecelerationDurationInSeconds = 1.0f;
    // Works only together with LimitByWanderRange; either flag alone leaves the heading
    // uncorrected.
    bool UseLimitPosition = false;
    bool LimitByWanderRange = false;
    engine::Vector2 LimitXPosition;
    engine::Vector2 LimitYPosition;
    MovementType MoveType = MovementType::MoveTo;
    float Frequency = 1.0f;
    EntityBehaviour::AvoidanceType AvoidanceType = EntityBehaviour::AvoidanceType::None;
    float AvoidanceCheckDistance = 0.0f;
    int AvoidanceLayerMask = 0;
    DirectionRandomizationType DirectionControlType = DirectionRandomizationType::None;
    // Bounds, from x to y, of the time between two random headings. A drawn 0 brings a new heading
    // on the next uncorrected tick.
    engine::Vector2 DirectionChangeDelayRange{0.0f, 10.0f};
    float LimitPositionChangeDirectionDelay = 0.0f;

private:
    float _directionChangeDelay = 0.0f;
    // Begins at 0, so the first uncorrected step under Randomize draws a heading. OnStart does not
    // reset it, so a node started again goes on with the time left.
    float _directionChangeTimer = 0.0f;
    float _timeSinceEntityActivated = 0.0f;
    int _waveRandomDirection = 1;
    float _enterStateSpeed = 0.0f;
    float _targetedSpeed = 0.0f;
    float _wanderRange = 0.0f;
    bool _directionChanged = false;
};
