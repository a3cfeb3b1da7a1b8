#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

// Content's way to keep an object (with its whole root) alive across scene loads, for objects
// that are not singletons, such as the developer log.
class PersistAcrossScenes : public engine::Component {
    HOPLIN_COMPONENT(PersistAcrossScenes)
public:
    void Awake() override;
};
