#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/render/ParticleSystem.h"

class RepairObjectView;

// A furnace: the unload point whose magnets pull the carried pieces in and whose lava melts them.
// It counts the pieces that sink and, a moment after the last one, puffs smoke in proportion to
// how full the load was. A furnace powered by a repairable on the same object only takes cargo
// once that repairable is activated.
class FurnaceView : public engine::Component {
    HOPLIN_COMPONENT(FurnaceView)
public:
    // Editor-set fields.
    std::vector<engine::TransformRef> _magenetTransformList;
    engine::TransformRef _lavaTransform;
    engine::TransformRef _cameraFocusTransform;
    std::vector<engine::Ref<engine::ParticleSystem>> _magenetFxParticleSystemArray;
    engine::Ref<engine::ParticleSystem> _smokeBurstParticleSystem;
    // Seconds after the last sinking piece before the smoke burst.
    float _meltThreshold = 0.75f;
    bool _miniFurnace = false;
    // Triggers "TriggerMagnet"; flag "IsMini".
    engine::Ref<engine::Animator> _furnaceAnimator;

    template <class V>
    void Fields(V& v) {
        v("_magenetTransformList", _magenetTransformList);
        v("_lavaTransform", _lavaTransform);
        v("_cameraFocusTransform", _cameraFocusTransform);
        v("_magenetFxParticleSystemArray", _magenetFxParticleSystemArray);
        v("_smokeBurstParticleSystem", _smokeBurstParticleSystem);
        v("_meltThreshold", _meltThreshold);
        v("_miniFurnace", _miniFurnace);
        v("_furnaceAnimator", _furnaceAnimator);
    }

    void Awake() override;
    void Start() override;
    void Update() override;

    const std::vector<engine::TransformRef>& MagnetTransformList() const { return _magenetTransformList; }
    engine::Transform* LavaTransform() const { return _lavaTransform.Get(); }
    engine::Transform* FurnaceFocusTransform() const { return _cameraFocusTransform.Get(); }
    RepairObjectView* PoweringRepairObject() const { return _repairObjectView.Get(); }

    // A carrier starts unloading here.
    void TriggerMagnet();
    // A piece reached the lava.
    void AddMeltCount();
    // The first room's tutorial shows the furnace.
    void CameraZoomFurnace();
    // No repairable powers it, or its repairable is activated.
    bool IsActive() const;
    // The furnace's area raises this while the character stands in it: the whole cargo goes in.
    void UnloadPlayerCargo();

    int MeltCount() const { return _meltCount; }
    bool IsMelting() const { return _isMelting; }
    // Smoke particles per second for a load filling that fraction of the cargo.
    static float SmokeEmissionRate(float fill);

private:
    void PlaySmokeBurst();

    engine::Ref<RepairObjectView> _repairObjectView;
    int _meltCount = 0;
    bool _isMelting = false;
    float _meltResetTimer = 0.0f;
};
