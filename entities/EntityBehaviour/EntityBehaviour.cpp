/*
 * Binds one entity to its behaviour settings, ticks it and ramps its speed. Setup copies the
 * settings, rebuilds what depends on them and picks a target; from then on the engine callback
 * that matches the settings' movement mode runs Tick. Ticking needs both bound settings and
 * EnableUpdate(true), as _canUpdate starts out false. Tick either moves the entity directly or
 * steps its state machine. Accelerate and Decelerate share one set of ramp fields, so a change
 * from one to the other carries on from the current speed.
 */
#include "entities/EntityBehaviour/EntityBehaviour.h"

#include <algorithm>

#include "devtools/logging/Debug.h"
#include "devtools/logging/RequireInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "entities/EntityBehaviour/EntityBrainLibrary.h"
#include "entities/EntityBehaviour/StateMachine/EntityBehaviourStateMachine.h"
#include "entities/PlayerTarget.h"
#include "ui/TransformSequenceAnimator.h"
#include "world/spawning/SpawnController.h"

HOPLIN_REGISTER_COMPONENT(EntityBehaviour);

namespace {

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// The stored speed and the velocity count as at rest below this squared length.
constexpr float kRestSquared = 9.9999994e-11f;

}  // namespace

// Settings may not be bound yet. Initialize then returns at once and all three phases are declared
// idle until SetupWithSettings runs the same two calls.
void EntityBehaviour::Awake() {
    Initialize();
    DeclareIdlePhases();
}

void EntityBehaviour::EnableUpdate(bool enable) {
    _canUpdate = enable;
    DeclareIdlePhases();
}

void EntityBehaviour::DeclareIdlePhases() {
    using Movement = EntityBehaviourData::EntityMovementBehaviour;
    // One mode is compared against three values, so at most one phase stays active.
    // EveryPhysicsStep with _canUpdate true gives false, true, false below, and just FixedUpdate
    // is kept.
    const Movement movement = _entityBehaviourData.MovementBehaviour;
    // The conditions of Update, FixedUpdate and LateUpdate below.
    const bool ticksInUpdate = _initialized && hasSettings_ && movement == Movement::EveryFrame && _canUpdate;
    const bool ticksInFixedUpdate = hasSettings_ && movement == Movement::EveryPhysicsStep && _canUpdate;
    // _canUpdate is left out of this condition because LateUpdate still has work while paused: it
    // calls StopMovement.
    const bool actsInLateUpdate = hasSettings_ && movement == Movement::AfterFrame;
    SetPhasesIdle(kUpdatePhase, !ticksInUpdate);
    SetPhasesIdle(kFixedUpdatePhase, !ticksInFixedUpdate);
    SetPhasesIdle(kLateUpdatePhase, !actsInLateUpdate);
}

// Does nothing before Initialize has run with settings. Setup itself starts neither the movement
// nor the action routine, so an entity should be set up before it is enabled to get both here.
void EntityBehaviour::OnEnable() {
    if (!_initialized) {
        return;
    }
    if (_entityBehaviourData.StructureType == EntityBehaviourData::Structure::EntityType) {
        OnStartMovement();
    } else if (_entityBehaviourStateMachine) {
        _entityBehaviourStateMachine->ResumeAtFirstNode();
    }
    StartRoutine(StartActionRoutine());
}

void EntityBehaviour::OnDisable() {
    if (!_initialized) {
        return;
    }
    StopAllRoutines();
    // The handle may refer to a routine that was just stopped, so it is emptied along with them.
    _idleActionRoutine = {};
    if (TransformSequenceAnimator* animator = _transformSequenceAnimator.Get()) {
        animator->SetEnabled(false);
    }
    // Comes after the routines and the animator have been stopped, so neither can write over the
    // restored look.
    RestoreAppearance();
}

void EntityBehaviour::SetupEntityBehaviour(EntityType entityType, BehaviourBrainType brainType,
                                           const EnemyBehaviourData& behaviourData,
                                           const AreaSpawnPointData* spawnPointData,
                                           bool useDestinationPoints,
                                           const AreaSpawnPointData* destinationPointData,
                                           engine::Component* controllingComponent) {
    // A failed lookup returns before any field is touched, so an entity that was bound earlier
    // keeps its former settings and target.
    const class EntityBehaviourData* settings = EntityBrainLibrary::Find(brainType);
    if (settings == nullptr) {
        Debug::LogError("No behaviour settings for brain " + std::string(engine::EnumName(brainType)) + "; " +
                        gameObject().Name() + " stays where it is");
        return;
    }
    SetupWithSettings(entityType, *settings, &behaviourData, spawnPointData, useDestinationPoints,
                      destinationPointData, controllingComponent);
}

