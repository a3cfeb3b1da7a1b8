/*
 * Awake looks up once the child light, object and transform that the getters hand out.
 */
#include "world/lighting/DiscoLightView.h"

#include "engine/core/Transform.h"
#include "world/lighting/LightView.h"

HOPLIN_REGISTER_COMPONENT(DiscoLightView);

void DiscoLightView::Awake() {
    _lightView = gameObject().GetComponentInChildren<::LightView>(true);
    _lightGameObject = &gameObject();
    _lightTransform = &transform();
}
