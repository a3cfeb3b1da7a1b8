/*
 * Registers the connector and exposes its two charging calls by name, so scene events can reach
 * them.
 */
#include "world/devices/ElectricConnectorView.h"

#include "engine/core/MethodTable.h"

HOPLIN_REGISTER_COMPONENT(ElectricConnectorView);

HOPLIN_METHODS(ElectricConnectorView) {
    m.Add("SetOnCharging", &ElectricConnectorView::SetOnCharging);
    m.Add("SetOnStopCharging", &ElectricConnectorView::SetOnStopCharging);
}
