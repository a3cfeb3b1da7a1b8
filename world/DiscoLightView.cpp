/*
 * Looks up the light view and caches the object's own handles once, in Awake.
 */
#include "world/DiscoLightView.h"

#include "engine/core/Transform.h"
#include "world/LightView.h"

HOPLIN_REGISTER_COMPONENT(DiscoLightView);

void DiscoLightView::Awake() {
    _lightView = gameObject().GetComponentInChildren<::LightView>(true);
    _lightGameObject = &gameObject();
    _lightTransform = &transform();
}
