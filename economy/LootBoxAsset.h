#pragma once

#include "engine/reflect/EnumNames.h"

// The loot boxes and what they can hold.
class LootBoxAsset {
public:
    enum class LootBoxType : int {
        None = 0,
        LootBoxTier1 = 1,
        LootBoxTier2 = 2,
        LootBoxTier3 = 3,
    };
    HOPLIN_NESTED_ENUM(LootBoxType, None, LootBoxTier1, LootBoxTier2, LootBoxTier3)
};
