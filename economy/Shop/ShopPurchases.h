#pragma once

#include "economy/data/InAppPurchaseTypes.h"
#include "economy/data/PurchaseItemData.h"

// The saved list of bought shop items: a purchase adds to it, the developer's shop reset empties
// it; every change goes through here. Nothing here saves.
namespace ShopPurchases {

void Record(PurchaseItemData& purchases, InAppPurchaseTypes::ShopItemType item);
void ForgetAll(PurchaseItemData& purchases);

}  // namespace ShopPurchases