// The order matters: the fields come first because Initialize reads them, Initialize comes before
// the target because Setup stops the body it looked up, and the idle phases come last because they
// depend on the flags set on the way. The pointed-to data is copied, so the pointers need to stay
// valid just for the call.
void EntityBehaviour::SetupWithSettings(EntityType entityType, const class EntityBehaviourData& settings,
                                        const EnemyBehaviourData* behaviourData,
                                        const AreaSpawnPointData* spawnPointData, bool useDestinationPoints,
                                        const AreaSpawnPointData* destinationPointData,
                                        engine::Component* controllingComponent) {
    // A copy per entity: patrol marks and follow offsets written at run time stay its own.
    _entityBehaviourData = settings;
    // Must be set before Initialize, which returns at once while this is false.
    hasSettings_ = true;
    _entityComponent = controllingComponent;
    _entityType = entityType;
    _areaSpawnPointData = spawnPointData != nullptr ? std::optional(*spawnPointData) : std::nullopt;
    _useDestinationPoints = useDestinationPoints;
    _destinationPointData =
        destinationPointData != nullptr ? std::optional(*destinationPointData) : std::nullopt;
    // Without tuning a default row is stored, so the code below can read it unconditionally, while
    // GetEnemyBehaviourData reports null.
    hasTuning_ = behaviourData != nullptr;
    _enemyBehaviourData = behaviourData != nullptr ? *behaviourData : EnemyBehaviourData{};
    _isRetreating = false;
    // Drops speed factors left from an earlier setup, which would otherwise go on scaling the
    // velocity.
    WorldObjectEffects.clear();
    _wanderBrainListProb.clear();
    const EnemyBehaviourData& row = _enemyBehaviourData;
    _retreatBehaviourDataList = {
        {{}, RetreatDirectionType::SameDirection, row.SameDirectionProb},
        {{}, RetreatDirectionType::SmallTurn, row.SmallTurnProb},
        {{}, RetreatDirectionType::MediumTurn, row.MediumTurnProb},
        {{}, RetreatDirectionType::LargeTurn, row.LargeTurnProb},
        {{}, RetreatDirectionType::FullTurn, row.FullTurnProb},
        {{}, RetreatDirectionType::Reverse, row.ReverseProb},
        {{}, RetreatDirectionType::OppositePlayer, row.OppositePlayerProb},
    };
    _firstRetreatDirection = row.FirstRetreatType;
    _canCheckDirectionCorrect = true;
    _pauseProb = row.PauseProb;
    // With the ramp state cleared, the next Accelerate starts a new ramp from the current speed
    // instead of resuming one begun under the old settings.
    _accelerating = false;
    _accelerateRequestState = nullptr;
    // The inverse curve is cached by the address of its source. Assigning new settings can change
    // a curve's contents while its address stays the same, so the key has to be dropped here.
    reversedCurveSource_ = nullptr;
    Initialize();
    SetTargetFromSettings();
    DeclareIdlePhases();
}

// Runs again on each setup, so it rebuilds everything instead of adding to it. The colours and
// scale recorded as original are those the object has at this moment.
void EntityBehaviour::Initialize() {
    if (!hasSettings_) {
        return;
    }
    // Stays null when the settings don't use a rigidbody; StopMovement and UpdateRigidBodyMovement
    // then leave velocity alone.
    _rigidbody = _entityBehaviourData.UseRigidbody ? GetComponent<engine::Rigidbody2D>() : nullptr;
    _collider = GetComponent<engine::Collider2D>();
    _entityBehaviourStateMachine.reset();
    // This raw pointer came from the graph being discarded, so it is cleared with it and stays
    // null until a tick steps a new graph.
    _currentBehaviourState = nullptr;
    if (_entityBehaviourData.StructureType == EntityBehaviourData::Structure::EntityBehaviour) {
        if (const EntityBehaviourStateMachine* graph = _entityBehaviourData.StateMachineTemplate()) {
            _entityBehaviourStateMachine = graph->CreateEntityBehaviourStateMachine();
        }
    }
    std::vector<engine::SpriteRenderer*> renderers;
    gameObject().GetComponentsInChildren(renderers, true);
    _spriteRendererArray.assign(renderers.begin(), renderers.end());
    // Entry i is the colour of _spriteRendererArray[i]. Both lists are filled from the same vector
    // and must keep the same order and length.
    _originalColorArray.clear();
    for (const engine::SpriteRenderer* renderer : renderers) {
        _originalColorArray.push_back(renderer->GetColor());
    }
    _transformSequenceAnimator = gameObject().GetComponentInChildren<TransformSequenceAnimator>(true);
    _originalScale = transform().LocalScale();
    _originalMovementSpeed = _entityBehaviourData.MovementSpeedRange.x;
    // The destination area needs both the flag and the data; with the flag alone the spawn area is
    // used. If that is missing too, the result is empty and CurrentAreaCentre returns the origin.
    _currentDestinationPointData =
        _useDestinationPoints && _destinationPointData ? _destinationPointData : _areaSpawnPointData;
    _initialized = true;
}

