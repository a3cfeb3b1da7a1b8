/*
 * Answers the same questions for farm and lab upgrades through pairs of overloads that differ in
 * key type. The public functions are thin: private templates hold the shared reading of the save,
 * the row search and the unlock test, while the overloads name the family's dictionary or maximum.
 * Controllers are fetched on each call and nothing is cached, so a replaced table or save is
 * picked up by the next call.
 */
#include "economy/Upgrades/UpgradeLevelLookup.h"

#include "economy/Upgrades/UpgradeConditions.h"
#include "foundation/assets/AssetController.h"
#include "foundation/save/SaveGameController.h"

namespace UpgradeLevelLookup {

namespace {

// Null while there is no asset controller; the Max and Row overloads turn that into Level0 or
// null.
const HoplinGameDataAsset* Tables() {
    const AssetController* assets = AssetController::Instance();
    return assets ? &assets->HoplinGameDataAsset : nullptr;
}

template <class Kind>
LevelType SavedLevel(Kind kind) {
    const SaveGameController* save = SaveGameController::Instance();
    return save ? save->SaveGameData().GetPlayerUpgrade(kind) : LevelType::Level0;
}

template <class Dictionary, class Kind>
const auto* RowIn(const Dictionary& dictionary, Kind kind, LevelType level) {
    // Searches by kind and then by level, and either step may find nothing.
    const auto* levels = dictionary.Find(kind);
    return levels ? levels->Find(level) : nullptr;
}

template <class Kind>
bool Unlocked(Kind kind) {
    const AssetController* assets = AssetController::Instance();
    const SaveGameController* save = SaveGameController::Instance();
    // Both controllers are needed, so an upgrade reads as locked until the tables and the save are
    // there.
    return assets && save &&
           UpgradeConditions::IsUnlocked(assets->UpgradeItemAsset, kind, save->SaveGameData());
}

}  // namespace

// Plain addition without an upper bound; NextRow compares with Max before calling it.
LevelType Next(LevelType level) {
    return static_cast<LevelType>(static_cast<int>(level) + 1);
}

LevelType Saved(FarmUpgradeType kind) {
    return SavedLevel(kind);
}
LevelType Saved(LabUpgradeType kind) {
    return SavedLevel(kind);
}

LevelType Max(FarmUpgradeType kind) {
    const HoplinGameDataAsset* tables = Tables();
    return tables ? tables->GetFarmUpgradeMaxLevel(kind) : LevelType::Level0;
}
LevelType Max(LabUpgradeType kind) {
    const HoplinGameDataAsset* tables = Tables();
    return tables ? tables->GetPrototypeUpgradeMaxLevel(kind) : LevelType::Level0;
}

const FarmUpgradeData* Row(FarmUpgradeType kind, LevelType level) {
    const HoplinGameDataAsset* tables = Tables();
    return tables ? RowIn(tables->FarmUpgradeDictionary, kind, level) : nullptr;
}
const PrototypeLabUpgradeData* Row(LabUpgradeType kind, LevelType level) {
    const HoplinGameDataAsset* tables = Tables();
    return tables ? RowIn(tables->PrototypeLabUpgradeDictionary, kind, level) : nullptr;
}

const FarmUpgradeData* NextRow(FarmUpgradeType kind, LevelType level) {
    // With a maximum of 3, level 2 gives row 3 and level 3 gives null. Without tables Max is
    // Level0, which also gives null.
    return level >= Max(kind) ? nullptr : Row(kind, Next(level));
}
const PrototypeLabUpgradeData* NextRow(LabUpgradeType kind, LevelType level) {
    return level >= Max(kind) ? nullptr : Row(kind, Next(level));
}

bool ConditionMet(FarmUpgradeType kind) {
    return Unlocked(kind);
}
bool ConditionMet(LabUpgradeType kind) {
    return Unlocked(kind);
}

}  // namespace UpgradeLevelLookup
