#include "player/Health/KnockOutInterstitial.h"

#include <string>

#include "devtools/logging/Debug.h"
#include "foundation/save/SaveGameController.h"
#include "platform/Services.h"

namespace {

bool AdsHidden() {
    const SaveGameController* save = SaveGameController::Instance();
    return save && save->SaveGameData().HideAllAds;
}

}  // namespace

void KnockOutInterstitial::Prepare() {
    if (slot_->ad || slot_->loading || !platform::Services::IsRunning() || AdsHidden())
        return;
    slot_->loading = true;
    std::weak_ptr<Slot> weak = slot_;
    platform::Services::Get().ads().LoadInterstitial(
        kUnitId, platform::AdRequest{},
        [weak](std::shared_ptr<platform::InterstitialAd> ad, const std::optional<platform::AdError>& error) {
            const std::shared_ptr<Slot> slot = weak.lock();
            if (!slot)
                return;
            slot->loading = false;
            if (error || !ad) {
                Debug::Log("Interstitial ad failed to load.");
                return;
            }
            Debug::Log("Interstitial ad loaded.");
            slot->ad = std::move(ad);
        });
}

void KnockOutInterstitial::Display(double now) {
    if (AdsHidden() || now < readyAt_)
        return;
    readyAt_ = now + kCooldownSeconds;
    const std::shared_ptr<platform::InterstitialAd> ad = std::move(slot_->ad);
    slot_->ad.reset();
    if (ad && ad->CanShowAd()) {
        ad->Show();
        ++shown_;
    }
    Prepare();
}