// Where no target can be found, such as an empty waypoint list or no spawn controller, Setup isn't
// called and the previous target and velocity remain.
void EntityBehaviour::SetTargetFromSettings() {
    using Target = EntityBehaviourData::TargetTransformType;
    const class EntityBehaviourData& settings = _entityBehaviourData;
    switch (settings.TargetPositionType) {
        case Target::Player:
            Setup(_entityType, PlayerTarget::CurrentTransform());
            break;
        case Target::Transform:
            Setup(_entityType, settings.TargetTransform.Get());
            break;
        case Target::SpawnPoint:
            if (SpawnController* spawner =
                    RequireInstance<SpawnController>("an entity's spawn-point target")) {
                Setup(_entityType, spawner->GetSpawnPosition(SpawnTypes::SpawnPointTypeToEditorSpawnPointType(
                                       settings.SpawnPointType)));
            }
            break;
        case Target::Position: {
            const bool world = settings.Patrol == EntityBehaviourData::PatrolType::WorldPosition;
            const std::vector<WaypointData>& list =
                world ? settings.WorldWaypointList : settings.LocalWaypointList;
            // Calling front() on an empty vector is undefined, so this check must precede it.
            if (list.empty()) {
                break;
            }
            const WaypointData& first = list.front();
            if (settings.PointType == EntityBehaviourData::WaypointType::Vector2) {
                Setup(_entityType, engine::Vector3{first.WaypointVector2.x, first.WaypointVector2.y, 0.0f});
            } else if (world && first.WaypointTransform) {
                // The position is read once, so the entity heads for where the waypoint stands now
                // and doesn't follow it if it moves.
                Setup(_entityType, first.WaypointTransform->Position());
            }
            break;
        }
    }
}

void EntityBehaviour::Setup(EntityType entityType, engine::Transform* defaultTargetTransform) {
    _entityType = entityType;
    if (engine::Rigidbody2D* body = Body()) {
        body->SetVelocity({});
    }
    // TargetPoint reads this transform's position on each call, so a moving target is followed.
    // With a null transform it falls back to _targetPosition, which this overload leaves
    // unchanged.
    _defaultTargetTransform = defaultTargetTransform;
    _targetTransform = defaultTargetTransform;
}

void EntityBehaviour::Setup(EntityType entityType, engine::Vector3 targetPosition) {
    _entityType = entityType;
    if (engine::Rigidbody2D* body = Body()) {
        body->SetVelocity({});
    }
    _defaultTargetTransform = PlayerTarget::CurrentTransform();
    // TargetPoint prefers a transform to a fixed position, so an old transform left here would
    // hide the new position. The player is still kept as the default target.
    _targetTransform = nullptr;
    _targetPosition = targetPosition;
}

SpawnTarget EntityBehaviour::GetSpawnTarget() const {
    const class EntityBehaviourData& settings = _entityBehaviourData;
    SpawnTarget target;
    // The enums here are converted by number, so the settings' enums and the spawner's must keep
    // matching values.
    target.TargetPositionType =
        static_cast<SpawnTargetTypes::TargetPositionType>(settings.TargetPositionType);
    target.TargetTransform = settings.TargetTransform.Get();
    target.SpawnPointType = static_cast<int>(settings.SpawnPointType);
    target.Patrol = static_cast<SpawnTarget::PatrolType>(settings.Patrol);
    target.PointType = static_cast<SpawnTarget::WaypointType>(settings.PointType);
    const auto first = [](const std::vector<WaypointData>& list) -> std::optional<SpawnTarget::Waypoint> {
        if (list.empty()) {
            return std::nullopt;
        }
        return SpawnTarget::Waypoint{list.front().WaypointTransform.Get(), list.front().WaypointVector2};
    };
    target.FirstWorldWaypoint = first(settings.WorldWaypointList);
    target.FirstLocalWaypoint = first(settings.LocalWaypointList);
    return target;
}

