#pragma once

#include <cstdint>

#include "foundation/data/HoplinGameDataAsset.h"

// The prototype lab's running upgrade. A new record is idle: completed and collected.
struct PrototypeLabUpgradeSaveData {
    HoplinGameDataAsset::PrototypeLabUpgradeType UpgradeType =
        HoplinGameDataAsset::PrototypeLabUpgradeType::MoveSpeed;
    HoplinGameDataAsset::LevelType TargetLevel = HoplinGameDataAsset::LevelType::Level0;
    // UTC Unix seconds.
    std::int64_t CompleteTime = 0;
    bool IsCompleted = true;
    bool IsCollected = true;

    template <class V>
    void Fields(V& v) {
        v("UpgradeType", UpgradeType);
        v("TargetLevel", TargetLevel);
        v("CompleteTime", CompleteTime);
        v("IsCompleted", IsCompleted);
        v("IsCollected", IsCollected);
    }
};
