/*
 * Opens the detail panel for one stat and splits it into its sources. Both Display overloads open
 * the base panel, write the title, hide the four blocks and then fill the ones the stat uses. The
 * total comes ready from StatSources, while the base values given to the blocks are written out
 * here, so a changed base value has to be changed in both places to keep total and breakdown in
 * step.
 */
#include "ui/Stats/UIStatDisplay.h"

#include <algorithm>

#include "devtools/logging/RequireInstance.h"
#include "economy/Upgrades/data/UpgradeItemAsset.h"
#include "foundation/assets/AssetController.h"
#include "foundation/extensions/FormatStringExtension.h"
#include "foundation/save/SaveGameController.h"
#include "player/PlayerController.h"
#include "ui/Stats/StatSources.h"
#include "ui/UIPanelText.h"

HOPLIN_REGISTER_COMPONENT(UIStatDisplay);

namespace {

using Kind = HoplinGameDataKeys::PlayerUpgradeType;
using LabKind = HoplinGameDataKeys::PrototypeLabUpgradeType;

// Goes into the shop item place of MoveSpeed's percentage block when the boots are owned;
// otherwise that place gets 0.
constexpr float kSpeedyBootsShare = 0.25f;

bool OwnsSpeedyBoots() {
    const SaveGameController* save = SaveGameController::Instance();
    if (!save)
        return false;
    // Ownership is read from the list of purchases, not from what the player wears. Without a save
    // the boots count as not owned.
    const auto& owned = save->SaveGameData().PurchaseItemData.PurchasedItems;
    return std::find(owned.begin(), owned.end(), InAppPurchaseTypes::ShopItemType::SpeedyBoots) !=
           owned.end();
}

float DiscoShare() {
    const PlayerController* player = PlayerController::Instance();
    // An inactive buff or a missing player gives 0, so the buff's value is asked for only while
    // the buff runs.
    if (!player || !player->BuffIsActive(BuffTypes::BuffType::DiscoParty))
        return 0.0f;
    return player->GetBuffValue(BuffTypes::BuffType::DiscoParty, 0);
}

}  // namespace

// The panel is reused from stat to stat: MoveSpeed fills two blocks and SlotCapacity one, so
// without this the percentage block of the first could stay up beside the second.
void UIStatDisplay::HideBlocks() {
    for (UIStatBreakdownItem* block :
         {_additiveItemType.Get(), _multiplicativeItemType.Get(), _additivePercentageItemType.Get(),
          _multiplicativePercentageItemType.Get()}) {
        if (block)
            block->HideBlock();
    }
}

void UIStatDisplay::Display(bool displayUIBackground, PlayerUpgradeType kind) {
    UIPanel::Display(displayUIBackground);
    if (const AssetController* assets = RequireInstance<AssetController>("the stat detail's texts")) {
        if (const auto* row = assets->UpgradeItemAsset.GetUpgradeItemData(kind))
            UIPanelText::Write(_titleText.Get(), row->TitleStringID);
    }
    HideBlocks();
    // HealthRegen has no breakdown here: it ends with its title written and the blocks hidden.
    if (kind == Kind::HealthRegen)
        return;
    UIPanelText::Write(_totalValueText.Get(), StatSources::PlayerStatText(kind));
    const float upgrade = StatSources::UpgradeStat(kind);
    UIStatBreakdownItem* added = _additiveItemType.Get();
    UIStatBreakdownItem* percent = _additivePercentageItemType.Get();
    switch (kind) {
        case Kind::SlotCapacity:
            // The six places of SetValue are, in order, base value, player upgrade, farm,
            // prototype lab, shop item and disco party.
            if (added)
                added->SetValue(0.0f, upgrade, 0.0f, StatSources::LabStat(LabKind::SlotCapacity), 0.0f, 0.0f);
            break;
        case Kind::MoveSpeed:
            // MoveSpeed is split over two blocks: the flat base of 17 goes to the additive one,
            // and upgrade, lab, boots and disco go to the percentage one.
            if (added)
                added->SetValue(17.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
            if (percent)
                percent->SetValue(0.0f, upgrade, 0.0f, StatSources::LabStat(LabKind::MoveSpeed),
                                  OwnsSpeedyBoots() ? kSpeedyBootsShare : 0.0f, DiscoShare());
            break;
        case Kind::ZapPower:
        case Kind::PullPower:
        case Kind::RepairPower:
            if (added)
                added->SetValue(1.0f, upgrade, 0.0f, 0.0f, 0.0f, 0.0f);
            break;
        case Kind::ZapRadius:
            if (added)
                added->SetValue(17.0f, upgrade, 0.0f, 0.0f, 0.0f, 0.0f);
            break;
        case Kind::SideZapper:
            if (added)
                added->SetValue(0.0f, upgrade, 0.0f, 0.0f, 0.0f, 0.0f);
            break;
        case Kind::SideZapPower:
            if (percent)
                percent->SetValue(0.0f, upgrade, 0.0f, 0.0f, 0.0f, 0.0f);
            break;
        case Kind::Health:
            if (added)
                added->SetValue(100.0f, upgrade, 0.0f, 0.0f, 0.0f, 0.0f);
            break;
        default:
            break;
    }
}

void UIStatDisplay::Display(bool displayUIBackground, FarmUpgradeType kind) {
    UIPanel::Display(displayUIBackground);
    if (const AssetController* assets = RequireInstance<AssetController>("the stat detail's texts")) {
        if (const auto* row = assets->UpgradeItemAsset.GetUpgradeItemData(kind))
            UIPanelText::Write(_titleText.Get(), row->TitleStringID);
    }
    HideBlocks();
    // A farm stat has a single source, so the same number serves as the total and as the farm
    // place of the additive block.
    const float farm = StatSources::FarmStat(kind);
    UIPanelText::Write(_totalValueText.Get(), FormatStringExtension::FormatToFourCharString(farm, false));
    if (UIStatBreakdownItem* added = _additiveItemType.Get())
        added->SetValue(0.0f, 0.0f, farm, 0.0f, 0.0f, 0.0f);
}
