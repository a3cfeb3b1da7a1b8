/*
 * Supplies three text fields to the application's status output. Registration hands over functions
 * instead of finished strings, and each function looks up the save anew when it runs. Without a
 * save controller they give "none" for the equipment and 0 for both counts.
 */
#include "economy/Shop/ShopStatusFields.h"

#include <string>

#include "engine/runtime/Application.h"
#include "foundation/save/SaveGameController.h"

namespace {

const SaveGameData* Save() {
    const SaveGameController* save = SaveGameController::Instance();
    return save ? &save->SaveGameData() : nullptr;
}

std::string EquippedText() {
    const SaveGameData* save = Save();
    if (!save)
        return "none";
    const PlayerEquipSaveData& worn = save->EquipSaveData;
    std::string text;
    // The order head, body, leg, hand is fixed, and each slot adds its name, so a reader can tell
    // the slots by position.
    for (const EquipmentTypes::EquipmentID id :
         {worn.HeadEquipped, worn.BodyEquipped, worn.LegEquipped, worn.HandEquipped}) {
        if (!text.empty())
            text += ",";
        text += engine::EnumName(id);
    }
    return text;
}

std::string OwnedText() {
    const SaveGameData* save = Save();
    return std::to_string(save ? save->InventoryData.InventoryEquipment.size() : 0);
}

std::string PurchasedText() {
    const SaveGameData* save = Save();
    return std::to_string(save ? save->PurchaseItemData.PurchasedItems.size() : 0);
}

}  // namespace

void RegisterShopStatusFields() {
    static const engine::Application* registeredWith = nullptr;
    engine::Application* application = engine::Application::Current();
    // With no application nothing is remembered, so a later call can still register the fields.
    if (!application || application == registeredWith)
        return;
    registeredWith = application;
    application->AddStatusField("equipped", EquippedText);
    application->AddStatusField("owned", OwnedText);
    application->AddStatusField("purchased", PurchasedText);
}
