#pragma once

#include <vector>

#include "economy/InAppPurchaseAsset.h"

// The shop items the player owns.
struct PurchaseItemData {
    std::vector<InAppPurchaseAsset::ShopItemType> PurchasedItems;

    template <class V>
    void Fields(V& v) {
        v("PurchasedItems", PurchasedItems);
    }
};
