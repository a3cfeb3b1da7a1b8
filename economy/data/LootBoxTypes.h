#pragma once

#include "engine/reflect/EnumNames.h"

// The loot boxes and what they can hold.
// Only the stored enumerations of LootBoxAsset, so that records and tables can name them
// without the class.
struct LootBoxTypes {
    enum class LootBoxType : int {
        None = 0,
        LootBoxTier1 = 1,
        LootBoxTier2 = 2,
        LootBoxTier3 = 3,
    };
    HOPLIN_NESTED_ENUM(LootBoxType, None, LootBoxTier1, LootBoxTier2, LootBoxTier3)
};
