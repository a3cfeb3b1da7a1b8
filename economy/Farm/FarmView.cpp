/*
 * Plays the farm's magnet animation and particle effects together, also by name through the method
 * table; an unset reference is skipped without stopping the rest.
 */
#include "economy/Farm/FarmView.h"

#include "engine/core/MethodTable.h"

HOPLIN_REGISTER_COMPONENT(FarmView);

HOPLIN_METHODS(FarmView) {
    m.Add("TriggerMagnet", &FarmView::TriggerMagnet);
}

void FarmView::TriggerMagnet() {
    if (engine::Animator* animator = _farmAnimator.Get())
        animator->SetTrigger("TriggerMagnet");
    for (const engine::Ref<engine::ParticleSystem>& effect : _magenetFxParticleSystemArray) {
        if (engine::ParticleSystem* particles = effect.Get())
            particles->Play();
    }
}
