/*
 * Chooses between the entity's accelerate and decelerate calls by comparing its current speed with
 * a range or with a single wanted speed.
 */
#include "entities/EntityBehaviour/States/SpeedRamp.h"

#include "entities/EntityBehaviour/EntityBehaviour.h"

void SpeedRamp::WithinRange(EntityBehaviour& entity, const BasicState* requester) const {
    // With a range of 0 to 20, a speed of 25 ramps down, while 20 itself still takes the
    // accelerate branch.
    if (entity.CurrentMovementSpeed() > MovementSpeedRange.y) {
        entity.Decelerate(MovementSpeedRange.x, MovementSpeedRange.y, DecelerationCurve,
                          DecelerationDurationInSeconds, requester);
    } else {
        entity.Accelerate(MovementSpeedRange.x, MovementSpeedRange.y, AccelerationCurve,
                          AccelerationDurationInSeconds, requester);
    }
}

void SpeedRamp::To(EntityBehaviour& entity, float wanted, const BasicState* requester) const {
    const float speed = entity.CurrentMovementSpeed();
    if (speed > wanted) {
        entity.Decelerate(wanted, wanted, DecelerationCurve, DecelerationDurationInSeconds, requester);
    } else if (speed < wanted) {
        entity.Accelerate(wanted, wanted, AccelerationCurve, AccelerationDurationInSeconds, requester);
    }
}
