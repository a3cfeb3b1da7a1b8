/*
 * Brings an entity to rest, at once on start or over several steps along a deceleration curve, and
 * leaves the choice of the next node to the base update.
 */
#include "entities/EntityBehaviour/States/IdleState.h"

#include "entities/EntityBehaviour/EntityBehaviour.h"

void IdleState::OnStart(EntityBehaviour& entity) {
    BasicState::OnStart(entity);
    if (!_enableDecelerate) {
        entity.StopMovement();
    } else {
        // Kept fixed so that every step passes the entry speed as the ramp's top, not the already
        // lowered speed.
        _enterStateSpeed = entity.CurrentMovementSpeed();
    }
}

StateNode* IdleState::OnUpdate(EntityBehaviour& entity) {
    if (_enableDecelerate) {
        if (entity.CurrentMovementSpeed() > 0.0f) {
            entity.Decelerate(0.0f, _enterStateSpeed, DecelerationCurve, DecelerationDurationInSeconds, this);
        } else {
            entity.StopMovement();
        }
    }
    return BasicState::OnUpdate(entity);
}
