#pragma once

#include "engine/reflect/EnumNames.h"

// The collector robot: takes the player's cargo and carries it to a furnace.
// Only the stored enumerations of CollectorBotController, so that records and tables can name them
// without the class.
struct CollectorBotTypes {
    // Stored in the save file. Deactivete (spelled so): not yet unlocked.
    enum class BotState : int {
        Deactivete = 0,
        PathfindingToPlayer = 1,
        PathfindingToFurnace = 2,
        TransmittingParts = 3,
        UnloadParts = 4,
        AwaitPlayer = 5,
    };
    HOPLIN_NESTED_ENUM(BotState, Deactivete, PathfindingToPlayer, PathfindingToFurnace, TransmittingParts,
                       UnloadParts, AwaitPlayer)
};
