#pragma once

#include <functional>

#include "foundation/data/HoplinGameDataKeys.h"

// What the prototype lab's upgrades are worth now: the lab table's stat at the saved level of
// each kind (0 without a row, a table or a save). The character reads its two kinds through its
// stats; the robots read theirs here, and hear when the lab's levels are loaded again (a
// finished lab upgrade was collected), so they recompute their own stats.
namespace PrototypeLabStats {

using LabUpgradeType = HoplinGameDataKeys::PrototypeLabUpgradeType;

float CurrentValue(LabUpgradeType kind);
int CurrentLevel(LabUpgradeType kind);

// `owner` identifies the listener for its removal; a listener is called after every reload of
// the lab's levels until it is removed.
void AddReloadListener(const void* owner, std::function<void()> listener);
void RemoveReloadListener(const void* owner);
// Called by the character's stats after they read the lab layer again.
void NotifyReloaded();

}  // namespace PrototypeLabStats
