#pragma once

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectReference.h"

// The look of a transmitter machine: its sparks and its lit sprite show while the machine runs.
// The collector bot switches it with its own active state.
class ElectricTransmitterView : public engine::Component {
    HOPLIN_COMPONENT(ElectricTransmitterView)
public:
    // Editor-set fields.
    engine::Ref<engine::GameObject> _particleEffectGameObject;
    engine::Ref<engine::GameObject> _spriteGameObject;

    template <class V>
    void Fields(V& v) {
        v("_particleEffectGameObject", _particleEffectGameObject);
        v("_spriteGameObject", _spriteGameObject);
    }

    void TurnOnMachine(bool active);
};
