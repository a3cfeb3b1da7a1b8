#pragma once

#include <vector>

#include "economy/Upgrades/UIPlayerUpgradeItem.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectReference.h"
#include "foundation/data/HoplinGameDataKeys.h"
#include "ui/UIPanel.h"

// The player upgrade panel: one row per upgrade kind, shown while the upgrade is unlocked, each
// selling its next level for banked currency. It also decides the HUD button's badge: shown
// while some unlocked upgrade below its highest level is affordable. A panel of the panel stack,
// opened by its opener and closed by the back action.
class UIPlayerUpgrade : public UIPanel {
    HOPLIN_COMPONENT(UIPlayerUpgrade)
public:
    using PlayerUpgradeType = HoplinGameDataKeys::PlayerUpgradeType;
    using LevelType = HoplinGameDataKeys::LevelType;

    template <class V>
    void Fields(V& v) {
        UIPanel::Fields(v);
        v("_itemContainer", _itemContainer);
    }

    void Awake() override;
    void Start() override;

    UITypes::UIType PanelType() const override { return UITypes::UIType::PlayerUpgrades; }
    void UpdateUI() override;
    void CheckNotifyShow() override;
    bool CanUpgrade() const;

    static LevelType GetLastKey(PlayerUpgradeType kind);

    const std::vector<engine::Ref<UIPlayerUpgradeItem>>& ItemList() const { return _itemList; }

protected:
    void OnDisplayed() override { UpdateUI(); }
    // The purchases changed the balances: the cloud copy follows once the panel closes.
    void OnHidden() override;

private:
    void CollectRows(const engine::GameObject& root);

    engine::Ref<engine::GameObject> _itemContainer;
    std::vector<engine::Ref<UIPlayerUpgradeItem>> _itemList;
};
