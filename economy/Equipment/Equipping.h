#pragma once

#include "economy/Equipment/data/EquipmentData.h"
#include "player/data/PlayerEquipSaveData.h"

class PlayerAppearanceHelper;
struct SaveGameData;

// Owning, wearing and taking off equipment over the saved inventory and loadout. Wearing an item
// switches its buffs on through the character; taking it off (or wearing another in its slot)
// switches them off unless the item keeps them. Nothing here saves by itself: the buff calls arm
// the deferred save.
namespace Equipping {

using EquipmentID = EquipmentTypes::EquipmentID;
using Equipment = EquipmentSlotTypes::Equipment;

// The three items every player is given and wears from the first visit of the stats screen.
inline constexpr EquipmentID kDefaultHead = EquipmentID::ID75;
inline constexpr EquipmentID kDefaultBody = EquipmentID::ID76;
inline constexpr EquipmentID kDefaultLeg = EquipmentID::ID77;

bool IsOwned(EquipmentID id);
bool IsEquipped(EquipmentID id);
EquipmentID GetCurrentEquipment(Equipment slot);
// The loadout field of a slot; null for None.
EquipmentID* SlotOf(PlayerEquipSaveData& loadout, Equipment slot);
EquipmentID InSlot(const PlayerEquipSaveData& loadout, Equipment slot);

void EquipEquipment(EquipmentID id);
void UnEquipEquipment(EquipmentID id, PlayerAppearanceHelper* statCharacter = nullptr);
void UnEquipAllEquipment();
// Adds an item the inventory lacks and wears it; an owned item changes nothing.
void AddAndEquip(EquipmentID id);
// Adds to the inventory unless owned; true when it was new.
bool AddToInventory(EquipmentID id);
void CheckDefaultItem();
// Empties the inventory and the loadout without touching buffs or the character (the
// developer's shop reset); the one other writer of both besides the calls above.
void ForgetAllEquipment(SaveGameData& save);

}  // namespace Equipping
