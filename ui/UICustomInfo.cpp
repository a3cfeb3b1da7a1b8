/*
 * Fills, opens and closes the message dialog. The shorter setups and those taking text ids end in
 * the one Setup that takes every part as a string, which writes the texts, loads the clip, picks
 * the borders and wires the buttons. Setting up does not open the dialog: Display does that
 * afterwards and starts the clip left in the video player. Awake has to run before the first
 * setup, since it records the face colour and the no button's object that SetupButton relies on.
 */
#include "ui/UICustomInfo.h"

#include "devtools/logging/RequireInstance.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/VideoPlayer.h"
#include "foundation/assets/AssetController.h"
#include "foundation/data/SpriteAsset.h"
#include "ui/UIAnimator.h"
#include "ui/UIController.h"
#include "ui/UIPanelText.h"

HOPLIN_REGISTER_COMPONENT(UICustomInfo);

HOPLIN_METHODS(UICustomInfo) {
    m.Add("OnNoButton", &UICustomInfo::OnNoButton);
}

namespace {

// Help clips are short loops; the player only needs a length to rewind within.
constexpr float kClipSeconds = 10.0f;

void ShowIf(engine::GameObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

// An empty string means no clip, and three cases give it: the None type, no asset controller, and
// a type the sprite asset has no video for. Setup then hides the video part.
std::string ClipOf(int videoId) {
    const auto video = static_cast<SpriteAsset::VideoType>(videoId);
    if (video == SpriteAsset::VideoType::None)
        return {};
    const AssetController* assets = AssetController::Instance();
    if (!assets)
        return {};
    return assets->SpriteAsset.GetVideo(video).value_or(std::string());
}

// Goes through the back action, so it closes whichever panel is on top of the stack when the click
// comes.
void CloseTopPanel() {
    if (UIController* controller = RequireInstance<UIController>("closing the message panel"))
        controller->UIHide();
}

}  // namespace

void UICustomInfo::Awake() {
    UIPanel::Awake();
    if (engine::ui::Button* no = noButton.Get())
        _noButtonGameObject = &no->gameObject();
    // Taken before SetupButton can tint the face, so a later setup can put the plain colour back.
    if (const engine::ui::Image* face = ConfirmFace())
        confirmFaceColour_ = face->GetColor();
    UIPanelText::ReplaceClickListener(noButton.Get(), [this] { OnNoButton(); });
}

engine::ui::Image* UICustomInfo::ConfirmFace() const {
    engine::ui::Button* button = confirmButton.Get();
    return button ? button->gameObject().GetComponent<engine::ui::Image>() : nullptr;
}

void UICustomInfo::Setup(const std::string& titleString, const std::string& subTitleString,
                         const std::string& contentString, const std::string& videoClip,
                         ConfirmButtonType button, Action onConfirmEvent, const UICustomInfoStyle& style) {
    UIPanelText::Write(_titleText.Get(), titleString);
    UIPanelText::Write(_subTitleText.Get(), subTitleString);
    UIPanelText::Write(_contentText.Get(), contentString);
    SetupVideo(videoClip);
    SetupStyle(style);
    SetupButton(button, std::move(onConfirmEvent));
    ShowIf(_videoGameObject.Get(), !videoClip.empty());
    ShowIf(_subTitleGameObject.Get(), !subTitleString.empty());
    ShowIf(_contentGameObject.Get(), !contentString.empty());
}

void UICustomInfo::Setup(const std::string& title, const std::string& content, ConfirmButtonType button,
                         Action onConfirmEvent, const UICustomInfoStyle& style) {
    Setup(title, std::string(), content, std::string(), button, std::move(onConfirmEvent), style);
}

void UICustomInfo::Setup(int titleTextID, int contentTextID, ConfirmButtonType button, Action onConfirmEvent,
                         const UICustomInfoStyle& style) {
    Setup(UIPanelText::TextOf(titleTextID), UIPanelText::TextOf(contentTextID), button,
          std::move(onConfirmEvent), style);
}

void UICustomInfo::SetupDetail(int titleTextID, int subTitleID, int contentTextID, int videoId,
                               ConfirmButtonType button, Action onConfirmEvent,
                               const UICustomInfoStyle& style) {
    SetupDetail(UIPanelText::TextOf(titleTextID), UIPanelText::TextOf(subTitleID),
                UIPanelText::TextOf(contentTextID), videoId, button, std::move(onConfirmEvent), style);
}

void UICustomInfo::SetupDetail(const std::string& title, const std::string& subTitle,
                               const std::string& content, int videoId, ConfirmButtonType button,
                               Action onConfirmEvent, const UICustomInfoStyle& style) {
    Setup(title, subTitle, content, ClipOf(videoId), button, std::move(onConfirmEvent), style);
}

void UICustomInfo::SetupVideo(const std::string& clip) {
    if (engine::ui::VideoPlayer* player = _videoPlayer.Get()) {
        if (clip.empty())
            player->Stop();
        // An empty clip is still handed to the player, so that HasClip turns false and Display
        // does not replay the previous message's video.
        player->SetClip(clip, kClipSeconds);
    }
    ShowIf(_videoGameObject.Get(), !clip.empty());
}

void UICustomInfo::SetupStyle(const UICustomInfoStyle& style) {
    ShowIf(_subTitleBorderGameObject.Get(), style.SubTitleBorder);
    ShowIf(_videoBorderGameObject.Get(), style.VideoBorder);
    ShowIf(_contentBorderGameObject.Get(), style.ContentBorder);
}

void UICustomInfo::SetupButton(ConfirmButtonType button, Action onConfirmEvent) {
    // Hidden first on each setup, so that a no button left from an earlier yes-or-no question does
    // not stay; only the YesNo case shows it again.
    ShowIf(_noButtonGameObject.Get(), false);
    if (engine::ui::Image* face = ConfirmFace()) {
        // Zero alpha means no tint: with the default clear colour a YesNo question keeps the
        // recorded face colour, while an alpha of 1 gives it _yesNoConfirmColor. The other button
        // types get the recorded colour back.
        const bool question = button == ConfirmButtonType::YesNo && _yesNoConfirmColor.a > 0.0f;
        face->SetColor(question ? _yesNoConfirmColor : confirmFaceColour_);
    }
    // The YesNo case assigns no confirm label and relies on this starting value.
    int label = UIPanelText::kYesLabel;
    switch (button) {
        case ConfirmButtonType::Yes:
            label = UIPanelText::kYesLabel;
            break;
        case ConfirmButtonType::WatchAd:
            label = UIPanelText::kWatchAdLabel;
            break;
        case ConfirmButtonType::ClaimFree:
            label = UIPanelText::kClaimFreeLabel;
            break;
        case ConfirmButtonType::OK:
            label = UIPanelText::kOkLabel;
            break;
        case ConfirmButtonType::YesNo:
            UIPanelText::Write(_noButtonText.Get(), UIPanelText::kNoLabel);
            ShowIf(_noButtonGameObject.Get(), true);
            break;
    }
    UIPanelText::Write(_confirmButtonText.Get(), label);
    // A supplied action is the whole click handler, so it has to close the dialog itself where
    // that is wanted; an empty one is replaced by CloseTopPanel.
    UIPanelText::ReplaceClickListener(confirmButton.Get(),
                                      onConfirmEvent ? std::move(onConfirmEvent) : Action(CloseTopPanel));
}

bool UICustomInfo::HasClip() const {
    const engine::ui::VideoPlayer* player = _videoPlayer.Get();
    return player && !player->Clip().empty();
}

void UICustomInfo::RestartVideo() {
    if (!HasClip())
        return;
    engine::ui::VideoPlayer* player = _videoPlayer.Get();
    player->Stop();
    player->SetTime(0.0);
    player->Play();
}

void UICustomInfo::Display(bool displayUIBackground) {
    const UIController* controller = UIController::Instance();
    // Over itself the new content simply replaces the old one in place.
    if (!controller || controller->ActiveUI() != UITypes::UIType::CustomInfo) {
        // Skipped when the dialog is already on top, which keeps it from being pushed a second
        // time. With no controller the block still runs.
        BringBackground(displayUIBackground);
        if (UIAnimator* animator = Animator())
            animator->DisplayAnimation();
        PushSelf();
    }
    // Outside the check, because content replaced in place may bring a new clip.
    RestartVideo();
}

void UICustomInfo::Hide(bool hideUIBackground) {
    ReleaseBackground(hideUIBackground);
    // HasClip also proves that the player is there, so the dereference needs no check of its own.
    if (HasClip())
        _videoPlayer->Stop();
    if (UIAnimator* animator = Animator())
        animator->HideAnimation();
    PopSelf();
}

void UICustomInfo::OnNoButton() {
    CloseTopPanel();
}
