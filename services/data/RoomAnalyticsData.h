#pragma once

#include <vector>

#include "economy/data/Currency.h"
#include "economy/data/InAppPurchaseTypes.h"
#include "foundation/data/RewardedAdData.h"
#include "services/data/PlayerSnapshotData.h"
#include "world/data/RoomTypes.h"

// What analytics remembers of one room: the player on entering and leaving, time spent, and what
// was bought, watched and collected there.
struct RoomAnalyticsData {
    RoomTypes::RoomType Room = RoomTypes::RoomType::Room0;
    PlayerSnapshotData StartSnapShot;
    PlayerSnapshotData EndSnapShot;
    float RoomPlayTime = 0.0f;
    std::vector<InAppPurchaseTypes::ShopItemType> PurchasedItemData;
    std::vector<RewardedAdData> WatchedAdData;
    std::vector<Currency> CollectedCurrency;

    template <class V>
    void Fields(V& v) {
        v("Room", Room);
        v("StartSnapShot", StartSnapShot);
        v("EndSnapShot", EndSnapShot);
        v("RoomPlayTime", RoomPlayTime);
        v("PurchasedItemData", PurchasedItemData);
        v("WatchedAdData", WatchedAdData);
        v("CollectedCurrency", CollectedCurrency);
    }
};
