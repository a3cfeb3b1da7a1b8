#pragma once

#include <string>
#include <vector>

#include "economy/data/InAppPurchaseTypes.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectReference.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "ui/Shop/ShopItemGroupView.h"
#include "ui/UIPanel.h"

// The shop panel: the catalogue on two tabs, each a scrolling column of groups. A grant locks
// its input (no closing, no tab switch) until the shop's unlock timer releases it. Other screens
// open it scrolled to an item, always through the panel stack's opener.
class UIPremiumShop : public UIPanel, public InAppPurchaseTypes {
    HOPLIN_COMPONENT(UIPremiumShop)
public:
    template <class V>
    void Fields(V& v) {
        UIPanel::Fields(v);
        v("_disableShop", _disableShop);
        v("_selectedSprite", _selectedSprite);
        v("_normalSprite", _normalSprite);
        v("_premiumShopButton", _premiumShopButton);
        v("_diamondShopButton", _diamondShopButton);
        v("_diamondShopItems", _diamondShopItems);
        v("_premiumShopItems", _premiumShopItems);
        v("_diamondShopRoot", _diamondShopRoot);
        v("_premiumShopRoot", _premiumShopRoot);
        v("_diamondItemContainer", _diamondItemContainer);
        v("_premiumItemContainer", _premiumItemContainer);
        v("_lockImage", _lockImage);
    }

    UITypes::UIType PanelType() const override { return UITypes::UIType::PremiumShop; }
    void Start() override;
    void Display(bool displayUIBackground) override;
    void Hide(bool hideUIBackground) override;

    // The shop panel of the panel stack; null when the scene has none.
    static UIPremiumShop* Find();

    bool DisableShop() const { return _disableShop; }
    bool IsLocked() const { return _isLock; }
    bool ShowsDiamondTab() const { return _showsDiamondTab; }
    void LockShopInput(bool lockShop);
    void ShowDiamondShop();
    void ShowPremiumShop();
    void UpdateShopItem();
    void DisableItem(ShopItemType item);
    void EnableItem(ShopItemType item);
    // Opens the shop (through the panel stack) at the item; false when it is not listed.
    bool ScrollToShopItem(ShopItemType item);
    void ScrollToSpeedyBootsSection();
    void ScrollToTerminatorSection();

    // The listed entry of an item on either tab; null when it is not listed.
    UIPremiumShopItem* ListedEntry(ShopItemType item) const;

private:
    using Groups = std::vector<engine::Ref<ShopItemGroupView>>;
    void ShowTab(bool diamond);
    void RefreshTab(const Groups& groups);
    void RebuildLayout();
    bool ScrollTo(const Groups& groups, engine::ui::RectTransform* container, bool diamond,
                  ShopItemType item);
    bool OpenThroughStack();

    bool _disableShop = false;
    std::string _selectedSprite;
    std::string _normalSprite;
    engine::Ref<engine::ui::Button> _premiumShopButton;
    engine::Ref<engine::ui::Button> _diamondShopButton;
    Groups _diamondShopItems;
    Groups _premiumShopItems;
    engine::Ref<engine::GameObject> _diamondShopRoot;
    engine::Ref<engine::GameObject> _premiumShopRoot;
    engine::Ref<engine::ui::RectTransform> _diamondItemContainer;
    engine::Ref<engine::ui::RectTransform> _premiumItemContainer;
    engine::Ref<engine::GameObject> _lockImage;
    bool _isLock = false;
    bool _showsDiamondTab = true;
    // A withdrawal during a refresh asks for one more refresh once it ends.
    bool refreshing_ = false;
    bool refreshAgain_ = false;
};
