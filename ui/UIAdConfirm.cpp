/*
 * Closes the ad offer and keeps the on-screen offer button in step with it. Hide brings the button
 * back, whereas Watch and WatchAd close the panel through the controller, mark a reward ad as in
 * progress and leave the button hidden. Watch then goes on to the video or straight to the reward.
 */
#include "ui/UIAdConfirm.h"

#include "devtools/logging/RequireInstance.h"
#include "engine/core/MethodTable.h"
#include "player/PlayerController.h"
#include "services/Ads/AdController.h"
#include "ui/UIAnimator.h"
#include "ui/UIController.h"

HOPLIN_REGISTER_COMPONENT(UIAdConfirm);

HOPLIN_METHODS(UIAdConfirm) {
    m.Add("Watch", &UIAdConfirm::Watch);
}

namespace {

void ShowOfferButton(bool shown) {
    if (UIController* controller = RequireInstance<UIController>("the on-screen offer button"))
        controller->ShowPopUpAdOnScreen(shown);
}

}  // namespace

void UIAdConfirm::OnDisplayed() {
    ShowOfferButton(false);
}

void UIAdConfirm::Hide(bool hideUIBackground) {
    ReleaseBackground(hideUIBackground);
    if (UIAnimator* animator = Animator())
        animator->HideAnimation();
    ShowOfferButton(true);
    PopSelf();
}

void UIAdConfirm::WatchAd(const std::function<void()>& /*action*/) {
    if (UIController* controller = RequireInstance<UIController>("closing the offer panel"))
        controller->UIHide();
    if (AdController* ads = RequireInstance<AdController>("marking the offer's ad as started"))
        ads->SetRewardAdInProgress(true);
    ShowOfferButton(false);
}

void UIAdConfirm::Watch() {
    if (UIController* controller = RequireInstance<UIController>("closing the offer panel"))
        controller->UIHide();
    AdController* ads = RequireInstance<AdController>("the offer's rewarded ad");
    // The panel is already closed by now; without the ads controller no ad is marked as started
    // and no reward is given.
    if (!ads)
        return;
    ads->SetRewardAdInProgress(true);
    // Comes after UIHide because Hide shows the button; the last call has to be the one that hides
    // it.
    ShowOfferButton(false);
    const PlayerController* player = PlayerController::Instance();
    // A missing player counts as having no buff, so the video is played.
    if (!player || !player->BuffIsActive(BuffTypes::BuffType::NoAd)) {
        ads->DisplayRewardBasedVideoForPopUpAd();
        return;
    }
    ads->GrantPopUpReward(false);
}
