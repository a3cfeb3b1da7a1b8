#pragma once

#include <map>
#include <vector>

#include "economy/Shop/data/InAppPurchaseData.h"
#include "foundation/data/RemoteJsonRowRecords.h"

// The shop catalogue, reached through the asset registry. The editor part (pictures, group
// headings, visibility rules) comes from the built-in content; the remote shop table adds and
// overwrites entries, and the remote dynamic table replaces the progress multipliers.
class InAppPurchaseAsset : public InAppPurchaseTypes {
public:
    std::map<ShopItemType, InAppPurchaseData> InAppPurchaseDictionary;
    std::vector<ShopDynamicCurrencyData> ShopDynamicCurrencyList;
    std::map<ShopItemHeaderType, int> TitleLanguageID;

    template <class V>
    void Fields(V& v) {
        v("InAppPurchaseDictionary", InAppPurchaseDictionary);
        v("ShopDynamicCurrencyList", ShopDynamicCurrencyList);
        v("TitleLanguageID", TitleLanguageID);
    }

    void UpdateData(const std::vector<ShopDataConverter>& shopRows,
                    const std::vector<ShopDynamicDataConverter>& dynamicRows);

    const InAppPurchaseData* Find(ShopItemType item) const;
    // Priced in real money; false for an item missing from the catalogue.
    bool IsRealMoneyProduct(ShopItemType item) const;
    // The heading text id of a group; 0 without one.
    int TitleTextOf(ShopItemHeaderType group) const;

private:
    void UpdateRow(const ShopDataConverter& row);
};
