/*
 * Steers an entity towards its target on each tick and decides what happens once it is within the
 * arrival distance. OnStart settles the offset and the wave inputs; OnUpdate then re-aims or stops
 * the entity, applies avoidance and calls Move, which asks ChooseDirection for a heading. A false
 * answer ends the tick's movement, but the base update still runs and its result is the step's
 * next node.
 */
#include "entities/EntityBehaviour/States/FollowState.h"

#include "devtools/logging/RequireInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/util/Random.h"
#include "foundation/extensions/RandomExtension.h"
#include "foundation/pools/PoolController.h"

namespace {

constexpr float kRestSquared = 9.9999994e-11f;

engine::Vector2 Planar(engine::Vector3 v) {
    return {v.x, v.y};
}

void Halt(EntityBehaviour& entity) {
    if (engine::Rigidbody2D* body = entity.Body()) {
        body->SetVelocity({});
    }
}

}  // namespace

void FollowState::OnStart(EntityBehaviour& entity) {
    BasicState::OnStart(entity);
    // A Static offset is drawn only when the stored one is practically zero, so an authored or
    // earlier drawn offset survives a restart; Recalculate draws afresh on each start.
    if (FollowTargetType == FollowTargetCalculation::Recalculate ||
        FollowTargetPosition.SqrMagnitude() < kRestSquared) {
        CalculateFollowOffset();
    }
    _movementDirection =
        entity.TargetTransform() == nullptr
            ? entity.CurrentDirection()
            : (Planar(entity.TargetPosition()) - Planar(entity.EntityPosition())).Normalized();
    _timeSinceEntityActivated = static_cast<float>(engine::Time::TimeSinceStart());
    _waveRandomDirection = RandomExtension::WeightedBool(0.5f) ? 1 : -1;
}

void FollowState::CalculateFollowOffset() {
    // Overwrites the stored offset: a drawn distance of 5 and a drawn direction that normalizes to
    // (0.6, 0.8) give (3, 4).
    FollowTargetOffset = engine::Random::Range(FollowDistanceRange.x, FollowDistanceRange.y);
    const float x = engine::Random::Range(-1.0f, 1.0f);
    const float y = engine::Random::Range(-1.0f, 1.0f);
    FollowTargetPosition = engine::Vector2{x, y}.Normalized() * FollowTargetOffset;
}

bool FollowState::DidArrive(const EntityBehaviour& entity) const {
    // The test is strict: with ArrivalDistance 0.5 a gap of 0.4 has arrived and one of 0.5 has
    // not.
    return engine::Vector2::Distance(Planar(entity.EntityPosition()), Planar(entity.TargetPoint())) <
           ArrivalDistance;
}

StateNode* FollowState::OnUpdate(EntityBehaviour& entity) {
    if (entity.TargetTransform() != nullptr) {
        const bool arrived = DidArrive(entity);
        if (!arrived) {
            entity.ResetTargetDirectionWithOffset({FollowTargetPosition.x, FollowTargetPosition.y, 0.0f});
        } else if (MoveAfterArrivalType == MoveArrivalType::KeepFollowing) {
            entity.StopMovement();
        }
        if (AvoidanceType == EntityBehaviour::AvoidanceType::SimpleAvoidance) {
            entity.AvoidanceMovement(AvoidanceCheckDistance, AvoidanceLayerMask);
        }
    }
    Move(entity);
    return BasicState::OnUpdate(entity);
}

bool FollowState::ChooseDirection(EntityBehaviour& entity, engine::Vector2& direction) {
    const engine::Vector2 self = Planar(entity.EntityPosition());
    const engine::Vector2 target = Planar(entity.TargetPoint());
    const bool arrived = engine::Vector2::Distance(self, target) < ArrivalDistance;
    if (OnArrivalType != ArrivalType::Move) {
        direction = (target - self).Normalized();
        if (arrived) {
            Halt(entity);
            if (OnArrivalType == ArrivalType::Destroy) {
                if (PoolController* pools = RequireInstance<PoolController>(
                        "the return of an entity that arrived to be destroyed")) {
                    pools->ReturnPooledEntity(entity.GetEntityType(), entity.gameObject());
                }
            }
            return false;
        }
        return true;
    }
    if (MoveAfterArrivalType == MoveArrivalType::KeepFollowing) {
        if (arrived) {
            Halt(entity);
            return false;
        }
        direction = (target - self).Normalized();
        return true;
    }
    // A hold starts once and is not refilled while it runs. With a duration of 1.0 and ticks of
    // 0.25 the old heading is used for four ticks, even if the entity leaves the arrival circle;
    // the fourth clears the flag, and an entity still inside starts a new hold on the fifth.
    if (arrived) {
        if (!_keepDirectionTriggered) {
            _keepDirectionTriggered = true;
            _keepDirectionBufferTimer = KeepDirectionDuration;
        }
    } else {
        direction = (target - self).Normalized();
    }
    if (_keepDirectionTriggered) {
        _keepDirectionBufferTimer -= entity.TickDeltaTime();
        direction = _currentDirection;
        if (_keepDirectionBufferTimer <= 0.0f) {
            _keepDirectionTriggered = false;
        }
    }
    return true;
}

void FollowState::Move(EntityBehaviour& entity) {
    engine::Vector2 direction;
    if (!ChooseDirection(entity, direction)) {
        return;
    }
    Speed.WithinRange(entity, nullptr);
    entity.MoveWithRotation(direction, MoveType == MovementType::WaveTo, Frequency, _timeSinceEntityActivated,
                            _waveRandomDirection, false);
    // Saved only after a tick that moved, so a hold repeats the last heading followed.
    _currentDirection = direction;
}
