#pragma once

#include "foundation/data/HoplinGameDataAsset.h"

// The upgrade tables by their own names: kind, then level, in the order the rows were added.
using PlayerUpgradeTable = HoplinGameDataAsset::PlayerUpgradeTable;
using FarmUpgradeTable = HoplinGameDataAsset::FarmUpgradeTable;
using PrototypeLabUpgradeTable = HoplinGameDataAsset::PrototypeLabUpgradeTable;
