#pragma once

#include "engine/reflect/EnumNames.h"

// A world object the player repairs and then activates.
// Only the stored enumerations of RepairObjectView, so that records and tables can name them
// without the class.
struct RepairObjectTypes {
    // Stored in the save file's savable-object records.
    enum class RepairState : int {
        RepairingProgress = 0,
        RepairIdle = 1,
        ActivateProgress = 2,
        ActivateIdle = 3,
        CooldownProgress = 4,
        Inactive = 5,
    };
    HOPLIN_NESTED_ENUM(RepairState, RepairingProgress, RepairIdle, ActivateProgress, ActivateIdle,
                       CooldownProgress, Inactive)
};
