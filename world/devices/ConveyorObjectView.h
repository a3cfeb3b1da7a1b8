#pragma once

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

// One decorative item riding a conveyor belt; the conveyor moves, shows and hides it.
class ConveyorObjectView : public engine::Component {
    HOPLIN_COMPONENT(ConveyorObjectView)
public:
    template <class V>
    void Fields(V& /*v*/) {}

    engine::GameObject& ConveyorObjectGameObject() const { return gameObject(); }
    engine::Transform& ConveyorObjectTransform() const { return transform(); }
};
