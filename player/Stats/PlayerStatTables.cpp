/*
 * Fills the stat layers from the game data tables. The base layer depends on the player level
 * alone, while the upgrade and lab layers look up the level saved for each kind. A missing row
 * makes LoadBaseLayer fail, but the other two fall back to values that add no bonus or to the
 * layer's own defaults.
 */
#include "player/Stats/PlayerStatTables.h"

#include "foundation/data/HoplinGameDataAsset.h"
#include "foundation/save/SaveGameData.h"

namespace PlayerStatTables {
namespace {

using Kind = HoplinGameDataAsset::PlayerUpgradeType;
using LabKind = HoplinGameDataAsset::PrototypeLabUpgradeType;

// Looks up the kind first and then its saved level, and gives null when either is absent. The row
// still belongs to the table.
template <class Table, class UpgradeKind>
const auto* RowAtSavedLevel(const Table& table, UpgradeKind kind, const SaveGameData& save) {
    const auto* levels = table.Find(kind);
    return levels ? levels->Find(save.GetPlayerUpgrade(kind)) : nullptr;
}

// The upgrade's stat plus `offset`, or `missing` without a row.
float UpgradeStat(const HoplinGameDataAsset& tables, const SaveGameData& save, Kind kind, float offset,
                  float missing) {
    const PlayerUpgradeData* row = RowAtSavedLevel(tables.PlayerUpgradeDictionary, kind, save);
    return row ? row->Stat + offset : missing;
}

int WholeUpgradeStat(const HoplinGameDataAsset& tables, const SaveGameData& save, Kind kind) {
    // The cast drops the fraction, so 2.9 counts as 2.
    return static_cast<int>(UpgradeStat(tables, save, kind, 0.0f, 0.0f));
}

}  // namespace

bool LoadBaseLayer(const HoplinGameDataAsset& tables, int playerLevel, StatLayer& base) {
    const PlayerStatData* row =
        tables.PlayerStatDictionary.Find(static_cast<HoplinGameDataAsset::LevelType>(playerLevel));
    // Returns before the first write, so a level without a row leaves the caller's layer as it
    // was.
    if (!row)
        return false;
    base.Health = row->Health;
    // Written explicitly so that a reused layer keeps no older value; regeneration comes from the
    // upgrades.
    base.HealthRegen = 0.0f;
    base.MoveSpeed = row->MoveSpeed;
    base.SlotCapacity = row->SlotCapacity;
    base.ZapStrength = row->ZapStrength;
    base.ZapRadius = row->ZapRadius;
    base.SideZapper = row->SideZapper;
    base.PullStrength = row->PullStrength;
    base.RepairStrength = row->RepairStrength;
    base.PrimaryBeamMultiplier = row->PrimaryBeamMultiplier;
    base.SideZapStrength = row->SideBeamMultiplier;
    base.SleepBeamMultiplier = row->SleepBeamMultiplier;
    return true;
}

StatLayer UpgradeLayer(const HoplinGameDataAsset& tables, const SaveGameData& save) {
    StatLayer layer;
    // An offset of 1 makes the stat a bonus on a neutral 1: a row of 0.2 gives 1.2, and no row
    // gives 1.0, the same as a stat of 0. Kinds that start from nothing use 0 for both arguments.
    layer.Health = UpgradeStat(tables, save, Kind::Health, 1.0f, 1.0f);
    layer.HealthRegen = UpgradeStat(tables, save, Kind::HealthRegen, 0.0f, 0.0f);
    layer.MoveSpeed = UpgradeStat(tables, save, Kind::MoveSpeed, 1.0f, 1.0f);
    layer.SlotCapacity = WholeUpgradeStat(tables, save, Kind::SlotCapacity);
    layer.ZapStrength = UpgradeStat(tables, save, Kind::ZapPower, 1.0f, 1.0f);
    layer.ZapRadius = UpgradeStat(tables, save, Kind::ZapRadius, 1.0f, 1.0f);
    layer.SideZapper = WholeUpgradeStat(tables, save, Kind::SideZapper);
    layer.SideZapStrength = UpgradeStat(tables, save, Kind::SideZapPower, 0.0f, 0.0f);
    layer.PullStrength = UpgradeStat(tables, save, Kind::PullPower, 1.0f, 1.0f);
    layer.RepairStrength = UpgradeStat(tables, save, Kind::RepairPower, 1.0f, 1.0f);
    // No upgrade kind feeds these two, so their sums equal the base values.
    layer.PrimaryBeamMultiplier = 0.0f;
    layer.SleepBeamMultiplier = 0.0f;
    return layer;
}

// A kind without a row keeps the value that LabStatLayer starts with.
LabStatLayer LabLayer(const HoplinGameDataAsset& tables, const SaveGameData& save) {
    LabStatLayer layer;
    if (const PrototypeLabUpgradeData* row =
            RowAtSavedLevel(tables.PrototypeLabUpgradeDictionary, LabKind::MoveSpeed, save))
        layer.MoveSpeed = row->Stat;
    if (const PrototypeLabUpgradeData* row =
            RowAtSavedLevel(tables.PrototypeLabUpgradeDictionary, LabKind::SlotCapacity, save))
        layer.SlotCapacity = static_cast<int>(row->Stat);
    return layer;
}

}  // namespace PlayerStatTables
