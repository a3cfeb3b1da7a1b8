#pragma once

#include <vector>

#include "economy/data/InAppPurchaseTypes.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/ui/Text.h"
#include "ui/Shop/UIPremiumShopItem.h"

// One group of the shop panel (one section heading): refreshes its entries and shows only the
// listed ones. Entries withdrawn by the shop stay hidden until they are enabled again.
class ShopItemGroupView : public engine::Component, public InAppPurchaseTypes {
    HOPLIN_COMPONENT(ShopItemGroupView)
public:
    template <class V>
    void Fields(V& v) {
        v("_groupType", _groupType);
        v("_groupHeader", _groupHeader);
        v("_shopItems", _shopItems);
    }

    ShopItemHeaderType GroupType() const { return _groupType; }
    const std::vector<engine::Ref<UIPremiumShopItem>>& ShopItems() const { return _shopItems; }

    // The number of listed entries.
    int UpdateItemGroup();
    // True when the call changed what the group withdraws.
    bool DisableItem(ShopItemType item);
    bool EnableItem(ShopItemType item);
    bool IsDisabled(const UIPremiumShopItem& entry) const;

private:
    UIPremiumShopItem* FirstOf(ShopItemType item) const;

    ShopItemHeaderType _groupType = ShopItemHeaderType::None;
    engine::Ref<engine::ui::Text> _groupHeader;
    std::vector<engine::Ref<UIPremiumShopItem>> _shopItems;
    std::vector<engine::Ref<UIPremiumShopItem>> _disabledItems;
};
