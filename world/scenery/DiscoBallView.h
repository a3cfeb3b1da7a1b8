#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectReference.h"
#include "engine/render/ParticleSystem.h"

namespace engine {
class Transform;
}

// The disco ball: it spins with its lamps lit while the disco look is on and glows invitingly
// while it is off. It also owns the HUD's disco-party button, which stays hidden until a
// mission that starts a disco party has been completed.
class DiscoBallView : public engine::Component {
    HOPLIN_COMPONENT(DiscoBallView)
public:
    std::vector<engine::Ref<engine::GameObject>> _lightGameObject;
    engine::Ref<engine::ParticleSystem> _discoTryGlowEffect;
    engine::Ref<engine::GameObject> _discoGameObject;
    engine::Ref<engine::GameObject> _discoPartyButtonUI;
    engine::Ref<engine::GameObject> _discoWorldObject;

    template <class V>
    void Fields(V& v) {
        Component::Fields(v);
        v("_lightGameObject", _lightGameObject);
        v("_discoTryGlowEffect", _discoTryGlowEffect);
        v("_discoGameObject", _discoGameObject);
        v("_discoPartyButtonUI", _discoPartyButtonUI);
        v("_discoWorldObject", _discoWorldObject);
    }

    void Awake() override;
    void Start() override;

    // By the room controller whenever the disco look switches.
    void ActivateBall(bool active);
    void EnableDisco(bool enable);
    // Arms a deferred save, so that the button's state survives a restart.
    void EnableDiscoPartyUIButton(bool active);
    void ShowActivateDiscoEventUI(bool show);

    engine::Transform* DiscoBallTransform() const { return _discoBallTransform.Get(); }
    bool IsSpinning() const;

    // One full turn of the ball.
    static constexpr float kTurnSeconds = 10.0f;

private:
    void LoadDiscoPartyButtonState();
    engine::Transform* Ball() const;

    engine::TransformRef _discoBallTransform;
};
