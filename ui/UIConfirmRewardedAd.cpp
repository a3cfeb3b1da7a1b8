#include "ui/UIConfirmRewardedAd.h"

#include <memory>
#include <optional>

#include "devtools/logging/Debug.h"
#include "platform/Services.h"
#include "ui/UIController.h"
#include "ui/UIInfo.h"

namespace {

constexpr const char* kRewardedUnitId = "rewarded-confirm";

UIInfo* InfoDialog() {
    const UIController* controller = UIController::Instance();
    return controller ? controller->GetUIInfo() : nullptr;
}

}  // namespace

void ShowRewardedAdFor(std::function<void()> onRewarded) {
    if (!platform::Services::IsRunning()) {
        Debug::LogWarning("[Ads] No ads service running; the rewarded ad is not shown");
        if (UIInfo* info = InfoDialog())
            info->FailedInternetConnection();
        return;
    }
    platform::Services::Get().ads().LoadRewarded(
        kRewardedUnitId, platform::AdRequest{},
        [onRewarded = std::move(onRewarded)](std::shared_ptr<platform::RewardedAd> ad,
                                             const std::optional<platform::AdError>& error) {
            if (!ad || !ad->CanShowAd()) {
                Debug::LogWarning("[Ads] Rewarded ad not loaded: " +
                                  (error ? error->message : std::string("no fill")));
                if (UIInfo* info = InfoDialog())
                    info->FailedToLoadRewardBasedVideoAd();
                return;
            }
            ad->Show([onRewarded](const platform::Reward&) {
                if (onRewarded)
                    onRewarded();
            });
        });
}
