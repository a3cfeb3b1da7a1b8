#pragma once

#include <vector>

#include "economy/data/InAppPurchaseTypes.h"

// The shop items the player owns.
struct PurchaseItemData {
    std::vector<InAppPurchaseTypes::ShopItemType> PurchasedItems;

    template <class V>
    void Fields(V& v) {
        v("PurchasedItems", PurchasedItems);
    }
};
