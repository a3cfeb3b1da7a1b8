#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

// Keeps the game full screen on Android: hides the system bars, makes them transparent and lets
// the picture extend into the display cutout, at start, whenever it is enabled and whenever the
// game comes back to the foreground. Other platforms have nothing to call, so it does nothing
// there (the desktop window goes full screen by its flag or F11).
class ForceImmersive : public engine::Component {
    HOPLIN_COMPONENT(ForceImmersive)
public:
    template <class V>
    void Fields(V& /*v*/) {}

    void Start() override;
    void OnEnable() override;
    void OnApplicationFocus(bool focused) override;

    static void ApplyImmersive();
};
