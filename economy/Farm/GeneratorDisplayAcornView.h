#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

// One acorn of the farm's display pile: shown, placed and turned by the farm as it fills.
class GeneratorDisplayAcornView : public engine::Component {
    HOPLIN_COMPONENT(GeneratorDisplayAcornView)
public:
    engine::Transform& AcornTransform() const { return transform(); }
    engine::GameObject& AcornGameObject() const { return gameObject(); }
};
