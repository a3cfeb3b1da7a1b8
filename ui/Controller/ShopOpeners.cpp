/*
 * Opens the stats screen's breakdown for a player or farm upgrade, and shows a notice in place of
 * the premium shop while that is disabled. Both paths look the panel up by type on the controller
 * and check its class before using it.
 */
#include "devtools/logging/Debug.h"
#include "ui/Controller/PanelOpeners.h"
#include "ui/Shop/UIPremiumShop.h"
#include "ui/Stats/UIStatDisplay.h"
#include "ui/UIController.h"
#include "ui/UICustomInfo.h"

// The openers of the shop's and the stats screen's panels that go beyond one table row.

namespace {

constexpr const char* kRefusedDisplay = "The display for this UI is not implemented yet...";
constexpr const char* kShopDisabledTitle = "Info";
constexpr const char* kShopDisabledContent = "<size=200%>Shop is temporary disabled.</size>";

template <class Kind>
void OpenBreakdown(UIController& controller, Kind kind) {
    // The breakdown opens only with the stats screen on top; from another panel the request ends
    // in a log line.
    if (controller.ActiveUI() != UITypes::UIType::Stats) {
        Debug::Log(kRefusedDisplay);
        return;
    }
    auto* breakdown = dynamic_cast<UIStatDisplay*>(controller.Panel(UITypes::UIType::StatDisplay));
    // The cast gives null for a missing panel and for one of another class alike.
    if (!breakdown) {
        Debug::LogWarning("[UI] No StatDisplay panel on the interface canvas; nothing opens");
        return;
    }
    breakdown->Display(true, kind);
}

}  // namespace

bool PanelOpeners::ShowShopDisabledInstead() {
    const auto* shop = dynamic_cast<const UIPremiumShop*>(controller_.Panel(UIType::PremiumShop));
    if (!shop || !shop->DisableShop())
        return false;
    if (UICustomInfo* info = controller_.GetUICustomInfo()) {
        UICustomInfoStyle style;
        style.SubTitleBorder = false;
        style.VideoBorder = false;
        style.ContentBorder = false;
        info->Setup(kShopDisabledTitle, kShopDisabledContent, UICustomInfo::ConfirmButtonType::OK, nullptr,
                    style);
        info->Display(true);
    }
    // True tells the caller that the shop is disabled, even when there was no dialog to say so.
    return true;
}

void PanelOpeners::DisplayUIStatDisplay(HoplinGameDataKeys::PlayerUpgradeType kind) {
    OpenBreakdown(controller_, kind);
}

void PanelOpeners::DisplayUIStatDisplay(HoplinGameDataKeys::FarmUpgradeType kind) {
    OpenBreakdown(controller_, kind);
}
