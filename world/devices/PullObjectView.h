#pragma once

#include <string>

#include "economy/data/MissionTypes.h"
#include "engine/animation/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tween.h"
#include "foundation/pools/PooledBases.h"

class SavableGameObjectView;

// A heavy block that the player's pull beam drags toward the character, the faster the more the
// pull strength exceeds the block's mass. A player too weak for it sees "Too Heavy", a block held
// by an obstacle "Stuck" (at most one label per interval). Where it comes to rest goes to the
// save data through the savable view on the same object.
class PullObjectView : public PooledObject {
    HOPLIN_COMPONENT(PullObjectView)
public:
    using MissionIDType = MissionTypes::MissionIDType;

    static constexpr const char* kTooHeavyText = "Too Heavy";
    static constexpr const char* kStuckText = "Stuck";

    // Editor-set fields.
    engine::TransformRef _blockBodyTransform;
    engine::TransformRef _blockRootTransform;
    engine::TransformRef _blockChargeTransform;
    engine::Vector2 _initialPositionVector2;
    engine::AnimationCurve _pullCurveType;
    float _mass = 1.0f;
    std::string _pullObjectTag;
    float _showPopUpInterval = 3.0f;
    bool _onlyPullableOnMissions = false;
    MissionIDType _pullableMissionID = MissionIDType::None;

    template <class V>
    void Fields(V& v) {
        v("_blockBodyTransform", _blockBodyTransform);
        v("_blockRootTransform", _blockRootTransform);
        v("_blockChargeTransform", _blockChargeTransform);
        v("_initialPositionVector2", _initialPositionVector2);
        v("_pullCurveType", _pullCurveType);
        v("_mass", _mass);
        v("_pullObjectTag", _pullObjectTag);
        v("_showPopUpInterval", _showPopUpInterval);
        v("_onlyPullableOnMissions", _onlyPullableOnMissions);
        v("_pullableMissionID", _pullableMissionID);
    }

    void Awake() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionStay2D(const engine::Collision2D& collision) override;
    void OnCollisionExit2D(const engine::Collision2D& collision) override;

    void Setup(WorldTypes::ObjectType kind) override;
    void ReturnToPool() override;

    // The zapper's side: one pull step toward the puller, and the end of the pull.
    void Pull(engine::Transform& pullerTransform, float strength);
    void StopPull();
    // False while the block belongs to a mission that is not current.
    bool CheckCanPull() const;

    // The savable view's restore: the saved position, or none (the scene position stays).
    void InitializePullObject(float x, float y);
    void InitializePullObject();
    void SetLock(bool isLock) { _isLock = isLock; }
    void SavePosition();
    void SetPosition(float x, float y);
    void SetOnCharging();
    void SetOnStopCharging();
    void ResetPullObject();

    bool IsLock() const { return _isLock; }
    engine::Transform* BlockBodyTransform() const;
    engine::Transform& BlockTransform() const { return transform(); }
    engine::Transform* PullObjectRootTransform() const;
    engine::Transform* PullObjectChargeTransform() const;
    const std::string& PullObjectTag() const { return _pullObjectTag; }
    float CurrentSpeed() const { return _currentSpeed; }
    // -1 until the first step of a pull works it out.
    float MaxSpeed() const { return _maxSpeed; }
    bool EncounterObstacle() const { return _encounterObstacle; }
    bool Initialized() const { return _initialized; }

    // The speed limit of a pull: none below the mass, 0.5 at the mass, 250 from mass + 10 on.
    static float MaxSpeedFor(float strength, float mass);

private:
    void OnPull();
    void ShowPopUpLabel(const char* text);
    void CheckObstacle();
    void AllowPopUps();
    void HoldPullEffect();
    void ReleasePullEffect();
    engine::Vector2 Position2D() const;

    engine::Ref<engine::Rigidbody2D> _blockRigidbody2D;
    engine::Ref<engine::Animator> _blockAnimator;
    engine::Ref<SavableGameObjectView> _saveableGameObject;
    engine::TransformRef _onPullParticleSystemTransform;
    engine::Tween _rigidBodytweenType;
    float _pullDuration = 0.0f;
    float _currentSpeed = 0.0f;
    float _maxSpeed = -1.0f;
    bool _isLock = false;
    bool _encounterObstacle = false;
    float _showPopUpTimer = 0.0f;
    bool _canShowPopUp = true;
    bool _initialized = false;
};
