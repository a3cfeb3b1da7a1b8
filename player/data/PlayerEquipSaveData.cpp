/*
 * Gathers the ids worn in the four slots and filters out those the saved inventory holds, leaving
 * the previewed ones. Ownership is looked up afresh in the save data on every call, so nothing
 * here needs refreshing after a purchase.
 */
#include "player/data/PlayerEquipSaveData.h"

#include <algorithm>

#include "foundation/save/SaveGameController.h"

namespace {

bool Owned(EquipmentTypes::EquipmentID id) {
    const SaveGameController* save = SaveGameController::Instance();
    // With no save controller nothing counts as owned, so every equipped id is reported as a
    // preview.
    if (!save)
        return false;
    const auto& owned = save->SaveGameData().InventoryData.InventoryEquipment;
    return std::find(owned.begin(), owned.end(), id) != owned.end();
}

}  // namespace

std::vector<PlayerEquipSaveData::EquipmentID> PlayerEquipSaveData::GetAllEquipmentID() const {
    std::vector<EquipmentID> ids;
    for (const EquipmentID id : {HeadEquipped, HandEquipped, BodyEquipped, LegEquipped}) {
        if (id != EquipmentID::None)
            ids.push_back(id);
    }
    return ids;
}

std::vector<PlayerEquipSaveData::EquipmentID> PlayerEquipSaveData::ContainsPreviewEquipment() const {
    std::vector<EquipmentID> ids;
    for (const EquipmentID id : GetAllEquipmentID()) {
        // GetAllEquipmentID has already dropped None, so None coming back here can only mean the
        // item is owned.
        if (EquipmentIsNotInInvetory(id) != EquipmentID::None)
            ids.push_back(id);
    }
    return ids;
}

PlayerEquipSaveData::EquipmentID PlayerEquipSaveData::EquipmentIsNotInInvetory(EquipmentID id) {
    return id == EquipmentID::None || Owned(id) ? EquipmentID::None : id;
}
