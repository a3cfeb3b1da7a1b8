#pragma once

#include "engine/reflect/EnumNames.h"

// The objective of one mission row.
// Only the stored enumerations of MissionCompleteCondition, so that records and tables can name them
// without the class.
struct MissionCompleteConditionTypes {
    // Stored numbers; the remote mission text names them. 5 to 9 name no kind.
    enum class ConditionType : int {
        None = 0,
        PlayerLevel = 1,
        PlayerUpgrade = 2,
        FarmUpgrade = 3,
        PrototypeUpgrade = 4,
        KillEnemies = 10,
        CollectItems = 11,
        EarnCurrency = 12,
        RepairObject = 13,
        MoveObject = 14,
        PlayerMoveToPosition = 15,
        AnyPrototypeUpgrade = 16,
        ActivateTerminator = 17,
        MiscCount = 18,
        AnyPlayerUpgrade = 19,
        ActivateDisco = 20,
        AnyFarmUpgrade = 21,
        UnlockLootBox = 22,
    };
    HOPLIN_NESTED_ENUM(ConditionType, None, PlayerLevel, PlayerUpgrade, FarmUpgrade, PrototypeUpgrade,
                       KillEnemies, CollectItems, EarnCurrency, RepairObject, MoveObject,
                       PlayerMoveToPosition, AnyPrototypeUpgrade, ActivateTerminator, MiscCount,
                       AnyPlayerUpgrade, ActivateDisco, AnyFarmUpgrade, UnlockLootBox)
};
