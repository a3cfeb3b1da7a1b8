/*
 * Registers the pooled door and stores its own transform on Awake.
 */
#include "world/devices/DoorView.h"

#include "engine/core/GameObject.h"

HOPLIN_REGISTER_COMPONENT(DoorView);

void DoorView::Awake() {
    _doorTransform = &transform();
}
