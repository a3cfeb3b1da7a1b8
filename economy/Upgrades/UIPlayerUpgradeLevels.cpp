/*
 * Looks up the save and asset controllers afresh on each call and keeps nothing between calls;
 * while the controller a function needs is absent, the answer falls back to Level0, null or false.
 */
#include "economy/Upgrades/UIPlayerUpgradeLevels.h"

#include "economy/Upgrades/UpgradeConditions.h"
#include "foundation/assets/AssetController.h"
#include "foundation/save/SaveGameController.h"

namespace PlayerUpgradeLevels {

LevelType Saved(PlayerUpgradeType kind) {
    const SaveGameController* save = SaveGameController::Instance();
    return save ? save->SaveGameData().GetPlayerUpgrade(kind) : LevelType::Level0;
}

LevelType Max(PlayerUpgradeType kind) {
    const AssetController* assets = AssetController::Instance();
    return assets ? assets->HoplinGameDataAsset.GetPlayerUpgradeMaxLevel(kind) : LevelType::Level0;
}

const PlayerUpgradeData* Row(PlayerUpgradeType kind, LevelType level) {
    const AssetController* assets = AssetController::Instance();
    const auto* levels = assets ? assets->HoplinGameDataAsset.PlayerUpgradeDictionary.Find(kind) : nullptr;
    return levels ? levels->Find(level) : nullptr;
}

const PlayerUpgradeData* NextRow(PlayerUpgradeType kind, LevelType level) {
    // The bound is checked before the cast below, which has none of its own. With a maximum of 5,
    // level 4 gives row 5 and level 5 gives null. Without tables Max is Level0, so even Level0
    // gives null.
    if (level >= Max(kind)) {
        return nullptr;
    }
    return Row(kind, static_cast<LevelType>(static_cast<int>(level) + 1));
}

bool ConditionMet(PlayerUpgradeType kind) {
    const AssetController* assets = AssetController::Instance();
    const SaveGameController* save = SaveGameController::Instance();
    return assets && save &&
           UpgradeConditions::IsUnlocked(assets->UpgradeItemAsset, kind, save->SaveGameData());
}

}  // namespace PlayerUpgradeLevels
