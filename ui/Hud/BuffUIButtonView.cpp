/*
 * Drives one buff button: a slider with a remaining-time label, or a description in its place,
 * plus a jiggle animation of the icon. SetBuff ties the button to a buff, after which Update
 * refreshes slider and label from the player's buffs; text, countdown and progress can also be set
 * from outside. The jiggle works from the icon pose that Awake stores, so it must not start before
 * Awake.
 */
#include "ui/Hud/BuffUIButtonView.h"

#include <algorithm>

#include "devtools/logging/RequireInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "foundation/assets/AssetController.h"
#include "foundation/extensions/FormatStringExtension.h"
#include "foundation/save/SaveGameController.h"
#include "player/PlayerConcerns.h"
#include "ui/UIGame.h"

HOPLIN_REGISTER_COMPONENT(BuffUIButtonView);

HOPLIN_METHODS(BuffUIButtonView) {
    m.Add("ShowDescription", &BuffUIButtonView::ShowDescription);
}

namespace {

constexpr float kJiggleScale = 1.05f;
constexpr float kJiggleAngle = 8.0f;
constexpr float kJiggleGrowSeconds = 0.2f;
constexpr float kJiggleTurnSeconds = 0.1f;
constexpr int kJiggleWiggles = 3;

const BuffAsset::BuffData* BuffRow(BuffTypes::BuffType id) {
    const AssetController* assets = AssetController::Instance();
    return assets ? assets->BuffAsset.GetBuff(id) : nullptr;
}

bool PlayerHasBuffRecord(BuffTypes::BuffType id) {
    const SaveGameController* save = SaveGameController::Instance();
    if (!save) {
        return false;
    }
    const auto& records = save->SaveGameData().PlayerBuffData;
    return std::any_of(records.begin(), records.end(),
                       [id](const BuffSaveData& record) { return record.BuffType == id; });
}

// A zero whole gives 0 instead of a division by zero; otherwise 15 of 60 gives 0.25, and a part
// beyond the whole stays at 1.
float Fraction(float part, float whole) {
    return whole != 0.0f ? std::clamp(part / whole, 0.0f, 1.0f) : 0.0f;
}

}  // namespace

void BuffUIButtonView::Awake() {
    if (const engine::ui::Image* icon = _buffImage.Get()) {
        const engine::Transform& pose = icon->gameObject().transform();
        // The resting pose that each jiggle moves around and that StopJiggleLoop puts back.
        _originalScale = pose.LocalScale();
        _originalEuler = pose.LocalEulerAngles();
    }
}

// Without an icon image the button's own object is animated.
engine::Transform& BuffUIButtonView::IconTransform() {
    engine::ui::Image* icon = _buffImage.Get();
    return icon ? icon->gameObject().transform() : gameObject().transform();
}

engine::GameObject* BuffUIButtonView::Root() {
    engine::GameObject* root = _buffRootObject.Get();
    return root ? root : &gameObject();
}

void BuffUIButtonView::SetBuff(BuffTypes::BuffType id) {
    _buffID = id;
    // Update works only while this is set, so an id without an asset row stops the refresh as well
    // as hiding the button.
    followsBuff_ = BuffRow(id) != nullptr;
    if (!followsBuff_ || !PlayerHasBuffRecord(id)) {
        ShowBuff(false);
        return;
    }
    ShowBuff(true);
    // A buff on record with no time left shows its description instead of the slider.
    ShowSlider(PlayerConcerns::GetBuffs().GetRemainDuration(id) > 0.0f);
}

void BuffUIButtonView::ShowBuff(bool show) {
    Root()->SetActive(show);
}

void BuffUIButtonView::ShowSlider(bool slider) {
    if (engine::GameObject* sliderObject = _buffSliderObject.Get()) {
        sliderObject->SetActive(slider);
    }
    if (engine::GameObject* description = _stateDescriptionObject.Get()) {
        description->SetActive(!slider);
    }
}

void BuffUIButtonView::SetText(const std::string& text) {
    ShowSlider(false);
    engine::ui::Text* label = _stateDescriptionText.Get();
    const AssetController* assets = AssetController::Instance();
    if (label && assets) {
        assets->HoplinGameDataAsset.SetText(*label, text, true);
    } else if (label) {
        label->SetText(text);
    }
}

void BuffUIButtonView::SetSliderAndLabel(float fraction, float secondsShown) {
    if (engine::ui::Slider* slider = _buffSlider.Get()) {
        // Set without a notification, so the slider's own change listeners do not run on each
        // refresh.
        slider->SetValueWithoutNotify(fraction);
    }
    if (engine::ui::Text* label = _buffRemainingTimeText.Get()) {
        const std::string text = FormatStringExtension::FormatTimeInSeconds(secondsShown);
        // Most frames show the same whole second; leaving the label alone keeps its layout.
        if (label->GetText() != text) {
            label->SetText(text);
        }
    }
}