SpawnAfterDespawn EntityBehaviour::GetSpawnAfterDespawn() const {
    const class EntityBehaviourData& settings = _entityBehaviourData;
    return {settings.SpawnObjectAfterDespawn, settings.Amount, settings.RandomSpawnRadius,
            settings.ObjectType};
}

float EntityBehaviour::ProbabilityToSpawnAnObject() const {
    return _entityBehaviourData.ProbabilityToSpawnAnObject;
}

void EntityBehaviour::Update() {
    if (_initialized && hasSettings_ &&
        _entityBehaviourData.MovementBehaviour == EntityBehaviourData::EntityMovementBehaviour::EveryFrame &&
        _canUpdate) {
        Tick();
    }
}

void EntityBehaviour::LateUpdate() {
    if (!hasSettings_ ||
        _entityBehaviourData.MovementBehaviour != EntityBehaviourData::EntityMovementBehaviour::AfterFrame) {
        return;
    }
    // While paused the body is stopped each frame, since it would otherwise coast on its last
    // velocity. The other two modes just skip their tick.
    if (!_canUpdate) {
        StopMovement();
        return;
    }
    Tick();
}

void EntityBehaviour::FixedUpdate() {
    if (hasSettings_ &&
        _entityBehaviourData.MovementBehaviour ==
            EntityBehaviourData::EntityMovementBehaviour::EveryPhysicsStep &&
        _canUpdate) {
        Tick();
    }
}

void EntityBehaviour::Tick() {
    if (_entityBehaviourData.StructureType == EntityBehaviourData::Structure::EntityType) {
        TypeMove();
    } else if (_entityBehaviourStateMachine) {
        _currentBehaviourState = _entityBehaviourStateMachine->OnUpdate(*this);
    }
    // Once the flag has been cleared, ticks add up their time until the 0.2 s cooldown is over. At
    // 0.05 s per tick that takes about four ticks.
    if (!_canCheckDirectionCorrect) {
        _checkDirectionCorrectTimer += TickDeltaTime();
        if (_checkDirectionCorrectTimer >= kCheckDirectionCorrectCoolDown) {
            _canCheckDirectionCorrect = true;
            _checkDirectionCorrectTimer = 0.0f;
        }
    }
}

engine::Rigidbody2D* EntityBehaviour::Body() const {
    return _rigidbody.Get();
}

engine::Vector3 EntityBehaviour::TargetPoint() const {
    if (const engine::Transform* target = _targetTransform.Get()) {
        return target->Position();
    }
    return _targetPosition;
}

engine::Vector3 EntityBehaviour::EntityPosition() const {
    return transform().Position();
}

float EntityBehaviour::TickDeltaTime() const {
    return engine::Time::DeltaTime();
}

float EntityBehaviour::MotionDeltaTime() const {
    return hasSettings_ && _entityBehaviourData.MovementBehaviour ==
                               EntityBehaviourData::EntityMovementBehaviour::AfterFrame
               ? 0.0f
               : engine::Time::DeltaTime();
}

engine::Vector2 EntityBehaviour::CurrentAreaCentre() const {
    if (_currentDestinationPointData) {
        if (const engine::Transform* centre = _currentDestinationPointData->SpawnPointTransform()) {
            const engine::Vector3 p = centre->Position();
            return {p.x, p.y};
        }
    }
    return {};
}

// ---------------------------------------------------------------- motion

void EntityBehaviour::StopMovement() {
    engine::Rigidbody2D* body = Body();
    // Comparing squares avoids a root; the limit matches a speed of about 0.00001. An entity
    // without a body, or one already at rest, returns here and keeps its _currentMovementSpeed.
    if (body == nullptr || body->Velocity().SqrMagnitude() < kRestSquared) {
        return;
    }
    body->SetVelocity({});
    _currentMovementSpeed = 0.0f;
}

