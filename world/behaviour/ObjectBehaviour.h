#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "world/behaviour/ObjectBehaviourData.h"
#include "world/spawning/SpawnedBehaviour.h"

namespace engine {
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine
class TransformSequenceAnimator;

// Gives a spawned world object its life: a spawn action when it comes into play, an idle action
// while it lies in the world, a timed despawn with its action, and optional movement towards a
// transform, a point or a chain of waypoints. The settings live in a shared asset named by
// `_objectBehaviourData`. The spawner sets the target after it has activated the object.
class ObjectBehaviour : public engine::Component, public SpawnedObjectBehaviour {
    HOPLIN_COMPONENT(ObjectBehaviour)
public:
    using Settings = ::ObjectBehaviourData;
    using ObjectType = WorldTypes::ObjectType;

    // The name of the shared settings asset (content/data/ObjectBehaviourData).
    std::string _objectBehaviourData;

    template <class V>
    void Fields(V& v) {
        Component::Fields(v);
        v("_objectBehaviourData", _objectBehaviourData);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;

    // SpawnedObjectBehaviour.
    SpawnTarget GetSpawnTarget() const override;
    SpawnAfterDespawn GetSpawnAfterDespawn() const override;
    float ProbabilityToSpawnAnObject() const override;
    void Setup(ObjectType kind, engine::Transform& target) override;
    void Setup(ObjectType kind, engine::Vector3 target) override;

    void StartIdleAction();
    void StopIdleAction();
    void ResetActions();

    // Null when the asset is missing.
    Settings* BehaviourSettings() const { return settings_.get(); }
    engine::Rigidbody2D* Rigidbody2D() const;
    ObjectType GetObjectType() const { return _objectType; }
    engine::Transform* TargetTransform() const { return _targetTransform.Get(); }
    engine::Vector2 TargetDirection() const { return _targetDirection; }
    engine::Vector3 TargetPosition() const { return _targetPosition; }
    float CurrentMovementSpeed() const { return _currentMovementSpeed; }
    int CurrentWaypoint() const { return _currentWaypoint; }

private:
    // Movement.
    void OnStartMovement();
    void OnUpdateMovement(float stepTime);
    void TypeMove(float stepTime);
    void MoveAndTurn(engine::Vector2 direction, float stepTime);
    void TurnOverTime(engine::Vector2 direction);
    void Accelerate();
    void Decelerate();
    void CalculateFollowOffset();
    void StopBody();
    engine::Vector3 TargetPoint() const;

    // Waypoints.
    void GetWaypoint();
    WaypointData* GetNextWaypoint();
    void AtWaypoint();

    // Routines.
    engine::Routine LifeRoutine();
    engine::Routine SpawnActionRoutine();
    engine::Routine DropRoutine();
    engine::Routine IdleActionRoutine();
    engine::Routine DespawnActionRoutine();
    engine::Routine BlinkDespawnRoutine();
    void SetAlpha(float alpha);
    void SetColour(engine::Color colour);
    float MovementStepTime() const;

    std::shared_ptr<Settings> settings_;
    engine::Ref<engine::Rigidbody2D> _rigidbody2D;
    ObjectType _objectType = ObjectType::Any;
    engine::TransformRef _targetTransform;
    engine::Vector2 _targetDirection{0.0f, 0.0f};
    engine::Vector3 _targetPosition{0.0f, 0.0f, 0.0f};
    float _currentMovementSpeed = 0.0f;
    engine::TransformRef _defaultTargetTransform;
    int _currentWaypoint = 0;
    float _waypointWaitTime = 0.0f;
    bool _accelerating = false;
    float _motionDeltaT = 0.0f;
    float _currentMotionDuration = 0.0f;
    float _currentMotionTime = 0.0f;
    engine::Vector2 _movementDirection{0.0f, 0.0f};
    float _timeSinceEntityActivated = 0.0f;
    int _waveRandomDirection = 1;
    std::vector<engine::Ref<engine::SpriteRenderer>> _spriteRendererArray;
    engine::Ref<TransformSequenceAnimator> _transformSequenceAnimator;
    engine::RoutineHandle _idleActionRoutine;
    engine::Vector3 _originalScale{1.0f, 1.0f, 1.0f};
    std::vector<engine::Color> _originalColorArray;
};
