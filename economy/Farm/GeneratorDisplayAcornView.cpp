/*
 * Registers the display acorn component, whose accessors are inline in its header.
 */
#include "economy/Farm/GeneratorDisplayAcornView.h"

HOPLIN_REGISTER_COMPONENT(GeneratorDisplayAcornView);
