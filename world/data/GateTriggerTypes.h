#pragma once

#include "engine/reflect/EnumNames.h"

// The two trigger points of a gate: Origin on the origin room's side, ConnectPoint on the
// connected room's side.
struct GateTriggerTypes {
    enum class GateTriggerType : int {
        None = 0,
        Origin = 1,
        ConnectPoint = 2,
    };
    HOPLIN_NESTED_ENUM(GateTriggerType, None, Origin, ConnectPoint)
};
