#pragma once

#include <vector>

#include "economy/data/EquipmentTypes.h"

// The equipment the player owns.
struct InventorySaveData {
    // Stored; nothing reads it.
    int MaxSlot = 1000;
    std::vector<EquipmentTypes::EquipmentID> InventoryEquipment;

    template <class V>
    void Fields(V& v) {
        v("MaxSlot", MaxSlot);
        v("InventoryEquipment", InventoryEquipment);
    }
};
