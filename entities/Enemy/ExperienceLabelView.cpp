/*
 * Takes a pop-up label through a delay, a straight rise and its return to the pool. Both
 * Initialized overloads reset the delay state and hand the text to Show; Update then counts up to
 * the delay, calls PlayAnimation once and moves the label until the duration is over. A reused
 * label has to go through Initialized again, since _hasPlay stays set from its last run.
 */
#include "entities/Enemy/ExperienceLabelView.h"

#include <cstdio>

#include "devtools/logging/RequireInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/assets/AssetController.h"
#include "foundation/pools/PoolController.h"

HOPLIN_REGISTER_COMPONENT(ExperienceLabelView);

std::string ExperienceLabelView::ExperienceText(double amount, const std::string& unit) {
    char number[32];
    // A number too long for the buffer is cut to 31 characters instead of being written past its
    // end.
    std::snprintf(number, sizeof number, "+%.0f", amount);
    return number + unit;
}

void ExperienceLabelView::Initialized(double amount) {
    const AssetController* assets = RequireInstance<AssetController>("the experience label's unit");
    const std::string unit = assets ? assets->HoplinGameDataAsset.GetText(kExperienceTextId) : std::string();
    _delayTimer = 0.0f;
    _delayTime = kExperienceDelay;
    _hasPlay = false;
    Show(ExperienceText(amount, unit));
}

void ExperienceLabelView::Initialized(const std::string& text, float delay) {
    _delayTimer = 0.0f;
    _delayTime = delay;
    _hasPlay = false;
    Show(text);
}

void ExperienceLabelView::Show(const std::string& text) {
    text_ = text;
    engine::ui::Text* label = _expText.Get();
    if (!label)
        return;
    if (const AssetController* assets = RequireInstance<AssetController>("the experience label's font"))
        assets->HoplinGameDataAsset.SetText(*label, text, false);
    else
        label->SetText(text);
}

void ExperienceLabelView::PlayAnimation() {
    _hasPlay = true;
    playTimer_ = 0.0f;
    // Taken when the rise begins, not in Initialized, so a label moved during its delay rises from
    // where it then stands.
    startY_ = transform().Position().y;
}

void ExperienceLabelView::Update() {
    const float dt = engine::Time::DeltaTime();
    if (!_hasPlay) {
        _delayTimer += dt;
        if (_delayTimer > _delayTime) {
            _delayTime = 0.0f;
            PlayAnimation();
        }
        return;
    }
    playTimer_ += dt;
    // A duration of zero or less counts as finished at once, which avoids the division. With a
    // duration of 0.9 and a distance of 6, 0.45 seconds of play give t = 0.5 and a rise of 3.
    const float t = _animationDuration > 0.0f ? playTimer_ / _animationDuration : 1.0f;
    engine::Vector3 p = transform().Position();
    p.y = startY_ + _riseDistance * (t < 1.0f ? t : 1.0f);
    transform().SetPosition(p);
    if (t >= 1.0f)
        ReturnToPool();
}

void ExperienceLabelView::ReturnToPool() {
    // The pools may already be gone while the scene is torn down, and a label made by hand has
    // none; the label goes with its scene.
    if (PoolController* pools = PoolController::Instance())
        pools->ReturnPooledObject(kind_, gameObject());
}
