/*
 * Appends bought items in order, repeats included, or resets the whole record to its defaults.
 */
#include "economy/Shop/ShopPurchases.h"

namespace ShopPurchases {

void Record(PurchaseItemData& purchases, InAppPurchaseTypes::ShopItemType item) {
    purchases.PurchasedItems.push_back(item);
}

void ForgetAll(PurchaseItemData& purchases) {
    purchases = PurchaseItemData{};
}

}  // namespace ShopPurchases
