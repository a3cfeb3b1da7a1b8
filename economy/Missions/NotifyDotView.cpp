/*
 * Registers the dot's component; its methods sit inline in the header.
 */
#include "economy/Missions/NotifyDotView.h"

HOPLIN_REGISTER_COMPONENT(NotifyDotView);
