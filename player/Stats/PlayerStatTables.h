#pragma once

#include "player/Stats/StatLayer.h"

class HoplinGameDataAsset;
struct SaveGameData;

// The three table layers of the character's numbers, read from the game data at the saved
// levels. Missing rows never fail: a missing base row keeps the old base layer, a missing
// upgrade or lab row gives that stat's default.
namespace PlayerStatTables {

// False, with `base` untouched, when the stat table has no row for the level.
bool LoadBaseLayer(const HoplinGameDataAsset& tables, int playerLevel, StatLayer& base);
StatLayer UpgradeLayer(const HoplinGameDataAsset& tables, const SaveGameData& save);
LabStatLayer LabLayer(const HoplinGameDataAsset& tables, const SaveGameData& save);

}  // namespace PlayerStatTables
