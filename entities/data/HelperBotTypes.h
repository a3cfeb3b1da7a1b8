#pragma once

#include "engine/reflect/EnumNames.h"

// The helper robot: zaps enemies of a pack, fills its slots and unloads them at a furnace.
// Only the stored enumerations of HelperBotController, so that records and tables can name them
// without the class.
struct HelperBotTypes {
    // Stored in the save file. Deactivete (spelled so): not yet unlocked.
    enum class BotState : int {
        Deactivete = 0,
        PathfindingToPack = 1,
        AwaitToFull = 2,
        PathfindingToFurnace = 3,
        UnloadParts = 4,
    };
    HOPLIN_NESTED_ENUM(BotState, Deactivete, PathfindingToPack, AwaitToFull, PathfindingToFurnace,
                       UnloadParts)
};
