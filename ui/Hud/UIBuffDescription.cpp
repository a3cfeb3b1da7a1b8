/*
 * Fills and shows the buff pop-up, counts its time down in Update and fades it out through the
 * canvas group's alpha. _currentID remembers which buff the texts belong to, so they are rewritten
 * only when it changes.
 */
#include "ui/Hud/UIBuffDescription.h"

#include "engine/core/Time.h"
#include "engine/tween/ColorTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/assets/AssetController.h"

HOPLIN_REGISTER_COMPONENT(UIBuffDescription);

void UIBuffDescription::ShowBuffDescription(float position_x, float position_y, BuffTypes::BuffType buffID) {
    if (engine::ui::RectTransform* rect = _rectTransform.Get()) {
        rect->SetAnchoredPosition({position_x, position_y});
    }
    ShowBuffDescription(buffID);
}

void UIBuffDescription::ShowBuffDescription(BuffTypes::BuffType buffID) {
    const AssetController* assets = AssetController::Instance();
    // Without assets the ID stays unchanged, so the next call tries to fill the texts again.
    if (buffID != _currentID && assets) {
        const HoplinGameDataAsset& texts = assets->HoplinGameDataAsset;
        if (const BuffAsset::BuffData* buff = assets->BuffAsset.GetBuff(buffID)) {
            if (engine::ui::Text* title = _titleText.Get()) {
                texts.SetText(*title, buff->NameId);
            }
        }
        if (engine::ui::Text* description = _descriptionText.Get()) {
            texts.SetBuffDescText(*description, buffID);
        }
        _currentID = buffID;
    }
    if (engine::ui::CanvasGroup* group = _canvasGroup.Get()) {
        // A fade still running would pull the alpha back down after it is set to 1.
        engine::Tweens::Kill(group);
        group->alpha = 1.0f;
    }
    _isShowing = true;
    _showTimer = _showDuration;
}

void UIBuffDescription::Hide() {
    FadeOut();
}

void UIBuffDescription::Update() {
    if (!_isShowing) {
        return;
    }
    _showTimer -= engine::Time::DeltaTime();
    if (_showTimer < 0.0f) {
        _showTimer = 0.0f;
        _isShowing = false;
        FadeOut();
    }
}

void UIBuffDescription::FadeOut() {
    if (engine::ui::CanvasGroup* group = _canvasGroup.Get()) {
        engine::Tweens::Kill(group);
        // Tagging the tween with the group is what lets Tweens::Kill(group) find it when the
        // pop-up is shown again.
        engine::DOFloat([group] { return group->alpha; }, [group](float alpha) { group->alpha = alpha; },
                        0.0f, kFadeOutSeconds)
            .SetTarget(group);
    }
    // Forgetting the buff makes the next show write its texts anew, even for the same one.
    _currentID = BuffTypes::BuffType::None;
}
