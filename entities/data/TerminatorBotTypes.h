#pragma once

#include "engine/reflect/EnumNames.h"

// The terminator robot: fights enemies near the player while it is activated.
// Only the stored enumerations of TerminatorBotController, so that records and tables can name them
// without the class.
struct TerminatorBotTypes {
    // Stored in the save file.
    enum class BotState : int {
        Deactivate = 0,
        PathfindingToEnemies = 1,
        PathfindingToPlayer = 2,
        AttackEnemies = 3,
        PathfindingToDeactivePoint = 4,
    };
    HOPLIN_NESTED_ENUM(BotState, Deactivate, PathfindingToEnemies, PathfindingToPlayer, AttackEnemies,
                       PathfindingToDeactivePoint)
};
