#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectReference.h"

class LightView;

// A lamp of the disco set. The room controller shows and hides it with the disco look; the lamp
// itself is the LightView among its children.
class DiscoLightView : public engine::Component {
    HOPLIN_COMPONENT(DiscoLightView)
public:
    void Awake() override;

    ::LightView* LightView() const { return _lightView.Get(); }
    engine::GameObject* LightGameObject() const { return _lightGameObject.Get(); }
    engine::Transform* LightTransform() const { return _lightTransform.Get(); }

private:
    engine::Ref<::LightView> _lightView;
    engine::Ref<engine::GameObject> _lightGameObject;
    engine::TransformRef _lightTransform;
};
