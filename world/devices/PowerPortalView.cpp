/*
 * Ties a portal's running state and its particle effect to the repairable machine on the same
 * object.
 */
#include "world/devices/PowerPortalView.h"

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "world/devices/RepairObjectView.h"

HOPLIN_REGISTER_COMPONENT(PowerPortalView);

HOPLIN_METHODS(PowerPortalView) {
    m.Add("SetActivate", &PowerPortalView::SetActivate);
}

void PowerPortalView::Awake() {
    _repairObject = gameObject().GetComponent<RepairObjectView>();
}

void PowerPortalView::SetActivate(bool activate) {
    const RepairObjectView* machine = _repairObject.Get();
    // A request to run is stored as false while the machine is missing or not activated, so
    // Activate cannot report true from it.
    if (!machine || !machine->IsActivated()) {
        _acivate = false;
        return;
    }
    _acivate = activate;
    if (engine::ParticleSystem* effect = _electricPortalParticleSystem.Get()) {
        if (activate)
            effect->Play();
        else
            effect->Stop();
    }
}
