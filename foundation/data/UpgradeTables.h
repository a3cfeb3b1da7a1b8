#pragma once

#include "foundation/containers/OrderedDictionary.h"
#include "foundation/data/HoplinGameDataAsset.h"
#include "foundation/data/UpgradeLevelRows.h"

// Upgrade tables: kind of upgrade, then level, in the order the rows were added (ascending levels,
// so the last level of a kind is its highest).
template <class Kind, class Row>
using UpgradeTable = OrderedDictionary<Kind, OrderedDictionary<HoplinGameDataAsset::LevelType, Row>>;

using PlayerUpgradeTable = UpgradeTable<HoplinGameDataAsset::PlayerUpgradeType, PlayerUpgradeData>;
using FarmUpgradeTable = UpgradeTable<HoplinGameDataAsset::FarmUpgradeType, FarmUpgradeData>;
using PrototypeLabUpgradeTable =
    UpgradeTable<HoplinGameDataAsset::PrototypeLabUpgradeType, PrototypeLabUpgradeData>;
