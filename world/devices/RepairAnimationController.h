#pragma once

#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectReference.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/data/HoplinGameDataKeys.h"
#include "player/Zapper/ZapperBeamView.h"
#include "player/data/ZapperBeamTypes.h"
#include "world/lighting/LightView.h"

// The ability-unlock machine: repaired once, it lights up, fills its progress bar for 1.5 s,
// walks the character to it, shows which upgrade it unlocked, and then sends the character on to
// a second point and goes dark for good. Only a player who has not that upgrade yet finds it
// available.
class RepairAnimationController : public engine::Component {
    HOPLIN_COMPONENT(RepairAnimationController)
public:
    static constexpr float kFillSeconds = 1.5f;
    static constexpr float kSendOnSeconds = 3.0f;
    static constexpr float kBarHeight = 0.5f;
    static constexpr float kArrivedDistance = 1.0f;

    std::vector<engine::Ref<LightView>> _lightViewList;
    engine::TransformRef _destinationTransform;
    engine::TransformRef _destinationTransform2;
    engine::Ref<ZapperBeamView> _lowZapper;
    engine::Ref<ZapperBeamView> _topZapper;
    engine::TransformRef _lowBeginTransform;
    engine::TransformRef _lowEndTransform;
    engine::TransformRef _topBeginTransform;
    engine::TransformRef _topEndTransform;
    engine::Ref<engine::SpriteRenderer> _progressBarSpriteRenderer;
    float _fullProgressWidth = 2.712769f;
    std::vector<engine::Ref<engine::ParticleSystem>> _burstCloudFxList;
    ZapperBeamTypes::ZapperBeamType _zapperBeamAppearanceType = ZapperBeamTypes::ZapperBeamType::None;
    HoplinGameDataKeys::PlayerUpgradeType _unlockUpgradeType =
        HoplinGameDataKeys::PlayerUpgradeType::SlotCapacity;

    template <class V>
    void Fields(V& v) {
        v("_lightViewList", _lightViewList);
        v("_destinationTransform", _destinationTransform);
        v("_destinationTransform2", _destinationTransform2);
        v("_lowZapper", _lowZapper);
        v("_topZapper", _topZapper);
        v("_lowBeginTransform", _lowBeginTransform);
        v("_lowEndTransform", _lowEndTransform);
        v("_topBeginTransform", _topBeginTransform);
        v("_topEndTransform", _topEndTransform);
        v("_progressBarSpriteRenderer", _progressBarSpriteRenderer);
        v("_fullProgressWidth", _fullProgressWidth);
        v("_burstCloudFxList", _burstCloudFxList);
        v("_zapperBeamAppearanceType", _zapperBeamAppearanceType);
        v("_unlockUpgradeType", _unlockUpgradeType);
    }

    void Awake() override;
    void Start() override;
    void Update() override;

    // Meant for the scene: the repairable's activation plays it.
    void PlayAnimation();
    void SetAvailable(bool enable);

    bool IsAvailable() const { return _canPlayAnimationOnNextTrigger; }
    bool IsTriggering() const { return _isTriggering; }
    float ProgressWidth() const;

private:
    void SetLights(bool on);
    void TurnOff();

    engine::Ref<engine::GameObject> _lowZapperGameObject;
    engine::Ref<engine::GameObject> _topZapperGameObject;
    float _repairAnimationTimer = 0.0f;
    bool _canPlayAnimationOnNextTrigger = false;
    bool _isTriggering = false;
    bool _animtionEndPlayed = false;
};
