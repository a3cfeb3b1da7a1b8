/*
 * Refreshes the entries of one shop section, counts those that end up visible, and keeps a
 * separate list of withdrawn ones. An entry is visible when its item is active and it is not
 * withdrawn. The caller uses the returned count to hide a section that has nothing to show.
 */
#include "ui/Shop/ShopItemGroupView.h"

#include <algorithm>

#include "economy/Shop/InAppPurchaseAsset.h"
#include "economy/Shop/ShopTables.h"
#include "ui/UIPanelText.h"

HOPLIN_REGISTER_COMPONENT(ShopItemGroupView);

bool ShopItemGroupView::IsDisabled(const UIPremiumShopItem& entry) const {
    // Compares addresses, so two entries selling the same item are withdrawn independently.
    return std::any_of(
        _disabledItems.begin(), _disabledItems.end(),
        [&entry](const engine::Ref<UIPremiumShopItem>& disabled) { return disabled.Get() == &entry; });
}

int ShopItemGroupView::UpdateItemGroup() {
    int listed = 0;
    for (const engine::Ref<UIPremiumShopItem>& ref : _shopItems) {
        UIPremiumShopItem* entry = ref.Get();
        if (!entry || IsDisabled(*entry))
            continue;
        const bool active = entry->LoadItem()->IsActive();
        // Withdrawal is tested again because loading an item may lead to DisableItem() on this
        // very entry; without the second test it would be shown and counted.
        entry->gameObject().SetActive(active && !IsDisabled(*entry));
        listed += active && !IsDisabled(*entry) ? 1 : 0;
    }
    if (listed > 0) {
        if (const InAppPurchaseAsset* catalogue = ShopTables::Catalogue())
            UIPanelText::Write(_groupHeader.Get(), catalogue->TitleTextOf(_groupType));
    }
    return listed;
}

UIPremiumShopItem* ShopItemGroupView::FirstOf(ShopItemType item) const {
    for (const engine::Ref<UIPremiumShopItem>& ref : _shopItems) {
        if (UIPremiumShopItem* entry = ref.Get(); entry && entry->GetShopItemType() == item)
            return entry;
    }
    return nullptr;
}

bool ShopItemGroupView::DisableItem(ShopItemType item) {
    UIPremiumShopItem* entry = FirstOf(item);
    if (!entry)
        return false;
    // Hides the entry even when it was withdrawn before; only a new withdrawal returns true, which
    // keeps the shop from refreshing for nothing.
    entry->gameObject().SetActive(false);
    if (IsDisabled(*entry))
        return false;
    _disabledItems.emplace_back(entry);
    return true;
}

bool ShopItemGroupView::EnableItem(ShopItemType item) {
    const auto found = std::find_if(_disabledItems.begin(), _disabledItems.end(),
                                    [item](const engine::Ref<UIPremiumShopItem>& disabled) {
                                        return disabled.Get() && disabled->GetShopItemType() == item;
                                    });
    if (found == _disabledItems.end())
        return false;
    // The pointer is taken before the erase, which invalidates the iterator.
    UIPremiumShopItem* entry = found->Get();
    _disabledItems.erase(found);
    entry->gameObject().SetActive(true);
    return true;
}
