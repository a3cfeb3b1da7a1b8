#pragma once

#include "economy/Upgrades/data/UpgradeLevelRows.h"
#include "foundation/data/HoplinGameDataKeys.h"

// What the farm and lab panels, their rows, their badges and the machines read of an upgrade:
// the saved level, the highest level the tables hold, a level's row and whether the upgrade is
// unlocked. One place, so that a panel, its rows and its badge agree. Rows are looked up where
// they are used: a remote reload replaces the tables.
namespace UpgradeLevelLookup {

using FarmUpgradeType = HoplinGameDataKeys::FarmUpgradeType;
using LabUpgradeType = HoplinGameDataKeys::PrototypeLabUpgradeType;
using LevelType = HoplinGameDataKeys::LevelType;

// Level0 while no save is loaded.
LevelType Saved(FarmUpgradeType kind);
LevelType Saved(LabUpgradeType kind);
// Level0 for a kind without rows.
LevelType Max(FarmUpgradeType kind);
LevelType Max(LabUpgradeType kind);
// The row of that level; null when the tables have none.
const FarmUpgradeData* Row(FarmUpgradeType kind, LevelType level);
const PrototypeLabUpgradeData* Row(LabUpgradeType kind, LevelType level);
// The row a purchase from `level` buys; null at the highest level.
const FarmUpgradeData* NextRow(FarmUpgradeType kind, LevelType level);
const PrototypeLabUpgradeData* NextRow(LabUpgradeType kind, LevelType level);
// Every entry of the upgrade's condition list holds; an empty or missing list does not.
bool ConditionMet(FarmUpgradeType kind);
bool ConditionMet(LabUpgradeType kind);

LevelType Next(LevelType level);

}  // namespace UpgradeLevelLookup
