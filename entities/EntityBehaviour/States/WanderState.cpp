/*
 * Moves an entity along a heading that may be redrawn at random intervals. OnStart derives the
 * wanted speed from the tuning row. Each OnUpdate first lets the area limit correct the heading,
 * then counts down to the next random one, and moves only after that, so a tick uses the heading
 * it has just set. The base update comes last and supplies the next node.
 */
#include "entities/EntityBehaviour/States/WanderState.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/util/Random.h"
#include "entities/EntityBehaviour/States/MovementSpeeds.h"
#include "foundation/extensions/RandomExtension.h"

namespace {
const EnemyBehaviourData& RowOf(const EntityBehaviour& entity) {
    static const EnemyBehaviourData none;
    const EnemyBehaviourData* row = entity.GetEnemyBehaviourData();
    return row != nullptr ? *row : none;
}
}  // namespace

void WanderState::OnStart(EntityBehaviour& entity) {
    BasicState::OnStart(entity);
    _timeSinceEntityActivated = static_cast<float>(engine::Time::TimeSinceStart());
    _waveRandomDirection = RandomExtension::WeightedBool(0.5f) ? 1 : -1;
    // An IdleSpeed stat of 0.1 gives (0.1 x 15 + 1) x 2 = 5; an event fraction of 0.2 makes it 6.
    _targetedSpeed = MovementSpeeds::WanderSpeed(RowOf(entity), entity.EventSpeedMulitplier());
    _enterStateSpeed = std::clamp(entity.CurrentMovementSpeed(), 0.0f, _targetedSpeed);
    _directionChanged = false;
    _wanderRange = MovementSpeeds::WanderRadius(RowOf(entity));
}

StateNode* WanderState::OnUpdate(EntityBehaviour& entity) {
    // The correction is asked for only when both flags are set. A tick that corrects leaves the
    // change timer alone, so a random heading cannot replace the correction in the same tick.
    const bool corrected = UseLimitPosition && LimitByWanderRange && entity.RequiredDirectionCorrect();
    if (!corrected && DirectionControlType == DirectionRandomizationType::Randomize) {
        _directionChangeTimer -= entity.TickDeltaTime();
        if (_directionChangeTimer <= 0.0f) {
            RandomizeDirection(entity);
        }
    }
    Move(entity);
    return BasicState::OnUpdate(entity);
}

void WanderState::RandomizeDirection(EntityBehaviour& entity) {
    entity.ResetTargetDirection();
    _directionChangeDelay = engine::Random::Range(DirectionChangeDelayRange.x, DirectionChangeDelayRange.y);
    _directionChangeTimer = _directionChangeDelay;
}

void WanderState::Move(EntityBehaviour& entity) {
    const float speed = entity.CurrentMovementSpeed();
    // Both the flag and a row are needed; otherwise the node's own speed range applies.
    if (OverrideByEnemyBehaviour && entity.GetEnemyBehaviourData() != nullptr) {
        if (speed > _targetedSpeed) {
            entity.Decelerate(_targetedSpeed, _targetedSpeed, DecelerationCurve,
                              DecelerationDurationInSeconds, this);
        } else if (speed < _targetedSpeed) {
            entity.Accelerate(_targetedSpeed, _targetedSpeed, AccelerationCurve,
                              AccelerationDurationInSeconds, this);
        }
    } else if (speed > MovementSpeedRange.y) {
        entity.Decelerate(MovementSpeedRange.x, MovementSpeedRange.y, DecelerationCurve,
                          DecelerationDurationInSeconds, this);
    } else {
        entity.Accelerate(MovementSpeedRange.x, MovementSpeedRange.y, AccelerationCurve,
                          AccelerationDurationInSeconds, this);
    }
    // The speed is read again here so that any change made by the ramp counts in this tick.
    entity.UpdateRigidBodyMovement(entity.CurrentDirection() * entity.CurrentMovementSpeed(), true);
}
