#pragma once

#include "economy/EquipmentAsset.h"

// The equipped item of each slot; None leaves the slot empty.
struct PlayerEquipSaveData {
    EquipmentAsset::EquipmentID HeadEquipped = EquipmentAsset::EquipmentID::None;
    EquipmentAsset::EquipmentID HandEquipped = EquipmentAsset::EquipmentID::None;
    // Its second sprite dresses the tail.
    EquipmentAsset::EquipmentID BodyEquipped = EquipmentAsset::EquipmentID::None;
    EquipmentAsset::EquipmentID LegEquipped = EquipmentAsset::EquipmentID::None;

    template <class V>
    void Fields(V& v) {
        v("HeadEquipped", HeadEquipped);
        v("HandEquipped", HandEquipped);
        v("BodyEquipped", BodyEquipped);
        v("LegEquipped", LegEquipped);
    }
};
