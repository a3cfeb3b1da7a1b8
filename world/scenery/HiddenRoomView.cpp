/*
 * Scales a room's mask up when the player's collider enters the trigger and down to nothing when
 * it leaves. Both directions go through TweenMask, and roomRevealed_ holds the state last asked
 * for, so repeated trigger events do not restart the animation.
 */
#include "world/scenery/HiddenRoomView.h"

#include "engine/core/MethodTable.h"
#include "engine/tween/TransformTweens.h"

HOPLIN_REGISTER_COMPONENT(HiddenRoomView);

HOPLIN_METHODS(HiddenRoomView) {
    m.Add("RevealRoom", &HiddenRoomView::RevealRoom);
    m.Add("HideRoom", &HiddenRoomView::HideRoom);
}

namespace {
constexpr float kRevealSeconds = 0.15f;
constexpr float kHideSeconds = 0.5f;
}  // namespace

void HiddenRoomView::Awake() {
    if (engine::Transform* mask = _hiddenRoomMaskTransform.Get())
        mask->SetLocalScale({0.0f, 0.0f, 0.0f});
    roomRevealed_ = false;
}

void HiddenRoomView::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.CompareTag("Player"))
        RevealRoom();
}

void HiddenRoomView::OnTriggerStay2D(engine::Collider2D& other) {
    // Opens the room again if HideRoom was called while the player was still inside; once it is
    // revealed, the repeated calls return at once.
    if (other.CompareTag("Player"))
        RevealRoom();
}

void HiddenRoomView::OnTriggerExit2D(engine::Collider2D& other) {
    if (other.CompareTag("Player"))
        HideRoom();
}

void HiddenRoomView::TweenMask(float scale, float duration) {
    // The old tween goes first, since two live ones would both write the scale when the player
    // turns back midway.
    roomMaskTween_.Kill();
    if (engine::Transform* mask = _hiddenRoomMaskTransform.Get()) {
        roomMaskTween_ = engine::DOScale(*mask, scale, duration);
        roomMaskTween_.SetEase(engine::Ease::InOutSine);
    }
}

void HiddenRoomView::RevealRoom() {
    if (roomRevealed_)
        return;
    roomRevealed_ = true;
    TweenMask(1.0f, kRevealSeconds);
}

void HiddenRoomView::HideRoom() {
    if (!roomRevealed_)
        return;
    roomRevealed_ = false;
    TweenMask(0.0f, kHideSeconds);
}
