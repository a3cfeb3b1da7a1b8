/*
 * Registers the marker component with the engine so that scenes can use it.
 */
#include "world/objects/SaveTransformOnExit.h"

HOPLIN_REGISTER_COMPONENT(SaveTransformOnExit);
