/*
 * Connects a world object's behaviour to the component callbacks. Waking finds the shared settings
 * and records the object's scale and sprite colours; enabling starts movement and the life
 * routine; disabling stops the routines and puts the recorded look back, so a reused object starts
 * from its own appearance. The settings choose which update callback drives movement. The spawner
 * reads its instructions through the getters and passes the target in through Setup.
 */
#include "world/behaviour/ObjectBehaviour.h"

#include "devtools/logging/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "player/PlayerController.h"
#include "ui/TransformSequenceAnimator.h"

HOPLIN_REGISTER_COMPONENT(ObjectBehaviour);

void ObjectBehaviour::Awake() {
    settings_ = ObjectBehaviourLibrary::Find(_objectBehaviourData);
    // The body is looked up only when the settings ask for one. Otherwise the reference stays
    // empty and StopBody does nothing.
    if (settings_ && settings_->UseRigidbody) {
        _rigidbody2D = gameObject().GetComponent<engine::Rigidbody2D>();
    }
    std::vector<engine::SpriteRenderer*> renderers;
    gameObject().GetComponentsInChildren(renderers);
    for (engine::SpriteRenderer* renderer : renderers) {
        // Both arrays grow together, so one index names a renderer and its starting colour.
        // ResetActions depends on this pairing.
        _spriteRendererArray.emplace_back(renderer);
        _originalColorArray.push_back(renderer->GetColor());
    }
    _transformSequenceAnimator = gameObject().GetComponentInChildren<TransformSequenceAnimator>(true);
    _originalScale = transform().LocalScale();
}

void ObjectBehaviour::OnEnable() {
    // The spawner sets the target after activation, so on entry the target fields still hold their
    // defaults or the values of an earlier use.
    OnStartMovement();
    StartRoutine(LifeRoutine());
}

void ObjectBehaviour::OnDisable() {
    ResetActions();
}

void ObjectBehaviour::ResetActions() {
    // Routines stop before the look is restored; one left running would go on writing its own
    // scale or colour over it.
    StopAllRoutines();
    _idleActionRoutine = {};
    if (TransformSequenceAnimator* animator = _transformSequenceAnimator.Get()) {
        animator->SetEnabled(false);
    }
    transform().SetLocalScale(_originalScale);
    for (std::size_t i = 0; i < _spriteRendererArray.size(); ++i) {
        // A renderer that no longer resolves is skipped but keeps its slot, so the indices of the
        // others still match their colours.
        if (engine::SpriteRenderer* renderer = _spriteRendererArray[i].Get()) {
            renderer->SetColor(_originalColorArray[i]);
        }
    }
}

engine::Rigidbody2D* ObjectBehaviour::Rigidbody2D() const {
    return _rigidbody2D.Get();
}

void ObjectBehaviour::Update() {
    // The three update callbacks test for different values of one setting, so at most one of them
    // moves the object.
    if (settings_ && settings_->MovementBehaviour == Settings::ObjectMovementBehaviour::EveryFrame) {
        OnUpdateMovement(engine::Time::DeltaTime());
    }
}

// A position-driven object advances by the frame's time here too; only the physics step moves
// by the fixed step.
void ObjectBehaviour::LateUpdate() {
    if (settings_ && settings_->MovementBehaviour == Settings::ObjectMovementBehaviour::AfterFrameUpdates) {
        OnUpdateMovement(engine::Time::DeltaTime());
    }
}

void ObjectBehaviour::FixedUpdate() {
    if (settings_ && settings_->MovementBehaviour == Settings::ObjectMovementBehaviour::PhysicsStep) {
        OnUpdateMovement(engine::Time::FixedDeltaTime());
    }
}

float ObjectBehaviour::MovementStepTime() const {
    // Gives the same step time as the callback that drives movement, for code that moves the
    // object from a routine, such as the spread action.
    const bool physics =
        settings_ && settings_->MovementBehaviour == Settings::ObjectMovementBehaviour::PhysicsStep;
    return physics ? engine::Time::FixedDeltaTime() : engine::Time::DeltaTime();
}

void ObjectBehaviour::StopBody() {
    if (engine::Rigidbody2D* body = _rigidbody2D.Get()) {
        body->SetVelocity({0.0f, 0.0f});
    }
}

void ObjectBehaviour::Setup(ObjectType kind, engine::Transform& target) {
    _objectType = kind;
    // Clears any velocity left from an earlier use before the new target is set.
    StopBody();
    _defaultTargetTransform = &target;
    _targetTransform = &target;
}

void ObjectBehaviour::Setup(ObjectType kind, engine::Vector3 target) {
    _objectType = kind;
    StopBody();
    const PlayerController* player = PlayerController::Instance();
    _defaultTargetTransform = player ? &player->transform() : nullptr;
    // The earlier transform target is dropped so that it does not remain beside the new point. The
    // player, if there is one, serves as the default target.
    _targetTransform = nullptr;
    _targetPosition = target;
}

SpawnTarget ObjectBehaviour::GetSpawnTarget() const {
    SpawnTarget target;
    if (!settings_) {
        return target;
    }
    // These casts carry the bare number from one enum to another, so the values on both sides must
    // stay in step.
    target.TargetPositionType =
        static_cast<SpawnTargetTypes::TargetPositionType>(settings_->TargetPositionType);
    target.TargetTransform = settings_->TargetTransform.Get();
    target.SpawnPointType = static_cast<int>(settings_->SpawnPointType);
    target.Patrol = static_cast<SpawnTargetTypes::PatrolType>(settings_->Patrol);
    target.PointType = static_cast<SpawnTargetTypes::WaypointType>(settings_->PointType);
    // An empty list gives nullopt, which the spawner can tell apart from a waypoint whose
    // transform is null.
    const auto first = [](const std::vector<WaypointData>& list) -> std::optional<SpawnTarget::Waypoint> {
        if (list.empty()) {
            return std::nullopt;
        }
        return SpawnTarget::Waypoint{list.front().WaypointTransform.Get(), list.front().WaypointVector2};
    };
    target.FirstWorldWaypoint = first(settings_->WorldWaypointList);
    target.FirstLocalWaypoint = first(settings_->LocalWaypointList);
    return target;
}

SpawnAfterDespawn ObjectBehaviour::GetSpawnAfterDespawn() const {
    SpawnAfterDespawn after;
    if (settings_) {
        after.SpawnObjectAfterDespawn = settings_->SpawnObjectAfterDespawn;
        after.Amount = settings_->Amount;
        after.RandomSpawnRadius = settings_->RandomSpawnRadius;
        after.ObjectType = settings_->ObjectType;
    }
    return after;
}

float ObjectBehaviour::ProbabilityToSpawnAnObject() const {
    return settings_ ? settings_->ProbabilityToSpawnAnObject : 1.0f;
}

void ObjectBehaviour::StartIdleAction() {
    // A second call while the stored routine runs is ignored, so repeated calls do not stack
    // animations.
    if (_idleActionRoutine.IsRunning()) {
        return;
    }
    _idleActionRoutine = StartRoutine(IdleActionRoutine());
}

void ObjectBehaviour::StopIdleAction() {
    StopRoutine(_idleActionRoutine);
    _idleActionRoutine = {};
}

HOPLIN_METHODS(ObjectBehaviour) {
    m.Add("StartIdleAction", &ObjectBehaviour::StartIdleAction);
    m.Add("StopIdleAction", &ObjectBehaviour::StopIdleAction);
}
