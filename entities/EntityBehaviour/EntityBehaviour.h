#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "entities/data/EntityBehaviourData.h"
#include "entities/data/RetreatRestrictionTypes.h"
#include "foundation/data/EnemyBehaviourData.h"
#include "world/data/AreaSpawnPointData.h"
#include "world/spawning/SpawnedBehaviour.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine
class BasicState;
class EntityBehaviourStateMachine;
class StateNode;
class TransformSequenceAnimator;

// Moves one entity: owns its body's velocity, its direction, speed and target, and a private
// copy of its brain's behaviour graph. Ticks per frame, after the frame's updates or per
// physics step as the settings say; each tick steps the graph (whose movement states call the
// steering operations below) or, without a graph, moves straight at the target.
class EntityBehaviour : public engine::Component, public SpawnedEntityBehaviour {
    HOPLIN_COMPONENT(EntityBehaviour)
public:
    using BehaviourBrainType = EntityBehaviourData::BehaviourBrainType;
    using EntityType = WorldTypes::EntityType;
    using RetreatDirectionType = RetreatDirectionTypes::RetreatDirectionType;
    using RetreatRestrictionType = RetreatRestrictionTypes::RetreatRestrictionType;

    enum class AvoidanceType : int { None = 0, SimpleAvoidance = 1 };
    HOPLIN_NESTED_ENUM(AvoidanceType, None, SimpleAvoidance)
    enum class DirectionFromTargetType : int {
        Right = 0,
        TopRight = 1,
        Top = 2,
        TopLeft = 3,
        Left = 4,
        BottomLeft = 5,
        Bottom = 6,
        BottomRight = 7,
    };
    HOPLIN_NESTED_ENUM(DirectionFromTargetType, Right, TopRight, Top, TopLeft, Left, BottomLeft, Bottom,
                       BottomRight)
    enum ControlFlags : int {
        AllowBehaviourDuringTutorial = 1,
        DrawGizmos = 2,
        AllowBehaviourWhenNotRendering = 4,
    };

    static constexpr float kCheckDirectionCorrectCoolDown = 0.2f;