// The slider empties: 15 seconds left of 60 gives 0.25 and a label for 15. While followsBuff_ is
// set, the next Update writes over both.
void BuffUIButtonView::SetCountDownTime(float remainDuration, float originalDuration) {
    ShowSlider(true);
    SetSliderAndLabel(Fraction(remainDuration, originalDuration), remainDuration);
}

// The slider fills: 15 seconds elapsed of 60 also gives 0.25, but the label shows the 45 still to
// go.
void BuffUIButtonView::SetProgressTime(float elapsedDuration, float originalDuration) {
    ShowSlider(true);
    SetSliderAndLabel(Fraction(elapsedDuration, originalDuration), originalDuration - elapsedDuration);
}

void BuffUIButtonView::SetOnClickEvent(std::function<void()> action) {
    engine::ui::Button* button = _buffButton.Get();
    if (!button) {
        return;
    }
    // Old listeners go first, so repeated calls do not stack actions; an empty action leaves the
    // button without one.
    button->onClick.RemoveAllListeners();
    if (action) {
        button->onClick.AddListener(std::move(action));
    }
}

void BuffUIButtonView::ShowDescription() {
    if (UIGame* hud = RequireInstance<UIGame>("the buff's description")) {
        hud->ShowBuffDescription(_buffID);
    }
}

void BuffUIButtonView::Update() {
    if (!followsBuff_) {
        return;
    }
    const BuffAsset::BuffData* row = BuffRow(_buffID);
    if (!row) {
        return;
    }
    const float remaining = std::max(0.0f, PlayerConcerns::GetBuffs().GetRemainDuration(_buffID));
    SetSliderAndLabel(Fraction(remaining, row->Duration), remaining);
}

// Grows for 0.2 s, turns left and right three times at 0.1 s each way, shrinks for 0.2 s and
// straightens for 0.1 s: 1.1 s in all. The angles are offsets from the resting rotation, so the
// icon ends where it began.
engine::Sequence BuffUIButtonView::BuildJiggle() {
    engine::Transform& icon = IconTransform();
    const engine::Vector3 left = _originalEuler + engine::Vector3{0.0f, 0.0f, -kJiggleAngle};
    const engine::Vector3 right = _originalEuler + engine::Vector3{0.0f, 0.0f, kJiggleAngle};
    engine::Sequence jiggle = engine::Sequence::Create();
    jiggle.Append(engine::DOScale(icon, _originalScale * kJiggleScale, kJiggleGrowSeconds)
                      .SetEase(engine::Ease::OutSine));
    for (int wiggle = 0; wiggle < kJiggleWiggles; ++wiggle) {
        jiggle.Append(engine::DOLocalRotate(icon, left, kJiggleTurnSeconds).SetEase(engine::Ease::OutSine));
        jiggle.Append(
            engine::DOLocalRotate(icon, right, kJiggleTurnSeconds).SetEase(engine::Ease::InOutSine));
    }
    jiggle.Append(engine::DOScale(icon, _originalScale, kJiggleGrowSeconds).SetEase(engine::Ease::InOutSine));
    jiggle.Append(
        engine::DOLocalRotate(icon, _originalEuler, kJiggleTurnSeconds).SetEase(engine::Ease::OutSine));
    return jiggle;
}

void BuffUIButtonView::StartJiggleLoop() {
    // The running sequence is stopped and the pose restored first, so that two sequences do not
    // move the icon at once.
    StopJiggleLoop();
    _jiggleLoop = BuildJiggle();
    // The pause is part of the sequence, so it follows each round; a loop count of -1 repeats
    // without end.
    _jiggleLoop.AppendInterval(kJigglePauseSeconds);
    _jiggleLoop.SetLoops(-1);
}

void BuffUIButtonView::StopJiggleLoop() {
    // Killed before the pose is reset, as a sequence stopped midway leaves the icon tilted or
    // enlarged.
    _jiggleLoop.Kill();
    _jiggleLoop = {};
    engine::Transform& icon = IconTransform();
    icon.SetLocalScale(_originalScale);
    icon.SetLocalEulerAngles(_originalEuler);
}

void BuffUIButtonView::JiggleOneShot() {
    // Stops before testing the switch, so a call with the jiggle disabled still ends a running
    // loop.
    StopJiggleLoop();
    if (_enableJiggle) {
        _jiggleLoop = BuildJiggle();
    }
}
