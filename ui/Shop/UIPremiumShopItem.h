#pragma once

#include <string>
#include <vector>

#include "economy/Shop/data/InAppPurchaseData.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectReference.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"

class UIPremiumShop;

// One entry of the shop panel, placed in the scene for one shop item. Every refresh rebuilds it
// from the catalogue and the save: whether it is listed, its price, what it grants and, for a
// loot box, its keys, claim and free-claim state. A tap asks for confirmation and buys it.
class UIPremiumShopItem : public engine::Component, public InAppPurchaseTypes {
    HOPLIN_COMPONENT(UIPremiumShopItem)
public:
    // The texts and picture of one receive entry.
    struct ReceiveItemUIGameComponents {
        engine::Ref<engine::ui::Text> ItemNameText;
        engine::Ref<engine::ui::Text> ItemDescText;
        engine::Ref<engine::ui::Text> ItemReceiveText;
        engine::Ref<engine::ui::Image> ItemImage;

        template <class V>
        void Fields(V& v) {
            v("ItemNameText", ItemNameText);
            v("ItemDescText", ItemDescText);
            v("ItemReceiveText", ItemReceiveText);
            v("ItemImage", ItemImage);
        }
    };

    template <class V>
    void Fields(V& v) {
        v("_shopItemType", _shopItemType);
        v("_itemButton", _itemButton);
        v("_itemSpendText", _itemSpendText);
        v("_itemNameText", _itemNameText);
        v("_itemDescText", _itemDescText);
        v("_itemImage", _itemImage);
        v("_itemUIGameComponents", _itemUIGameComponents);
        v("_lootBoxClaimButton", _lootBoxClaimButton);
        v("_lootBoxAdButton", _lootBoxAdButton);
        v("_lootBoxTimerText", _lootBoxTimerText);
        v("_claimableNumberText", _claimableNumberText);
        v("_lootClaimIAPButton", _lootClaimIAPButton);
        v("_lootAdditionalSpendText", _lootAdditionalSpendText);
    }

    void Update() override;

    ShopItemType GetShopItemType() const { return _shopItemType; }
    ShopItemHeaderType HeaderType() const { return _shopItemHeader; }
    bool IsActive() const { return _isActive; }
    bool IsRealMoneyProduct() const { return _isRealMoneyProduct; }
    float FreeClaimCountDown() const { return _lootBoxCountDownTimer; }
    engine::ui::RectTransform* ItemRectTransform() const;

    UIPremiumShopItem* LoadItem();
    void OnClickPurchase(bool watchAd);
    void PurchaseSuccess();

private:
    struct Shown {
        std::string name, desc, receive, sprite;
        bool listed = true;
    };
    void Bind(engine::ui::Button* button, std::function<void()> action);
    void LoadLootBox(const InAppPurchaseData& entry, std::string& priceText);
    Shown ContentsOf(const InAppPurchaseReceiveItem& receive) const;
    void ShowContents(const InAppPurchaseData& entry);
    bool VisibleByRules(const InAppPurchaseData& entry) const;
    void ConfirmPurchase(const InAppPurchaseData& entry);
    void ClaimAfterAd(const InAppPurchaseData& entry);
    // Hands the opening panel a way to buy this box again from it.
    void OfferToDrawAgain(bool watchAd);
    bool CanDrawAgain(bool watchAd) const;

    ShopItemType _shopItemType = ShopItemType::None;
    ShopItemHeaderType _shopItemHeader = ShopItemHeaderType::None;
    bool _isActive = false;
    engine::Ref<engine::ui::Button> _itemButton;
    engine::Ref<engine::ui::Text> _itemSpendText;
    engine::Ref<engine::ui::Text> _itemNameText;
    engine::Ref<engine::ui::Text> _itemDescText;
    engine::Ref<engine::ui::Image> _itemImage;
    std::vector<ReceiveItemUIGameComponents> _itemUIGameComponents;
    // A loot box's paid purchase; its entry button then claims the free box while one is due.
    engine::Ref<engine::ui::Button> _lootBoxClaimButton;
    engine::Ref<engine::ui::Button> _lootBoxAdButton;
    engine::Ref<engine::ui::Text> _lootBoxTimerText;
    engine::Ref<engine::ui::Text> _claimableNumberText;
    engine::Ref<engine::ui::Button> _lootClaimIAPButton;
    engine::Ref<engine::ui::Text> _lootAdditionalSpendText;
    float _lootBoxCountDownTimer = 0.0f;
    bool _isRealMoneyProduct = false;
};
