#pragma once

#include <string>

#include "economy/data/MissionTypes.h"
#include "engine/animation/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/core/SceneEvent.h"
#include "foundation/pools/PooledBases.h"
#include "world/data/RepairObjectTypes.h"

class RepairProgressBarView;
class SavableGameObjectView;

// A broken machine that the player's repair beam mends: each zap adds the repair strength until
// the required units are reached and the machine activates, for good or for an active duration
// that may be followed by a cooldown. A pooled bar above it shows the progress; the state goes to
// the save data through the savable view on the same object.
class RepairObjectView : public PooledObject, public RepairObjectTypes {
    HOPLIN_COMPONENT(RepairObjectView)
public:
    using MissionIDType = MissionTypes::MissionIDType;

    // Editor-set fields.
    engine::TransformRef _repairObjectBodyTransform;
    engine::TransformRef _repairObjectRootTransform;
    engine::Ref<engine::Animator> _repairObjectAnimator;
    float _progressBarYposition = 2.0f;
    engine::Ref<engine::GameObject> _smokeFXGameObject;
    std::string _repairTag;
    WorldTypes::ObjectType _repairObjectType = WorldTypes::ObjectType::Any;
    float _requiredRepairUnit = 10.0f;
    bool _useInitialRepairRate = false;
    float _initialRepairRate = 0.0f;
    bool _hideBarOnActive = false;
    bool _useActiveDuration = false;
    float _activeDuration = 0.0f;
    bool _enableRepairCooldown = false;
    float _repairCooldownDuration = 0.0f;
    engine::SceneEvent _onActivateEvent;
    engine::SceneEvent _onDeActivateEvent;
    bool _onlyRepairableOnMissions = false;
    MissionIDType _repairableMissionID = MissionIDType::None;
    float _saveInterval = 0.5f;

    template <class V>
    void Fields(V& v) {
        v("_repairObjectBodyTransform", _repairObjectBodyTransform);
        v("_repairObjectRootTransform", _repairObjectRootTransform);
        v("_repairObjectAnimator", _repairObjectAnimator);
        v("_progressBarYposition", _progressBarYposition);
        v("_smokeFXGameObject", _smokeFXGameObject);
        v("_repairTag", _repairTag);
        v("_repairObjectType", _repairObjectType);
        v("_requiredRepairUnit", _requiredRepairUnit);
        v("_useInitialRepairRate", _useInitialRepairRate);
        v("_initialRepairRate", _initialRepairRate);
        v("_hideBarOnActive", _hideBarOnActive);
        v("_useActiveDuration", _useActiveDuration);
        v("_activeDuration", _activeDuration);
        v("_enableRepairCooldown", _enableRepairCooldown);
        v("_repairCooldownDuration", _repairCooldownDuration);
        v("_onActivateEvent", _onActivateEvent);
        v("_onDeActivateEvent", _onDeActivateEvent);
        v("_onlyRepairableOnMissions", _onlyRepairableOnMissions);
        v("_repairableMissionID", _repairableMissionID);
        v("_saveInterval", _saveInterval);
    }

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void Setup(WorldTypes::ObjectType /*kind*/) override {}
    void ReturnToPool() override;

    // The zapper's side: one zap of the repair beam, and the beam leaving the object.
    void Repair(float repairStrength);
    void StopRepair() { OnStopRepair(); }
    // False while the object belongs to a mission that is not current.
    bool CheckCanRepair() const;
    // Neither activated nor cooling down.
    bool CanRepair() const { return !_isActivated && !_isInRepairCooldown; }

    // The saved state (-1 for an unset number); run once at load by the savable view.
    void InitializeRepairObject(RepairState state, bool isActive, bool isRepairInCoolDown,
                                float currentProgress, float activeTimer, float repairCooldownTimer);
    // False completes an unfinished repair at once (the bots hold their stations repaired).
    void SetEnabled(bool enable);
    void ResetRepairObject();
    // Throttled to one write per save interval unless `ignoreCooldown`.
    void SaveRepairObjectState(bool ignoreCooldown);

    engine::Transform* RepairObjectBodyTransform() const;
    engine::Transform* RepairObjectRootTransform() const;
    engine::Transform& RepairObjectTransform() const { return transform(); }
    engine::GameObject& RepairBarGameObject() const { return gameObject(); }
    bool IsActivated() const { return _isActivated; }
    bool IsInRepairCooldown() const { return _isInRepairCooldown; }
    const std::string& RepairObjectTag() const { return _repairTag; }
    RepairState CurrentRepairState() const { return _currentRepairStateType; }
    float RepairProgress() const { return _repairProgress; }
    bool Initialized() const { return _initialized; }
    RepairProgressBarView* ProgressBar() const { return _repairProgressBarType.Get(); }

private:
    void OnRepair(bool initialize);
    void OnStopRepair();
    void OnActivate();
    void OnActivateCountDown();
    void OnDeActivate();
    void OnRepairCoolCountDown();
    void OnRepairCooldownEnd();
    void SpawnProgressBar();
    void EnterRestoredState();
    void ShowBar(RepairState state, float ratio, float value);
    void SetAnimatorFlags(bool repairing, bool active);
    void HoldRepairBeamEffect();
    void ReleaseRepairBeamEffect();
    void PlayRepairedEffect();
    void ReleaseRepairedEffect();
    float RepairRatio() const;
    bool MissionHidesBar() const;

    engine::Ref<RepairProgressBarView> _repairProgressBarType;
    engine::TransformRef _onRepairParticleSystemTransform;
    engine::TransformRef _onRepairedParticleSystemTranform;
    engine::Ref<SavableGameObjectView> _saveableGameObject;
    RepairState _currentRepairStateType = RepairState::Inactive;
    float _repairProgress = 0.0f;
    bool _isActivated = false;
    bool _isInRepairCooldown = false;
    float _repairCooldownTimer = 0.0f;
    float _activeTimer = 0.0f;
    bool _initialized = false;
    float _saveTimer = 0.0f;
    bool _saveInCooldown = false;
};
