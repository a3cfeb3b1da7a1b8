/*
 * Moves an entity by one of three retreat steering modes chosen in the node's settings. OnStart
 * primes the leg timer for the two timed modes and works out the wanted speed. OnUpdate steers
 * only while a target exists, then moves the entity and ends with the base update; when the tuned
 * mode reports a finished retreat, it returns that node at once and skips both. The pause flag
 * links the parts: steering sets it, and Move turns it into a wanted speed of 0 when the tuning
 * row controls the speed.
 */
#include "entities/EntityBehaviour/States/RetreatState.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/util/Random.h"
#include "entities/EntityBehaviour/States/MovementSpeeds.h"
#include "entities/EntityTrace.h"

namespace {

// An entity without a row gets a shared default-constructed one, so callers can read fields
// without a null test.
const EnemyBehaviourData& RowOf(const EntityBehaviour& entity) {
    static const EnemyBehaviourData none;
    const EnemyBehaviourData* row = entity.GetEnemyBehaviourData();
    return row != nullptr ? *row : none;
}

engine::Vector2 Planar(engine::Vector3 v) {
    return {v.x, v.y};
}

}  // namespace

void RetreatState::OnStart(EntityBehaviour& entity) {
    const EnemyBehaviourData& row = RowOf(entity);
    switch (RetreatDirectionControl) {
        case RetreatDirectionType::OverideByEntityBehaviour:
            _isPausing = false;
            _resetDirectionTimer = engine::Random::Range(row.RetreatDurMin, row.RetreatDurMax);
            entity.SelectRetreatDirection();
            entity.StartRetreating();
            break;
        case RetreatDirectionType::Randomize:
            _isPausing = false;
            // Only the first leg uses this fixed range; later ones draw from
            // ChangeRandomDirectionTimeRange.
            _resetDirectionTimer = engine::Random::Range(0.5f, 1.5f);
            entity.ResetTargetDirectionToTarget();
            break;
        case RetreatDirectionType::RetreatFromTarget:
            break;
    }
    EntityTrace::Write("Retreat Targeted Speed ", _targetedSpeed, " ", entity.gameObject().Name());
    // A RetreatSpeed stat of 0.2 gives (0.2 x 15 + 1) x 2 = 8, and an event fraction of 0.5 raises
    // it to 12. The result is never below 0, which std::clamp needs to have its bounds in order.
    _targetedSpeed = MovementSpeeds::RetreatSpeed(row, entity.EventSpeedMulitplier());
    _enterStateSpeed = std::clamp(entity.CurrentMovementSpeed(), 0.0f, _targetedSpeed);
    BasicState::OnStart(entity);
}

StateNode* RetreatState::OnUpdate(EntityBehaviour& entity) {
    if (entity.TargetTransform() != nullptr) {
        const float dt = entity.MotionDeltaTime();
        switch (RetreatDirectionControl) {
            case RetreatDirectionType::RetreatFromTarget:
                entity.ResetTargetDirectionFromTarget();
                break;
            case RetreatDirectionType::OverideByEntityBehaviour:
                if (StateNode* done = SteerByTuning(entity, dt)) {
                    return done;
                }
                break;
            case RetreatDirectionType::Randomize:
                SteerRandomly(entity, dt);
                break;
        }
        if (AvoidanceType == EntityBehaviour::AvoidanceType::SimpleAvoidance) {
            entity.AvoidanceMovement(AvoidanceCheckDistance, AvoidanceLayerMask);
        }
    }
    Move(entity);
    return BasicState::OnUpdate(entity);
}