void EntityBehaviour::UpdateRigidBodyMovement(engine::Vector2 velocity, bool worldEffect) {
    if (worldEffect) {
        // Factors multiply: with 0.5 and 0.8 registered, a velocity of (10, 0) becomes (4, 0).
        for (const auto& [collider, factor] : WorldObjectEffects) {
            velocity *= factor;
        }
    }
    if (engine::Rigidbody2D* body = Body()) {
        body->SetVelocity(velocity);
    }
}

// Registering a known collider again replaces its factor, so repeated calls don't stack. Entries
// aren't removed here; a factor of 1 makes one neutral.
void EntityBehaviour::SetWorldObectEffect(engine::Collider2D* collider, float speedEffector) {
    for (auto& [known, factor] : WorldObjectEffects) {
        if (known.Get() == collider) {
            factor = speedEffector;
            return;
        }
    }
    WorldObjectEffects.emplace_back(collider, speedEffector);
}

// Finds the time at which the curve reaches `value` by evaluating its inverse: a curve with the
// value 0.25 at time 0.5 gives back 0.5. The cache compares addresses, so a curve edited in place
// would still use the old inverse.
float EntityBehaviour::InverseCurveAt(const engine::AnimationCurve& curve, float value) {
    if (reversedCurveSource_ != &curve) {
        // Into the kept curve: ramps switch curves often, and a steady frame allocates nothing.
        curve.ReverseInto(reversedCurve_);
        reversedCurveSource_ = &curve;
    }
    return reversedCurve_.Evaluate(value);
}

void EntityBehaviour::StartRamp(float /*low*/, float /*high*/, float fraction,
                                const engine::AnimationCurve& curve, float duration) {
    _currentMotionDuration = duration;
    _motionDeltaT = InverseCurveAt(curve, fraction);
    // Starts the clock part-way instead of at zero. With a duration of 2 s and an inverse of 0.25
    // it starts at 0.5 s, leaving 1.5 s to run.
    _currentMotionTime = Clamp01(_motionDeltaT) * duration;
}

// Called once per tick while speeding up. A new ramp starts when none is accelerating or when a
// different, non-null state asks; a null request continues the running one. Example with a
// straight curve, low 2, high 6, speed 3 and duration 2 s: the fraction is 0.25, the clock starts
// at 0.5 s, a 0.1 s step makes t 0.3, and the speed becomes 3.2.
void EntityBehaviour::Accelerate(float low, float high, const engine::AnimationCurve& curve, float duration,
                                 const BasicState* requestState) {
    if (!_accelerating || (requestState != _accelerateRequestState && requestState != nullptr)) {
        _accelerateRequestState = requestState;
        _accelerating = true;
        // Equal limits would divide by zero; the speed then comes out as `low` whatever the
        // fraction.
        const float fraction = low == high ? 0.0f : Clamp01((_currentMovementSpeed - low) / (high - low));
        StartRamp(low, high, fraction, curve, duration);
    }
    _currentMotionTime += engine::Time::DeltaTime();
    // A duration of zero or less jumps straight to the end of the curve.
    const float t =
        _currentMotionDuration > 0.0f ? Clamp01(_currentMotionTime / _currentMotionDuration) : 1.0f;
    _motionDeltaT = t;
    // The curve's value is clamped, so a curve that overshoots can't push the speed outside low to
    // high.
    _currentMovementSpeed = low + (high - low) * Clamp01(curve.Evaluate(t));
}

// Mirrors Accelerate but runs the curve from its end back to its start, so the speed falls towards
// `low`. Here a null request does start a new ramp if the stored state isn't null.
void EntityBehaviour::Decelerate(float low, float high, const engine::AnimationCurve& curve, float duration,
                                 const BasicState* requestState) {
    if (_accelerating || requestState != _accelerateRequestState) {
        _accelerateRequestState = requestState;
        _accelerating = false;
        // Measures how much of the way down is done: with low 2, high 6 and speed 5 it is 0.25. On
        // a straight curve over 2 s, a 0.1 s step then gives t = 0.7 and a speed of 4.8.
        const float fraction = high == low ? 0.0f : Clamp01((_currentMovementSpeed - high) / (low - high));
        StartRamp(low, high, fraction, curve, duration);
    }
    _currentMotionTime += engine::Time::DeltaTime();
    // A duration of zero or less gives t = 0, the slow end of the ramp, at once.
    const float t =
        _currentMotionDuration > 0.0f ? Clamp01(1.0f - _currentMotionTime / _currentMotionDuration) : 0.0f;
    _motionDeltaT = t;
    _currentMovementSpeed = low + (high - low) * Clamp01(curve.Evaluate(t));
}
