/*
 * Keeps the saved loadout, the player's buffs and the character's look in step when an item goes
 * on or off. The slot comes from the item's catalogue entry, so an id the catalogue lacks can be
 * neither worn nor taken off. Both paths remove the buffs of the item in the slot, then write the
 * slot, and redraw the character after that. Without a save they stop before anything changes.
 */
#include "economy/Equipment/Equipping.h"

#include <algorithm>

#include "devtools/logging/RequireInstance.h"
#include "economy/Equipment/EquipmentAsset.h"
#include "economy/Shop/ShopTables.h"
#include "foundation/save/SaveGameController.h"
#include "player/PlayerAppearanceHelper.h"
#include "player/PlayerController.h"

namespace Equipping {
namespace {

SaveGameData* Save() {
    SaveGameController* save = RequireInstance<SaveGameController>("the equipment records");
    return save ? &save->SaveGameData() : nullptr;
}

const EquipmentData* Item(EquipmentID id) {
    const EquipmentAsset* catalogue = ShopTables::Equipment();
    return catalogue ? catalogue->Find(id) : nullptr;
}

// Works from the item's present buff list in the catalogue, as no record is kept here of what was
// switched on. An empty slot or an item the catalogue lacks removes nothing.
void RemoveBuffsOf(EquipmentID worn) {
    const EquipmentData* item = worn == EquipmentID::None ? nullptr : Item(worn);
    if (!item || item->BuffIgnoreUnEquip)
        return;
    PlayerController* player = RequireInstance<PlayerController>("taking an item's buffs off");
    if (!player)
        return;
    for (const BuffTypes::BuffType buff : item->BuffList)
        player->RemoveBuff(buff);
}

void RedrawWorldCharacter() {
    if (PlayerController* player = RequireInstance<PlayerController>("dressing the character"))
        player->UpdatePlayerAppearance();
}

}  // namespace

EquipmentID* SlotOf(PlayerEquipSaveData& loadout, Equipment slot) {
    switch (slot) {
        case Equipment::Head:
            return &loadout.HeadEquipped;
        case Equipment::Body:
            return &loadout.BodyEquipped;
        case Equipment::Leg:
            return &loadout.LegEquipped;
        case Equipment::Hand:
            return &loadout.HandEquipped;
        default:
            return nullptr;
    }
}

EquipmentID InSlot(const PlayerEquipSaveData& loadout, Equipment slot) {
    // The cast lets one switch serve readers and writers alike; the field is only read here.
    EquipmentID* field = SlotOf(const_cast<PlayerEquipSaveData&>(loadout), slot);
    return field ? *field : EquipmentID::None;
}

bool IsOwned(EquipmentID id) {
    const SaveGameData* save = Save();
    if (!save)
        return false;
    const auto& owned = save->InventoryData.InventoryEquipment;
    return std::find(owned.begin(), owned.end(), id) != owned.end();
}

bool IsEquipped(EquipmentID id) {
    const EquipmentData* item = Item(id);
    const SaveGameData* save = Save();
    // Without the slot check, an entry with id None and slot None would count as worn, because
    // InSlot answers None for a slot that has no field.
    return item && save && item->EquipmentType != Equipment::None &&
           InSlot(save->EquipSaveData, item->EquipmentType) == id;
}

EquipmentID GetCurrentEquipment(Equipment slot) {
    const SaveGameData* save = Save();
    return save ? InSlot(save->EquipSaveData, slot) : EquipmentID::None;
}

void EquipEquipment(EquipmentID id) {
    const EquipmentData* item = Item(id);
    SaveGameData* save = Save();
    if (!item || !save)
        return;
    EquipmentID* slot = SlotOf(save->EquipSaveData, item->EquipmentType);
    // Must come before the new buffs go on and while the slot still names the old item. In the
    // other order, a buff that both items list would be removed last; this also holds when the
    // worn item is put on again.
    if (slot)
        RemoveBuffsOf(*slot);
    if (PlayerController* player = RequireInstance<PlayerController>("switching an item's buffs on")) {
        for (const BuffTypes::BuffType buff : item->BuffList)
            player->AddBuff(buff);
    }
    if (slot)
        *slot = id;
    RedrawWorldCharacter();
}

void UnEquipEquipment(EquipmentID id, PlayerAppearanceHelper* statCharacter) {
    const EquipmentData* item = Item(id);
    SaveGameData* save = Save();
    if (!item || !save)
        return;
    // The id serves to find the slot; the buffs removed are those of the item the slot holds.
    EquipmentID* slot = SlotOf(save->EquipSaveData, item->EquipmentType);
    if (slot) {
        RemoveBuffsOf(*slot);
        *slot = EquipmentID::None;
    }
    RedrawWorldCharacter();
    if (statCharacter)
        statCharacter->UpdateStatCharacter(save->EquipSaveData, false);
}

void UnEquipAllEquipment() {
    for (const Equipment slot : {Equipment::Head, Equipment::Hand, Equipment::Body, Equipment::Leg}) {
        const EquipmentID worn = GetCurrentEquipment(slot);
        if (worn != EquipmentID::None)
            UnEquipEquipment(worn);
    }
}

void ForgetAllEquipment(SaveGameData& save) {
    save.InventoryData.InventoryEquipment.clear();
    save.EquipSaveData = PlayerEquipSaveData{};
}

bool AddToInventory(EquipmentID id) {
    SaveGameData* save = Save();
    if (!save || id == EquipmentID::None || IsOwned(id))
        return false;
    save->InventoryData.InventoryEquipment.push_back(id);
    return true;
}

void AddAndEquip(EquipmentID id) {
    // Wearing depends on the item being new, so a later CheckDefaultItem does not put a default
    // item back on a player who has changed out of it.
    if (AddToInventory(id))
        EquipEquipment(id);
}

void CheckDefaultItem() {
    for (const EquipmentID id : {kDefaultHead, kDefaultBody, kDefaultLeg})
        AddAndEquip(id);
}

}  // namespace Equipping
