#pragma once

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tween.h"

// A hidden room: a mask grows to reveal it while the player is inside, and shrinks when the
// player leaves.
class HiddenRoomView : public engine::Component {
    HOPLIN_COMPONENT(HiddenRoomView)
public:
    engine::TransformRef _hiddenRoomMaskTransform;

    template <class V>
    void Fields(V& v) {
        v("_hiddenRoomMaskTransform", _hiddenRoomMaskTransform);
    }

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    void RevealRoom();
    void HideRoom();
    bool RoomRevealed() const { return roomRevealed_; }

private:
    void TweenMask(float scale, float duration);

    bool roomRevealed_ = false;
    engine::Tween roomMaskTween_;
};
