#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

// The small dot beside the mission panel's toggle that tells a finished mission waits to be
// claimed.
class NotifyDotView : public engine::Component {
    HOPLIN_COMPONENT(NotifyDotView)
public:
    template <class V>
    void Fields(V& /*v*/) {}

    engine::GameObject& NotifyGameObject() const { return gameObject(); }
    engine::Transform& NotifyTransform() const { return transform(); }

    void ShowNotify(bool show) { gameObject().SetActive(show); }
    bool Shown() const { return gameObject().ActiveSelf(); }
};
