#pragma once

class AssetController;
class EquipmentAsset;
class InAppPurchaseAsset;
class LootBoxAsset;

// The shop catalogue, the loot boxes and the equipment catalogue as the asset registry holds
// them. The registry provides them once with the built-in content: the editor parts are read
// from content/data (InAppPurchaseAsset.json, LootBoxAsset.json, EquipmentAsset.json), and the
// remote shop and equipment texts join the registry's all-or-nothing load through their steps.
namespace ShopTables {

void ProvideTo(AssetController& assets);

// Null while the registry or the table is missing (logged once per caller).
EquipmentAsset* Equipment();
LootBoxAsset* LootBoxes();
InAppPurchaseAsset* Catalogue();

// The loot-box table lists the box and the shop lists the key item that opens it.
bool HasBoxAndKeyRows(int lootBoxType);

}  // namespace ShopTables
