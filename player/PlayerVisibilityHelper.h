#pragma once

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/physics/Collider2D.h"

// Reveals the player through a sprite mask while scenery that can hide the player touches the
// helper's trigger.
class PlayerVisibilityHelper : public engine::Component {
    HOPLIN_COMPONENT(PlayerVisibilityHelper)
public:
    engine::TransformRef _maskFollowTransform;
    engine::Ref<engine::GameObject> _spriteMaskGameObject;

    template <class V>
    void Fields(V& v) {
        v("_maskFollowTransform", _maskFollowTransform);
        v("_spriteMaskGameObject", _spriteMaskGameObject);
    }

    void Awake() override;
    void LateUpdate() override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    bool ShowingMask() const { return showingMask_; }

private:
    bool showingMask_ = false;
};
