/*
 * Fills the reward card and then asks UIController to open it. Each Collect method turns its kind
 * of reward into an amount text and a picture name, passes them through Setup and only then calls
 * DisplayUICollect, so the card opens with its new content. Without a controller the card is
 * filled but not opened.
 */
#include "ui/UICollect.h"

#include <cmath>

#include "devtools/logging/Debug.h"
#include "devtools/logging/RequireInstance.h"
#include "economy/data/Currency.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/assets/AssetController.h"
#include "foundation/extensions/FormatStringExtension.h"
#include "player/PlayerConcerns.h"
#include "ui/UIController.h"

HOPLIN_REGISTER_COMPONENT(UICollect);

void UICollect::Setup(CollectType collect, const std::string& collectAmount,
                      const std::string& collectSprite) {
    // Recorded even when the label or the image is missing; each of those is skipped on its own.
    _collectType = collect;
    if (engine::ui::Text* text = _collectText.Get())
        text->SetText(collectAmount);
    if (engine::ui::Image* image = _collectImage.Get())
        image->SetSprite(collectSprite);
}

std::string UICollect::AmountText(float value) {
    // The fraction is dropped toward zero before formatting, so the formatter cannot round it up:
    // 999.9 is passed on as 999.
    return FormatStringExtension::FormatToFourCharString(std::trunc(static_cast<double>(value)), false);
}

void UICollect::CollectEquipmentReward(EquipmentTypes::EquipmentID equipmentID) {
    // The result may be null or an empty list, and both have to be ruled out before the first
    // picture is read.
    const std::vector<std::string>* looks = PlayerConcerns::GetWardrobe().EquipmentSprite(equipmentID);
    // A piece without a picture still shows its card, with a plain placeholder.
    Setup(CollectType::LootBoxReward, "x 1",
          looks && !looks->empty() ? looks->front() : std::string("RoundedSquare"));
    if (UIController* controller = RequireInstance<UIController>("showing the reward card"))
        controller->DisplayUICollect();
}

void UICollect::CollectMissionReward(const std::vector<Currency>& currencyData) {
    // Returns before front() is called, which is undefined on an empty vector; the card keeps its
    // earlier content and is not opened.
    if (currencyData.empty()) {
        Debug::LogWarning("[UI] A mission reward without entries; no reward card");
        return;
    }
    // The card has room for one amount and one picture, so further entries are not shown.
    const Currency& first = currencyData.front();
    std::string icon;
    if (const AssetController* assets = RequireInstance<AssetController>("the reward card's currency icon")) {
        // Without data for this currency the icon name stays empty, and the card still opens with
        // the amount.
        if (const GameCurrencyData* data = assets->GameCurrencyAsset.GetCurrencyData(first.CurrencyType))
            icon = data->CurrencyImage;
    }
    Setup(CollectType::MissionReward, AmountText(first.Value), icon);
    if (UIController* controller = RequireInstance<UIController>("showing the reward card"))
        controller->DisplayUICollect();
}
