/*
 * Keeps the player's level, upgrades and purchases at one time as a plain value, and hands each
 * member with its text key to a visitor.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "economy/Upgrades/data/UpgradeLevelSaveData.h"
#include "economy/data/InAppPurchaseTypes.h"

// The player's progress at one moment, kept in the per-room analytics records.
struct PlayerSnapshotData {
    // UTC Unix seconds.
    std::int64_t SnapshotUnixTime = 0;
    int PlayerLevel = 0;
    std::vector<PlayerUpgradeSaveData> PlayerUpgrade;
    std::vector<PlayerFarmUpgradeSaveData> PlayerFarmUpgrade;
    std::vector<PlayerPrototypeLabUpgradeSaveData> PlayerPrototypeLabUpgrade;
    std::vector<InAppPurchaseTypes::ShopItemType> PlayerPurchasedItem;

    // A new member must be added here as well, or visitors pass over it; the keys repeat the
    // member names.
    template <class V>
    void Fields(V& v) {
        v("SnapshotUnixTime", SnapshotUnixTime);
        v("PlayerLevel", PlayerLevel);
        v("PlayerUpgrade", PlayerUpgrade);
        v("PlayerFarmUpgrade", PlayerFarmUpgrade);
        v("PlayerPrototypeLabUpgrade", PlayerPrototypeLabUpgrade);
        v("PlayerPurchasedItem", PlayerPurchasedItem);
    }
};
