#pragma once

#include "economy/Shop/data/InAppPurchaseData.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"

// Buys shop items with in-game currencies and grants what they hold: currencies, progress-scaled
// currencies, loot-box draws, buffs, nested shop items and equipment. Every grant locks the shop
// panel's input and releases it after a fixed delay. Items priced in real money stay listed but
// are never bought here; nothing talks to a store.
class IAPController : public engine::Singleton<IAPController>, public InAppPurchaseTypes {
    HOPLIN_COMPONENT(IAPController)
public:
    template <class V>
    void Fields(V& /*v*/) {}

    void Awake() override;

    static constexpr float kUnlockAfterGrantSeconds = 1.5f;

    void OnPurchase(ShopItemType item);
    void OnPurchaseSuccess(ShopItemType item, bool isPurchased);
    void OnPurchaseFailed(ShopItemType item);
    void grantItem(const InAppPurchaseReceiveItem& receive);
    float GetDynamicCurrency(CurrencyTypes::CurrencyType currency, float multiplier) const;
    // True when a piece was drawn and granted.
    bool DrawItem(LootBoxTypes::LootBoxType box);
    // Waits, then refreshes the shop's lists and releases its input lock.
    static engine::Routine UnlockShop(float delay);

    // The price a purchase takes now: a loot box the player lacks the keys for is bought at its
    // key item's price.
    static std::vector<Currency> PriceToPay(const InAppPurchaseData& entry);

private:
    // A box with nothing left to draw is not sold: the purchase takes nothing.
    static bool SellsNothing(const InAppPurchaseData& entry);
};
