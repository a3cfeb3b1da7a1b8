/*
 * Sets the animator's open parameter to true while a collider stays in the trigger and to false on
 * an exit; without an animator nothing happens.
 */
#include "world/devices/DronePortalView.h"

#include "engine/core/GameObject.h"

HOPLIN_REGISTER_COMPONENT(DronePortalView);

void DronePortalView::Awake() {
    _dronePortalAnimator = gameObject().GetComponent<engine::Animator>();
}

void DronePortalView::OnTriggerStay2D(engine::Collider2D&) {
    SetOpen(true);
}

void DronePortalView::OnTriggerExit2D(engine::Collider2D&) {
    SetOpen(false);
}

void DronePortalView::SetOpen(bool open) {
    if (engine::Animator* animator = _dronePortalAnimator.Get())
        animator->SetBool(kOpenParameter, open);
}
