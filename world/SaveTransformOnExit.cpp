/*
 * Registers the component with the engine and adds nothing else.
 */
#include "world/SaveTransformOnExit.h"

HOPLIN_REGISTER_COMPONENT(SaveTransformOnExit);
