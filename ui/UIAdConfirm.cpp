#include "ui/UIAdConfirm.h"

#include "ui/UIAnimator.h"
#include "ui/UIController.h"

HOPLIN_REGISTER_COMPONENT(UIAdConfirm);

namespace {

void ShowOfferButton(bool shown) {
    if (UIController* controller = UIController::Instance())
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
    if (UIController* controller = UIController::Instance())
        controller->UIHide();
    ShowOfferButton(false);
}
