#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"

// A connector that a charging pad feeds with a beam while it rests on the pad.
class ElectricConnectorView : public engine::Component {
    HOPLIN_COMPONENT(ElectricConnectorView)
public:
    template <class V>
    void Fields(V& /*v*/) {}

    // Where the pad's beam ends: the connector itself.
    engine::Transform& ConnctorTransform() const { return transform(); }
    // Connectors show no charging state of their own; the calls are there for the scene's events.
    void SetOnCharging() {}
    void SetOnStopCharging() {}
};
