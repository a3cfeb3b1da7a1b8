#pragma once

#include "economy/EquipmentTypes.h"

// The equipped item of each slot; None leaves the slot empty.
struct PlayerEquipSaveData {
    EquipmentTypes::EquipmentID HeadEquipped = EquipmentTypes::EquipmentID::None;
    EquipmentTypes::EquipmentID HandEquipped = EquipmentTypes::EquipmentID::None;
    // Its second sprite dresses the tail.
    EquipmentTypes::EquipmentID BodyEquipped = EquipmentTypes::EquipmentID::None;
    EquipmentTypes::EquipmentID LegEquipped = EquipmentTypes::EquipmentID::None;

    template <class V>
    void Fields(V& v) {
        v("HeadEquipped", HeadEquipped);
        v("HandEquipped", HandEquipped);
        v("BodyEquipped", BodyEquipped);
        v("LegEquipped", LegEquipped);
    }
};
