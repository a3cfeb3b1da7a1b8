#pragma once

#include <string>

#include "foundation/data/HoplinGameDataKeys.h"

// Where the stats screen reads a value and its sources: the character's current value, the
// upgrade tables at the saved levels, the acorn farm's table.
namespace StatSources {

using PlayerUpgradeType = HoplinGameDataKeys::PlayerUpgradeType;
using FarmUpgradeType = HoplinGameDataKeys::FarmUpgradeType;
using PrototypeLabUpgradeType = HoplinGameDataKeys::PrototypeLabUpgradeType;

// The character's value of the stat, as its row shows it ("0.##", side power in percent).
std::string PlayerStatText(PlayerUpgradeType kind);
// The upgrade table's stat at the saved level; 0 without a row.
float UpgradeStat(PlayerUpgradeType kind);
float LabStat(PrototypeLabUpgradeType kind);
float FarmStat(FarmUpgradeType kind);

}  // namespace StatSources
