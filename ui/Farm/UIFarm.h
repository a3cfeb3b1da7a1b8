#pragma once

#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectReference.h"
#include "foundation/data/HoplinGameDataKeys.h"
#include "ui/Farm/UIFarmUpgradeItem.h"
#include "ui/UIPanel.h"

// The farm panel: one row per farm upgrade (the acorns grown per hour and the farm's capacity),
// each selling its next level. It also keeps the badge on the HUD's farm button: shown while an
// unlocked farm upgrade below its highest level is affordable.
class UIFarm : public UIPanel {
    HOPLIN_COMPONENT(UIFarm)
public:
    using FarmUpgradeType = HoplinGameDataKeys::FarmUpgradeType;
    using LevelType = HoplinGameDataKeys::LevelType;

    template <class V>
    void Fields(V& v) {
        UIPanel::Fields(v);
        v("_itemContainer", _itemContainer);
        v("_notifyBadge", _notifyBadge);
    }

    void Awake() override;
    void Start() override;

    UITypes::UIType PanelType() const override { return UITypes::UIType::Farm; }
    void UpdateUI() override;
    void CheckNotifyShow() override;
    bool CanUpgrade() const;

    static LevelType GetLastKey(FarmUpgradeType kind);
    const std::vector<engine::Ref<UIFarmUpgradeItem>>& ItemList() const { return _itemList; }
    bool BadgeShown() const;

protected:
    void OnDisplayed() override { UpdateUI(); }

private:
    void CollectRows(const engine::GameObject& root);

    engine::Ref<engine::GameObject> _itemContainer;
    engine::Ref<engine::GameObject> _notifyBadge;
    std::vector<engine::Ref<UIFarmUpgradeItem>> _itemList;
    LevelType _incomePerMinuteMaxLevel = LevelType::Level0;
    LevelType _maximumCapacityMaxLevel = LevelType::Level0;
};
