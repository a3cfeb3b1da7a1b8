#pragma once

#include "engine/reflect/EnumNames.h"

// The body slots an item is worn on; reachable as EquipmentData::Equipment once the equipment
// data derives from this.
struct EquipmentSlotTypes {
    enum class Equipment : int {
        None = 0,
        Head = 1,
        Body = 2,
        Leg = 3,
        Hand = 4,
    };
    HOPLIN_NESTED_ENUM(Equipment, None, Head, Body, Leg, Hand)
};
