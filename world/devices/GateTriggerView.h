#pragma once

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "world/data/GateTriggerTypes.h"
#include "world/devices/GateView.h"

// One of a gate's two trigger points: when the player leaves it, it tells the gate which side
// the player passed.
class GateTriggerView : public engine::Component, public GateTriggerTypes {
    HOPLIN_COMPONENT(GateTriggerView)
public:
    engine::Ref<GateView> _gate;
    GateTriggerType _gateTriggerType = GateTriggerType::None;

    template <class V>
    void Fields(V& v) {
        v("_gate", _gate);
        v("_gateTriggerType", _gateTriggerType);
    }

    void OnTriggerExit2D(engine::Collider2D& other) override;
};
