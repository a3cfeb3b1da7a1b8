#include "ui/UIPanel.h"

#include "devtools/logging/Debug.h"
#include "devtools/logging/RequireInstance.h"
#include "engine/core/GameObject.h"
#include "ui/UIAnimator.h"
#include "ui/UIController.h"

void UIPanel::Awake() {
    _uiAnimator = GetComponent<UIAnimator>();
    if (!_uiAnimator)
        Debug::LogWarning("[UI] Panel '" + gameObject().Name() +
                          "' has no UIAnimator; it shows without animation");
    // Panels below the panel stack are collected by its Awake; this registers a panel that
    // awakes after it. One that awakes first finds no stack yet, and is collected.
    if (UIController* controller = UIController::Instance())
        controller->RegisterPanel(*this);
}

void UIPanel::OnDestroy() {
    // At teardown the panel stack may be gone before its panels: nothing to unregister from.
    if (UIController* controller = UIController::Instance())
        controller->UnregisterPanel(*this);
}

void UIPanel::Display(bool displayUIBackground) {
    BringBackground(displayUIBackground);
    if (UIAnimator* animator = Animator())
        animator->DisplayAnimation();
    PushSelf();
    OnDisplayed();
}

void UIPanel::Hide(bool hideUIBackground) {
    ReleaseBackground(hideUIBackground);
    if (UIAnimator* animator = Animator())
        animator->HideAnimation();
    PopSelf();
    OnHidden();
}

void UIPanel::BringBackground(bool displayUIBackground) {
    if (!displayUIBackground)
        return;
    if (UIAnimator* animator = Animator())
        animator->DisplayBackgroundAnimation();
}

void UIPanel::ReleaseBackground(bool hideUIBackground) {
    if (hideUIBackground) {
        if (UIAnimator* animator = Animator())
            animator->HideBackgroundAnimation();
    } else if (UIController* controller = RequireInstance<UIController>("the previous panel's background")) {
        controller->SetUIBackgroundToPreviousUI();
    }
}

void UIPanel::PushSelf() {
    if (UIController* controller = RequireInstance<UIController>("the panel stack's record of a shown panel"))
        controller->PushUI(PanelType());
}

void UIPanel::PopSelf() {
    if (UIController* controller =
            RequireInstance<UIController>("the panel stack's record of a hidden panel"))
        controller->PopUI();
}