StateNode* RetreatState::SteerByTuning(EntityBehaviour& entity, float dt) {
    const EnemyBehaviourData& row = RowOf(entity);
    if (row.RetreatRestriction == RetreatRestrictionType::WithinPlayerAtkRange) {
        if (entity.RequiredDirectionCorrect()) {
            _isPausing = false;
        }
        const auto [beyond, near] = entity.IsPositionIsTheMaxDistanceWithinPlayerRadius(0.05f);
        // On the inner side the timer is refilled on each tick, so the wait counts from the last
        // tick spent near the border.
        if (near) {
            if (beyond) {
                entity.ResetTargetDirectionFromTarget();
            } else {
                _isPausing = true;
                _pauseTimer = kBorderPauseSeconds;
            }
        }
    }
    if (_isPausing) {
        _pauseTimer -= dt;
        if (_pauseTimer > 0.0f) {
            return nullptr;
        }
        // A pause only delays the end: once it is over, a wired StateDuration edge ends the
        // retreat, and without one a new leg starts.
        if (StateNode* done = Children().Get(NodeTransitionType::StateDuration)) {
            EntityTrace::Write("Retreat Done ", entity.gameObject().Name());
            entity.EnableUseFirstRetreatDirection(true);
            return done;
        }
        _isPausing = false;
        NewLeg(entity);
        return nullptr;
    }
    // A corrected heading holds the leg timer for this tick, so corrections do not use up the leg.
    if (entity.RequiredDirectionCorrect()) {
        return nullptr;
    }
    _resetDirectionTimer -= dt;
    if (_resetDirectionTimer > 0.0f) {
        return nullptr;
    }
    // A value of 0 or less never pauses and 1 or more always does, both without a draw; with 0.3,
    // a draw of 0.2 pauses and one of 0.3 goes on.
    const float p = row.PauseProb;
    if (p >= 1.0f || (p > 0.0f && engine::Random::Value() < p)) {
        _pauseTimer = engine::Random::Range(row.PauseDurMin, row.PauseDurMax);
        _isPausing = true;
        return nullptr;
    }
    return FinishOrNewLeg(entity);
}

StateNode* RetreatState::FinishOrNewLeg(EntityBehaviour& entity) {
    if (StateNode* done = Children().Get(NodeTransitionType::StateDuration)) {
        EntityTrace::Write("Retreat Done ", entity.gameObject().Name());
        entity.EnableUseFirstRetreatDirection(true);
        return done;
    }
    _pauseTimer = 0.0f;
    NewLeg(entity);
    _isPausing = false;
    return nullptr;
}

void RetreatState::NewLeg(EntityBehaviour& entity) {
    const EnemyBehaviourData& row = RowOf(entity);
    _resetDirectionTimer = engine::Random::Range(row.RetreatDurMin, row.RetreatDurMax);
    entity.SelectRetreatDirection();
    entity.StartRetreating();
}

// Legs and rests alternate. When a rest runs out, the new leg's timer loses dt in the same tick,
// so a drawn leg of 0.1 with a dt of 0.25 ends at once and the next rest begins.
void RetreatState::SteerRandomly(EntityBehaviour& entity, float dt) {
    if (_isPausing) {
        _pauseTimer -= dt;
        if (_pauseTimer <= 0.0f) {
            _isPausing = false;
            entity.ResetToRandomDirection();
            _resetDirectionTimer =
                engine::Random::Range(ChangeRandomDirectionTimeRange.x, ChangeRandomDirectionTimeRange.y);
        }
    }
    if (_isPausing) {
        return;
    }
    if (_resetDirectionTimer > 0.0f) {
        _resetDirectionTimer -= dt;
    }
    if (_resetDirectionTimer <= 0.0f) {
        _pauseTimer = engine::Random::Range(RestTimeRange.x, RestTimeRange.y);
        _isPausing = true;
    }
}

void RetreatState::Move(EntityBehaviour& entity) {
    // With the node's own range a pause does not slow the entity; only the row's speed drops to 0.
    if (!OverrideByEnemyBehaviour || entity.GetEnemyBehaviourData() == nullptr) {
        Speed.WithinRange(entity, nullptr);
    } else {
        Speed.To(entity, _isPausing ? 0.0f : _targetedSpeed, this);
    }
    engine::Vector2 direction;
    if (const engine::Transform* target = entity.TargetTransform()) {
        // The two timed modes follow the heading set while steering; without a target the entity
        // heads for TargetPosition().
        direction = RetreatDirectionControl == RetreatDirectionType::RetreatFromTarget
                        ? (Planar(entity.EntityPosition()) - Planar(target->Position())).Normalized()
                        : entity.CurrentDirection();
    } else {
        direction = (Planar(entity.TargetPosition()) - Planar(entity.EntityPosition())).Normalized();
    }
    entity.UpdateRigidBodyMovement(direction * entity.CurrentMovementSpeed(), true);
}
