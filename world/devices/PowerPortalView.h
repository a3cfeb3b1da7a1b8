#pragma once

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/render/ParticleSystem.h"

class RepairObjectView;

// A power portal on a repairable machine: it runs, with its electric effect, only while the
// machine under it is activated. The machine's activation and switch-off events drive it.
class PowerPortalView : public engine::Component {
    HOPLIN_COMPONENT(PowerPortalView)
public:
    // Editor-set fields.
    engine::Ref<engine::ParticleSystem> _electricPortalParticleSystem;

    template <class V>
    void Fields(V& v) {
        v("_electricPortalParticleSystem", _electricPortalParticleSystem);
    }

    void Awake() override;

    // Meant for the scene.
    void SetActivate(bool activate);
    bool Activate() const { return _acivate; }

private:
    engine::Ref<RepairObjectView> _repairObject;
    bool _acivate = false;
};
