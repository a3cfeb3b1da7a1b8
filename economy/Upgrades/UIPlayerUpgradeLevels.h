#pragma once

#include "economy/Upgrades/data/UpgradeLevelRows.h"
#include "foundation/data/HoplinGameDataKeys.h"

// What the upgrade panel reads of the player's upgrades: the saved level, the highest level the
// tables hold and whether the upgrade is unlocked. One place, so that the panel, its rows and its
// badge agree.
namespace PlayerUpgradeLevels {

using PlayerUpgradeType = HoplinGameDataKeys::PlayerUpgradeType;
using LevelType = HoplinGameDataKeys::LevelType;

// Level0 while no save is loaded.
LevelType Saved(PlayerUpgradeType kind);
// Level0 for a kind without rows.
LevelType Max(PlayerUpgradeType kind);
// The table's row of that level; null when the tables have none. Look it up where it is used: a
// remote reload replaces the tables.
const PlayerUpgradeData* Row(PlayerUpgradeType kind, LevelType level);
// The row of the level after `level`, the one a purchase buys; null at the highest level.
const PlayerUpgradeData* NextRow(PlayerUpgradeType kind, LevelType level);
// Every entry of the upgrade's condition list holds; an empty or missing list does not.
bool ConditionMet(PlayerUpgradeType kind);

}  // namespace PlayerUpgradeLevels
