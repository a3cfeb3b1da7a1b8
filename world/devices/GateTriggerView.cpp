/*
 * Reports the player's leaving of this trigger point to its gate; other colliders and an unset
 * gate are ignored.
 */
#include "world/devices/GateTriggerView.h"

#include "engine/physics/Collider2D.h"

HOPLIN_REGISTER_COMPONENT(GateTriggerView);

void GateTriggerView::OnTriggerExit2D(engine::Collider2D& other) {
    if (!other.CompareTag("Player"))
        return;
    if (GateView* gate = _gate.Get())
        gate->SetPlayerPoint(_gateTriggerType);
}
