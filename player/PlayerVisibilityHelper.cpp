/*
 * Opens a sprite mask by growing this object's scale on trigger contact and shrinks it again when
 * a contact ends. showingMask_ stays true from the first contact until the shrink completes.
 * LateUpdate keeps the object on the followed transform.
 */
#include "player/PlayerVisibilityHelper.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

HOPLIN_REGISTER_COMPONENT(PlayerVisibilityHelper);

namespace {
constexpr float kShowScale = 2.0f;
constexpr float kShowSeconds = 0.175f;
constexpr float kHideSeconds = 0.075f;
}  // namespace

void PlayerVisibilityHelper::Awake() {
    transform().SetLocalScale({0.0f, 0.0f, 0.0f});
    if (engine::GameObject* mask = _spriteMaskGameObject.Get())
        mask->SetActive(false);
    showingMask_ = false;
}

void PlayerVisibilityHelper::LateUpdate() {
    if (const engine::Transform* follow = _maskFollowTransform.Get())
        transform().SetPosition(follow->Position());
}

void PlayerVisibilityHelper::OnTriggerStay2D(engine::Collider2D& /*other*/) {
    // Stay repeats during contact, so only the first call starts the growth; calls during the
    // shrink do nothing until the flag clears.
    if (showingMask_)
        return;
    showingMask_ = true;
    if (engine::GameObject* mask = _spriteMaskGameObject.Get())
        mask->SetActive(true);
    engine::Tweens::Kill(&transform());
    engine::DOScale(transform(), kShowScale, kShowSeconds).SetEase(engine::Ease::InOutSine);
}

void PlayerVisibilityHelper::OnTriggerExit2D(engine::Collider2D& /*other*/) {
    if (!showingMask_)
        return;
    // Stops a growth still running, so the shrink starts from the scale reached so far.
    engine::Tweens::Kill(&transform());
    engine::DOScale(transform(), 0.0f, kHideSeconds).SetEase(engine::Ease::InOutSine).OnComplete([this] {
        if (engine::GameObject* mask = _spriteMaskGameObject.Get())
            mask->SetActive(false);
        showingMask_ = false;
    });
}
