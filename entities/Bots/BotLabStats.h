#pragma once

#include "foundation/data/HoplinGameDataKeys.h"

// The bots' stats come from the prototype lab's rows at the player's saved level of each kind.
// This is the one place that reads those rows for the bots.
namespace BotLabStats {

// The row's stat at the saved level, or `missing` without an asset, a save or a row.
float Stat(HoplinGameDataKeys::PrototypeLabUpgradeType kind, float missing);

}  // namespace BotLabStats
