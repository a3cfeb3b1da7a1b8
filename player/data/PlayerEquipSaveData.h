#pragma once

#include <vector>

#include "economy/data/EquipmentTypes.h"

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

    using EquipmentID = EquipmentTypes::EquipmentID;

    // The equipped ids without None, in the order head, hand, body, leg.
    std::vector<EquipmentID> GetAllEquipmentID() const;
    // The equipped ids, same order, that the saved inventory does not hold (a preview).
    std::vector<EquipmentID> ContainsPreviewEquipment() const;
    // None for None or an owned id, else the id itself.
    static EquipmentID EquipmentIsNotInInvetory(EquipmentID id);
};
