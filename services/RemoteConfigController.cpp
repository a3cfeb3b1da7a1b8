/*
 * Registers the controller as a component; start-up logic is in RemoteConfigInit.cpp.
 */
#include "services/RemoteConfigController.h"

#include "engine/core/ComponentRegistry.h"

HOPLIN_REGISTER_COMPONENT(RemoteConfigController);
