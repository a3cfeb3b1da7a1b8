/*
 * Registers ConveyorObjectView with the component registry; it defines no behaviour here.
 */
#include "world/ConveyorObjectView.h"

HOPLIN_REGISTER_COMPONENT(ConveyorObjectView);
