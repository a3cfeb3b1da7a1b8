// The reward card of a pop-up offer, read from the ads controller's current offer.
#include "devtools/logging/RequireInstance.h"
#include "foundation/assets/AssetController.h"
#include "foundation/extensions/FormatStringExtension.h"
#include "services/Ads/AdController.h"
#include "ui/UICollect.h"
#include "ui/UIController.h"

void UICollect::CollectPopUpAdReward() {
    const AdController* ads = RequireInstance<AdController>("the offer's reward card");
    // Without the ads controller nothing is filled in or opened, so the card keeps whatever it
    // last held.
    if (!ads)
        return;
    const RewardedAdData& offer = ads->RewardAdData();
    std::string amount;
    if (offer.IsCurrencyRewardType) {
        amount = AmountText(offer.RewardValue);
    } else {
        const AssetController* assets = AssetController::Instance();
        // A buff offer shows its duration instead of an amount. With no asset controller the
        // pointer is null, and the text is then made from 0 seconds.
        const BuffAsset::BuffData* buff = assets ? assets->BuffAsset.GetBuff(offer.BuffRewardType) : nullptr;
        amount = "<size=80%>" +
                 FormatStringExtension::FormatTimeInSecondsToMinute(buff ? buff->Duration : 0.0f, " min") +
                 "</size>";
    }
    // Filled before it is displayed; without a UI controller the card is set up but not opened
    // from here.
    Setup(CollectType::Ad, amount, ads->RewardedSprite());
    if (UIController* controller = RequireInstance<UIController>("showing the offer's reward card"))
        controller->DisplayUICollect();
}
