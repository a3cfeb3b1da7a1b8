#pragma once

#include "foundation/data/HoplinGameDataAsset.h"

// The saved level of one upgrade. The player, farm and prototype-lab families differ only in
// the kind of upgrade.
template <class UpgradeKind>
struct UpgradeLevelSaveData {
    using Kind = UpgradeKind;

    UpgradeKind UpgradeType = UpgradeKind{};
    HoplinGameDataAsset::LevelType LevelType = HoplinGameDataAsset::LevelType::Level0;

    template <class V>
    void Fields(V& v) {
        v("UpgradeType", UpgradeType);
        v("LevelType", LevelType);
    }
};

using PlayerUpgradeSaveData = UpgradeLevelSaveData<HoplinGameDataAsset::PlayerUpgradeType>;
using PlayerFarmUpgradeSaveData = UpgradeLevelSaveData<HoplinGameDataAsset::FarmUpgradeType>;
using PlayerPrototypeLabUpgradeSaveData = UpgradeLevelSaveData<HoplinGameDataAsset::PrototypeLabUpgradeType>;
