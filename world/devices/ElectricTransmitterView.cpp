#include "world/devices/ElectricTransmitterView.h"

#include "engine/core/MethodTable.h"

HOPLIN_REGISTER_COMPONENT(ElectricTransmitterView);

HOPLIN_METHODS(ElectricTransmitterView) {
    m.Add("TurnOnMachine", &ElectricTransmitterView::TurnOnMachine);
}

// Called every frame by the bot, so only real changes touch the objects.
void ElectricTransmitterView::TurnOnMachine(bool active) {
    for (const engine::Ref<engine::GameObject>& part : {_particleEffectGameObject, _spriteGameObject}) {
        engine::GameObject* object = part.Get();
        if (object && object->ActiveSelf() != active)
            object->SetActive(active);
    }
}
