/*
 * Shows a full warning and closes it again with tweens. Show resets the look, fades the background
 * in and, after a delay, lets the button take a tap; Close fades everything out and deactivates
 * the root. The two share takesTap_, which the delay's callback sets and both methods clear, so a
 * showing can be closed once and not before its delay is over.
 */
#include "world/rooms/RoomWarningPopUp.h"

#include <string>

#include "devtools/logging/Debug.h"
#include "devtools/logging/RequireInstance.h"
#include "engine/tween/ColorTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "foundation/assets/AssetController.h"
#include "foundation/audio/AudioController.h"

namespace {

// Without an asset controller the text is empty, and SetText then blanks the label instead of
// keeping the last warning's words.
std::string TextOf(int id) {
    const AssetController* assets = AssetController::Instance();
    return assets ? assets->HoplinGameDataAsset.GetText(id) : std::string{};
}

void SetText(const engine::Ref<engine::ui::Text>& text, int id) {
    if (engine::ui::Text* label = text.Get())
        label->SetText(TextOf(id));
}

// The lambdas hold the group by reference, so the tween must not outlive it. Setting the group as
// target is what lets KillTweens stop the fade by that object.
engine::Tween FadeGroup(engine::ui::CanvasGroup& group, float alpha, float duration) {
    return engine::DOFloat([&group] { return group.alpha; }, [&group](float value) { group.alpha = value; },
                           alpha, duration)
        .SetTarget(&group);
}

engine::Tween FadeText(engine::ui::Text& text, float alpha, float duration) {
    return engine::DOFade([&text] { return text.GetColor(); }, [&text](engine::Color c) { text.SetColor(c); },
                          alpha, duration)
        .SetTarget(&text);
}

void PlaySound(AudioTypes::SoundEffectType sound) {
    if (AudioController* audio = RequireInstance<AudioController>("the warning pop-up's sounds"))
        audio->PlaySoundEffect(sound);
}

}  // namespace

// Stays true through the closing fade, until the last callback of Close deactivates the root.
bool RoomWarningPopUp::IsShowing() const {
    const engine::GameObject* root = _warningUIGameObject.Get();
    return root && root->ActiveSelf();
}

void RoomWarningPopUp::KillTweens() {
    openSequence_.Kill();
    closeSequence_.Kill();
    engine::Tweens::Kill(_warningBGCanvasGroup.Get());
    engine::Tweens::Kill(_warningCanvasGroup.Get());
    engine::Tweens::Kill(_warningConfirmText.Get());
    engine::Tweens::Kill(_warningRectTransform.Get());
}

void RoomWarningPopUp::SetButtonInteractable(bool interactable) {
    if (engine::ui::Button* button = _warningButton.Get())
        button->SetInteractable(interactable);
}

void RoomWarningPopUp::Show(int titleId, int messageId, int confirmId, float showDuration,
                            std::function<void()> onTap) {
    engine::GameObject* root = _warningUIGameObject.Get();
    if (!root) {
        Debug::LogWarning("The warning pop-up has no root object; warning " + std::to_string(titleId) +
                          " is not shown");
        return;
    }
    // Must come first: a close sequence still running from the last warning would otherwise fade
    // this one out and deactivate its root.
    KillTweens();
    SetText(_warningTitleText, titleId);
    SetText(_warningContentText, messageId);
    SetText(_warningConfirmText, confirmId);
    // Undoes what an earlier Close left behind: a transparent, rescaled panel and a faded confirm
    // text. The background alone starts at 0, since it fades in below.
    if (engine::ui::CanvasGroup* background = _warningBGCanvasGroup.Get())
        background->alpha = 0.0f;
    if (engine::ui::CanvasGroup* panel = _warningCanvasGroup.Get())
        panel->alpha = 1.0f;
    if (engine::Transform* panel = _warningRectTransform.Get())
        panel->SetLocalScale({1.0f, 1.0f, 1.0f});
    if (engine::ui::Text* confirm = _warningConfirmText.Get())
        confirm->SetAlpha(1.0f);
    takesTap_ = false;
    SetButtonInteractable(false);
    // Drops the last warning's listener, which would otherwise run beside the new onTap if that
    // warning was never closed.
    if (engine::ui::Button* button = _warningButton.Get())
        button->onClick.RemoveAllListeners();
    root->SetActive(true);
    if (engine::ui::CanvasGroup* background = _warningBGCanvasGroup.Get())
        FadeGroup(*background, 1.0f, kBackgroundFadeSeconds);
    // The pulse loops without end (-1), so it runs until Close or KillTweens stops it.
    if (engine::ui::Text* confirm = _warningConfirmText.Get())
        FadeText(*confirm, kConfirmPulseLowAlpha, kConfirmPulseSeconds).SetLoops(-1, engine::LoopType::Yoyo);
    // Both sequences stop with the root, which goes with the scene that holds this pop-up.
    openSequence_ = engine::Sequence::Create();
    openSequence_.SetTarget(root);
    // The background fade is not part of this sequence, so the delay counts from now: with a
    // showDuration of 3 the button opens 3 seconds after Show, however long the fade takes.
    openSequence_.AppendInterval(showDuration).AppendCallback([this, onTap = std::move(onTap)] {
        takesTap_ = true;
        if (engine::ui::Button* button = _warningButton.Get()) {
            // The listener is onTap alone. The tap does not close the pop-up by itself; someone
            // has to call Close.
            button->onClick.AddListener(onTap);
            button->SetInteractable(true);
        }
    });
}

void RoomWarningPopUp::Close() {
    // Ignores a call made before the delay is over, and a second one while the fade is running.
    if (!takesTap_)
        return;
    takesTap_ = false;
    PlaySound(AudioTypes::SoundEffectType::ButtonClick);
    SetButtonInteractable(false);
    if (engine::ui::Text* confirm = _warningConfirmText.Get()) {
        // The endless pulse has to stop first, or two tweens would write the same alpha and the
        // text would not fade out cleanly.
        engine::Tweens::Kill(confirm);
        FadeText(*confirm, 0.0f, kConfirmFadeSeconds);
    }
    if (engine::ui::Button* button = _warningButton.Get())
        button->onClick.RemoveAllListeners();
    closeSequence_ = engine::Sequence::Create();
    closeSequence_.SetTarget(_warningUIGameObject.Get());
    closeSequence_.AppendInterval(kCloseDelaySeconds);
    if (engine::ui::CanvasGroup* background = _warningBGCanvasGroup.Get())
        closeSequence_.Append(FadeGroup(*background, 0.0f, kCloseSeconds));
    // Join runs the panel's fade and scaling alongside the background's fade, so after the delay
    // the whole closing takes kCloseSeconds, not three times that.
    if (engine::ui::CanvasGroup* panel = _warningCanvasGroup.Get())
        closeSequence_.Join(FadeGroup(*panel, 0.0f, kCloseSeconds));
    if (engine::Transform* panel = _warningRectTransform.Get())
        closeSequence_.Join(engine::DOScale(*panel, kClosedPanelScale, kCloseSeconds));
    // Runs last, so the root stays active until the fades have been seen.
    closeSequence_.AppendCallback([this] {
        if (engine::GameObject* root = _warningUIGameObject.Get())
            root->SetActive(false);
        PlaySound(AudioTypes::SoundEffectType::PlayerRetrieve);
    });
}
