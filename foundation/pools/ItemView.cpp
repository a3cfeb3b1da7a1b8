/*
 * Registers ItemView, whose callbacks are all empty, as an engine component.
 */
#include "foundation/pools/ItemView.h"

HOPLIN_REGISTER_COMPONENT(ItemView);
