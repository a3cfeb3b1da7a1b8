/*
 * Registers the belt item component, whose members are all inline.
 */
#include "world/devices/ConveyorObjectView.h"

HOPLIN_REGISTER_COMPONENT(ConveyorObjectView);
