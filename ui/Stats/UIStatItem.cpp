/*
 * Fills a stat row and ties its tap to the detail panel. A row can be set up from its own fields
 * in Start or by a direct call to InitializeUpgrade; both end in the same state. Afterwards
 * SetStatValueText alone brings the number up to date.
 */
#include "ui/Stats/UIStatItem.h"

#include "devtools/logging/RequireInstance.h"
#include "economy/Upgrades/data/UpgradeItemAsset.h"
#include "foundation/assets/AssetController.h"
#include "foundation/extensions/FormatStringExtension.h"
#include "ui/Stats/StatSources.h"
#include "ui/UIController.h"
#include "ui/UIPanelText.h"

HOPLIN_REGISTER_COMPONENT(UIStatItem);

void UIStatItem::Start() {
    // A row of type None is left untouched, which leaves room for code to initialize it later.
    if (_statType == StatType::PlayerStat)
        InitializeUpgrade(_playerUpgradeStatType);
    else if (_statType == StatType::FarmStat)
        InitializeUpgrade(_farmUpgradeStatType);
}

void UIStatItem::InitializeUpgrade(PlayerUpgradeType kind) {
    // The type and kind are stored first because SetStatValueText below reads them through
    // ValueText. They stay set even when the upgrade has no row.
    _statType = StatType::PlayerStat;
    _playerUpgradeStatType = kind;
    const AssetController* assets = AssetController::Instance();
    const auto* row = assets ? assets->UpgradeItemAsset.GetUpgradeItemData(kind) : nullptr;
    if (!row)
        return;
    SetHeaderText(UIPanelText::TextOf(row->TitleStringID));
    SetStatValueText();
    // The listener keeps its own copy of kind and no pointer to this row. Showing another stat
    // therefore takes a new InitializeUpgrade call, not just a changed field.
    UIPanelText::ReplaceClickListener(_button.Get(), [kind] {
        if (UIController* panels = RequireInstance<UIController>("the stat's detail panel"))
            panels->DisplayUIStatDisplay(kind);
    });
}

void UIStatItem::InitializeUpgrade(FarmUpgradeType kind) {
    _statType = StatType::FarmStat;
    _farmUpgradeStatType = kind;
    const AssetController* assets = AssetController::Instance();
    const auto* row = assets ? assets->UpgradeItemAsset.GetUpgradeItemData(kind) : nullptr;
    if (!row)
        return;
    SetHeaderText(UIPanelText::TextOf(row->TitleStringID));
    SetStatValueText();
    // Here kind is a FarmUpgradeType, which selects the farm overload of the detail panel.
    UIPanelText::ReplaceClickListener(_button.Get(), [kind] {
        if (UIController* panels = RequireInstance<UIController>("the stat's detail panel"))
            panels->DisplayUIStatDisplay(kind);
    });
}

void UIStatItem::SetHeaderText(const std::string& text) {
    UIPanelText::Write(_headerText.Get(), text);
}

std::string UIStatItem::ValueText() const {
    switch (_statType) {
        case StatType::PlayerStat:
            return StatSources::PlayerStatText(_playerUpgradeStatType);
        case StatType::FarmStat:
            // Player stats arrive as finished text, but a farm stat is a bare number. It is
            // formatted with the same call as in UIStatDisplay, so row and detail panel read
            // alike.
            return FormatStringExtension::FormatToFourCharString(StatSources::FarmStat(_farmUpgradeStatType),
                                                                 false);
        default:
            return "0";
    }
}

void UIStatItem::SetStatValueText() {
    UIPanelText::Write(_valueText.Get(), ValueText());
}
