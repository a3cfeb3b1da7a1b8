/*
 * Each message method passes its kind and texts through one shared path, which stores the kind,
 * writes both labels and then asks the panel controller to show the dialog. The stored kind is the
 * state that the later steps share: displaying the panel uses it to enable or disable OK, and the
 * OK handler uses it to decide whether the dialog may close. The kind must therefore be set before
 * the panel is displayed.
 */
#include "ui/UIInfo.h"

#include "devtools/logging/RequireInstance.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/save/ApplicationVersion.h"
#include "ui/UIController.h"
#include "ui/UIPanelText.h"

HOPLIN_REGISTER_COMPONENT(UIInfo);

HOPLIN_METHODS(UIInfo) {
    m.Add("Hacked", &UIInfo::Hacked);
    m.Add("VersionInfo", &UIInfo::VersionInfo);
    m.Add("SentFeedback", &UIInfo::SentFeedback);
    m.Add("FailToPurchase", &UIInfo::FailToPurchase);
    m.Add("OnOkButton", &UIInfo::OnOkButton);
}

void UIInfo::Awake() {
    UIPanel::Awake();
    UIPanelText::ReplaceClickListener(_okButton.Get(), [this] { OnOkButton(); });
}

void UIInfo::Setup(InfoType info, const std::string& titleText, const std::string& contentText) {
    _info = info;
    UIPanelText::WriteRaw(_titleText.Get(), titleText);
    UIPanelText::WriteRaw(_contentText.Get(), contentText);
}

// OK is set on each display, not just disabled for the blocking kind, so an ordinary message shown
// after a blocking one gets a working button again.
void UIInfo::Display(bool displayUIBackground) {
    UIPanel::Display(displayUIBackground);
    // The field starts out as Hacked, so a dialog displayed before any Setup counts as blocking.
    const bool blocking = _info == InfoType::Hacked;
    if (engine::ui::Button* ok = _okButton.Get())
        ok->SetInteractable(!blocking);
    if (!blocking)
        return;
    if (UIController* controller =
            RequireInstance<UIController>("clearing the background's listeners for the information dialog"))
        controller->RemoveUIBackgroundButtonListeners();
}

// Without a controller the texts and kind are still stored, but nothing opens.
void UIInfo::SetupAndOpen(InfoType info, const std::string& titleText, const std::string& contentText) {
    Setup(info, titleText, contentText);
    if (UIController* controller = RequireInstance<UIController>("showing the information dialog"))
        controller->DisplayUIInfo();
}

void UIInfo::Hacked() {
    SetupAndOpen(InfoType::Hacked, "Hacked", "Change save file back to original data!");
}

void UIInfo::FailedInternetConnection() {
    SetupAndOpen(InfoType::FailedInternetConnection, "Rewarded Ad",
                 "Please check your internet connection and try again.");
}

void UIInfo::FailedToLoadRewardBasedVideoAd() {
    SetupAndOpen(InfoType::FailedToLoadRewardBasedVideoAd, "Rewarded Ad",
                 "Rewarded ad is not available. Please try again later!");
}

void UIInfo::VersionInfo() {
    SetupAndOpen(InfoType::VersionInfo, "Version", "v" + std::string(kApplicationVersion));
}

void UIInfo::SentFeedback() {
    SetupAndOpen(InfoType::SentFeedback, "Feedback", "Successfully sent. Thank you for the feedback!");
}

void UIInfo::FailToPurchase() {
    SetupAndOpen(InfoType::NotEnoughCurrency, "Purchase", "Purchase failed. not enough diamonds.");
}

void UIInfo::OnOkButton() {
    // The hacked message stays, whatever reaches the button.
    if (_info == InfoType::Hacked)
        return;
    if (UIController* controller = RequireInstance<UIController>("closing the information dialog"))
        controller->UIHide();
}
