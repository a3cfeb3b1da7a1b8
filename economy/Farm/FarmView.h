#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/render/ParticleSystem.h"

// The farm's unload point: magnets and a lava point like a furnace's. Its magnets are triggered
// as a furnace's are; nothing unloads into it in this world, and its contacts do nothing.
class FarmView : public engine::Component {
    HOPLIN_COMPONENT(FarmView)
public:
    // Editor-set fields.
    std::vector<engine::TransformRef> _magenetTransformList;
    engine::TransformRef _lavaTransform;
    std::vector<engine::Ref<engine::ParticleSystem>> _magenetFxParticleSystemArray;
    // Trigger "TriggerMagnet".
    engine::Ref<engine::Animator> _farmAnimator;

    template <class V>
    void Fields(V& v) {
        v("_magenetTransformList", _magenetTransformList);
        v("_lavaTransform", _lavaTransform);
        v("_magenetFxParticleSystemArray", _magenetFxParticleSystemArray);
        v("_farmAnimator", _farmAnimator);
    }

    const std::vector<engine::TransformRef>& MagnetTransformList() const { return _magenetTransformList; }
    engine::Transform* LavaTransform() const { return _lavaTransform.Get(); }
    void TriggerMagnet();
};
