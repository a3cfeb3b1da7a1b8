#pragma once

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/ui/Text.h"
#include "foundation/data/HoplinGameDataKeys.h"
#include "ui/Stats/UIStatBreakdownItem.h"
#include "ui/UIPanel.h"

// The breakdown of one stat: its total and, in four blocks, the sources it is made of (the base
// value, the player upgrade, the farm, the prototype lab, a shop item, the disco party). Opens
// only over the stats screen.
class UIStatDisplay : public UIPanel {
    HOPLIN_COMPONENT(UIStatDisplay)
public:
    using PlayerUpgradeType = HoplinGameDataKeys::PlayerUpgradeType;
    using FarmUpgradeType = HoplinGameDataKeys::FarmUpgradeType;

    template <class V>
    void Fields(V& v) {
        UIPanel::Fields(v);
        v("_titleText", _titleText);
        v("_totalValueText", _totalValueText);
        v("_additiveItemType", _additiveItemType);
        v("_multiplicativeItemType", _multiplicativeItemType);
        v("_additivePercentageItemType", _additivePercentageItemType);
        v("_multiplicativePercentageItemType", _multiplicativePercentageItemType);
    }

    UITypes::UIType PanelType() const override { return UITypes::UIType::StatDisplay; }
    void Display(bool displayUIBackground, PlayerUpgradeType kind);
    void Display(bool displayUIBackground, FarmUpgradeType kind);
    using UIPanel::Display;

    const engine::ui::Text* TotalText() const { return _totalValueText.Get(); }

private:
    void HideBlocks();

    engine::Ref<engine::ui::Text> _titleText;
    engine::Ref<engine::ui::Text> _totalValueText;
    engine::Ref<UIStatBreakdownItem> _additiveItemType;
    engine::Ref<UIStatBreakdownItem> _multiplicativeItemType;
    engine::Ref<UIStatBreakdownItem> _additivePercentageItemType;
    engine::Ref<UIStatBreakdownItem> _multiplicativePercentageItemType;
};
