#pragma once

class UpgradeItemAsset;
struct SaveGameData;

// Whether an upgrade is available: the conditions of its row in the upgrade item table, walked
// in order against the saved progress. A kind without a row or with no conditions is locked.
namespace UpgradeConditions {

// UpgradeKind: HoplinGameDataKeys::PlayerUpgradeType, FarmUpgradeType or PrototypeLabUpgradeType.
template <class UpgradeKind>
bool IsUnlocked(const UpgradeItemAsset& items, UpgradeKind kind, const SaveGameData& save);

}  // namespace UpgradeConditions