    template <class V>
    void Fields(V& v) {
        Component::Fields(v);
        v("_controlFlags", _controlFlags);
        v("_drawGizmosWhenNotSelected", _drawGizmosWhenNotSelected);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;

    // ------------------------------------------------------------ binding and targets
    void SetupEntityBehaviour(EntityType entityType, BehaviourBrainType brainType,
                              const EnemyBehaviourData& behaviourData,
                              const AreaSpawnPointData* spawnPointData, bool useDestinationPoints,
                              const AreaSpawnPointData* destinationPointData,
                              engine::Component* controllingComponent);
    // Binds settings directly (tests, tools): what SetupEntityBehaviour does after the lookup.
    void SetupWithSettings(EntityType entityType, const EntityBehaviourData& settings,
                           const EnemyBehaviourData* behaviourData, const AreaSpawnPointData* spawnPointData,
                           bool useDestinationPoints, const AreaSpawnPointData* destinationPointData,
                           engine::Component* controllingComponent);
    void Setup(EntityType entityType, engine::Transform* defaultTargetTransform);
    void Setup(EntityType entityType, engine::Transform& target) override { Setup(entityType, &target); }
    void Setup(EntityType entityType, engine::Vector3 targetPosition) override;
    // What the spawner reads of the settings.
    SpawnTarget GetSpawnTarget() const override;
    SpawnAfterDespawn GetSpawnAfterDespawn() const override;
    float ProbabilityToSpawnAnObject() const override;
    void OnStartMovement();
    void SetRetreating(bool retreating) { _isRetreating = retreating; }
    void UpdateEventSpeedMultiplier(float multiplier) { _eventSpeedMulitiplier = multiplier; }
    void EnableUpdate(bool enable);
    void EnableUseFirstRetreatDirection(bool enable) { _useFirstRetreatDirection = enable; }

    // ------------------------------------------------------------ motion
    void StopMovement();
    void UpdateRigidBodyMovement(engine::Vector2 velocity, bool worldEffect);
    void SetWorldObectEffect(engine::Collider2D* collider, float speedEffector);
    void Accelerate(float low, float high, const engine::AnimationCurve& curve, float duration,
                    const BasicState* requestState);
    void Decelerate(float low, float high, const engine::AnimationCurve& curve, float duration,
                    const BasicState* requestState);

    // ------------------------------------------------------------ direction
    void ResetTargetDirectionToTarget();
    void ResetTargetDirectionFromTarget();
    void ResetTargetDirectionWithOffset(engine::Vector3 offset);
    void ResetTargetDirection();
    void ResetToRandomDirection();
    void ResetTargetDirectionToArea(engine::Vector2 width, engine::Vector2 height);
    void ResetTargetDirectionToRestrictedPosition(engine::Vector2 restrictedPosition, float restrictedRadius);
    void SetDirection(float angle);
    void AvoidanceMovement(float avoidanceCheckDistance, int layerMask);
    DirectionFromTargetType GetDirectionFromTarget() const;
    static engine::Vector2 EnsureLowHigh(engine::Vector2 range, engine::Vector2 /*targetSpeed*/);

    // ------------------------------------------------------------ areas and retreat
    bool IsPositionWithinRestrictedRange(engine::Vector2 restrictPosition, float restrictRadius) const;
    float GetMaxDistanceWithinRange(engine::Vector2 restrictPosition, float restrictRadius) const;
    std::pair<bool, bool> IsPositionIsTheMaxDistanceWithinPlayerRadius(float torrencePercentage) const;
    bool RequiredDirectionCorrect();
    void SelectRetreatDirection();
    void StartRetreating();

    // ------------------------------------------------------------ appearance
    void StartIdleAction();
    void StopIdleAction();

    // ------------------------------------------------------------ reading
    EntityBehaviourStateMachine* StateMachine() const { return _entityBehaviourStateMachine.get(); }
    // Null until the entity has settings.
    const class EntityBehaviourData* BehaviourSettings() const {
        return hasSettings_ ? &_entityBehaviourData : nullptr;
    }
    engine::Component* EntityComponent() const { return _entityComponent.Get(); }
    EntityType GetEntityType() const { return _entityType; }
    engine::Transform* TargetTransform() const { return _targetTransform.Get(); }
    engine::Vector2 CurrentDirection() const { return _currentDirection; }
    void SetCurrentDirection(engine::Vector2 direction) { _currentDirection = direction; }
    engine::Vector3 TargetPosition() const { return _targetPosition; }
    float CurrentMovementSpeed() const { return _currentMovementSpeed; }
    void SetCurrentMovementSpeed(float speed) { _currentMovementSpeed = speed; }
    StateNode* CurrentBehaviourState() const { return _currentBehaviourState; }
    float EventSpeedMulitplier() const { return _eventSpeedMulitiplier; }
    engine::Transform* DefaultTargetTransform() const { return _defaultTargetTransform.Get(); }
    int EntityControlFlags() const { return _controlFlags; }
    const EnemyBehaviourData* GetEnemyBehaviourData() const {
        return hasTuning_ ? &_enemyBehaviourData : nullptr;
    }
    const AreaSpawnPointData* CurrentDestinationPointData() const {
        return _currentDestinationPointData ? &*_currentDestinationPointData : nullptr;
    }
    bool UseDestinationPoints() const { return _useDestinationPoints; }
    const std::vector<RetreatBehaviourData>& RetreatBehaviourDataList() const {
        return _retreatBehaviourDataList;
    }
    RetreatDirectionType FirstRetreatDirection() const { return _firstRetreatDirection; }
    RetreatDirectionType SelectedRetreatDirection() const { return _selectedRetreatDirection; }
    bool UseFirstRetreatDirection() const { return _useFirstRetreatDirection; }
    bool IsRetreating() const { return _isRetreating; }
    bool CanUpdate() const { return _canUpdate; }
    bool Initialized() const { return _initialized; }
    int CurrentWaypoint() const { return _currentWaypoint; }
    engine::Rigidbody2D* Body() const;

    // The point the entity heads for: its target transform's position, else its target position.
    engine::Vector3 TargetPoint() const;
    engine::Vector3 EntityPosition() const;
    // The tick's time step: the frame time, or the physics step inside physics steps.
    float TickDeltaTime() const;
    // The step that moves a transform: as TickDeltaTime, but 0 for AfterFrame settings.
    float MotionDeltaTime() const;
    // The centre of the entity's current spawn or destination area, or the origin without one.
    engine::Vector2 CurrentAreaCentre() const;

    // Routines of the appearance actions (one frame apart unless a wait is named).
    engine::Routine StartActionRoutine();
    engine::Routine SpawnActionRoutine();
    engine::Routine IdleActionRoutine();
    engine::Routine DespawnActionRoutine();

    // Plays the despawn action, then gives the entity back to the spawner (or its pool).
    void Despawn();

    // One tick of direct movement (settings without a graph).
    void TypeMove();
    // Turns the body as the settings' RotationType asks and moves it along `direction` at the
    // current speed, straight or on a wave whose phase started at `waveStartTime`.
    void MoveWithRotation(engine::Vector2 direction, bool wave, float frequency, float waveStartTime,
                          int waveSign, bool applyWorldEffects);
    void CalculateFollowOffset();
    WaypointData* GetNextWaypoint();
    void GetWaypoint();
    void AtWaypoint();

private:
    // Tells the world which of Update, FixedUpdate and LateUpdate do nothing as things stand
    // (paused, or not the phase the settings move in); called whenever those inputs change.
    void DeclareIdlePhases();
    void Initialize();
    void Tick();
    void SetTargetFromSettings();
    void StartRamp(float low, float high, float fraction, const engine::AnimationCurve& curve,
                   float duration);
    float InverseCurveAt(const engine::AnimationCurve& curve, float value);
    void AimAtTarget();
    void TurnOverTime(engine::Vector2 direction);
    void RotateToward(engine::Vector2 up, bool interpolate);
    void SetRendererColours(const engine::Color* colours, float alpha);
    void SetRenderersFromGradient(const engine::Gradient& gradient, float position);
    void RestoreAppearance();
    engine::Routine DespawnAndReturnRoutine();
    void ReturnToSpawner();

    engine::Ref<engine::Rigidbody2D> _rigidbody;
    engine::Ref<engine::Collider2D> _collider;
    std::unique_ptr<EntityBehaviourStateMachine> _entityBehaviourStateMachine;
    class EntityBehaviourData _entityBehaviourData;
    bool hasSettings_ = false;
    engine::Ref<engine::Component> _entityComponent;
    EntityType _entityType = EntityType::Any;
    engine::TransformRef _targetTransform;
    engine::Vector2 _currentDirection;
    engine::Vector2 _targetDirection;
    engine::Vector3 _targetPosition;
    float _currentMovementSpeed = 0.0f;
    StateNode* _currentBehaviourState = nullptr;
    int _currentWaypoint = 0;
    float _waypointWaitTime = 0.0f;
    float _timeSinceEntityActivated = 0.0f;
    int _waveRandomDirection = 1;
    bool _accelerating = false;
    float _motionDeltaT = 0.0f;
    float _currentMotionDuration = 0.0f;
    float _currentMotionTime = 0.0f;
    const BasicState* _accelerateRequestState = nullptr;
    engine::Vector2 _movementDirection;
    // Speed factors of world objects, in the order they were first registered.
    std::vector<std::pair<engine::Ref<engine::Collider2D>, float>> WorldObjectEffects;
    float _eventSpeedMulitiplier = 0.0f;
    engine::TransformRef _defaultTargetTransform;
    int _controlFlags = 0;
    bool _drawGizmosWhenNotSelected = false;
    engine::RoutineHandle _idleActionRoutine;
    engine::Ref<TransformSequenceAnimator> _transformSequenceAnimator;
    std::vector<engine::Ref<engine::SpriteRenderer>> _spriteRendererArray;
    engine::Vector3 _originalScale = engine::Vector3::One();
    std::vector<engine::Color> _originalColorArray;
    float _originalMovementSpeed = 0.0f;
    bool _initialized = false;
    EnemyBehaviourData _enemyBehaviourData;
    bool hasTuning_ = false;
    std::optional<AreaSpawnPointData> _areaSpawnPointData;
    std::optional<AreaSpawnPointData> _destinationPointData;
    std::optional<AreaSpawnPointData> _currentDestinationPointData;
    bool _useDestinationPoints = false;
    std::vector<RetreatBehaviourData> _retreatBehaviourDataList;
    std::vector<float> _wanderBrainListProb;
    float _pauseProb = 0.0f;
    RetreatDirectionType _firstRetreatDirection = RetreatDirectionType::Any;
    bool _useFirstRetreatDirection = false;
    bool _isRetreating = false;
    RetreatDirectionType _selectedRetreatDirection = RetreatDirectionType::Any;
    bool _canCheckDirectionCorrect = true;
    float _checkDirectionCorrectTimer = 0.0f;
    bool _canUpdate = false;
    // The ramp's inverse curve, kept while the same curve ramps again.
    const engine::AnimationCurve* reversedCurveSource_ = nullptr;
    engine::AnimationCurve reversedCurve_;
};
