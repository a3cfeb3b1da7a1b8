/*
 * Holds the settings that shape a spawned object's behaviour, and the lookup that shares one set
 * of them between objects. Enums choose the variant of each stage, and many of the values beside
 * them matter only to one variant. Fields presents the stored members to a visitor under fixed
 * names, while members it leaves out must be set by code. Objects reach a set by its name through
 * the library and hold it by shared pointer.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ObjectReference.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Gradient.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/EnumNames.h"
#include "engine/reflect/MathFields.h"
#include "world/data/SpawnTypes.h"
#include "world/data/WaypointData.h"
#include "world/data/WorldTypes.h"

// The settings of a spawned object's behaviour: how it appears, idles, goes and moves. One asset
// (content/data/ObjectBehaviourData/NAME.json) is shared by every object that names it, and the
// behaviour writes its run-time state into it (the follow offset, the patrol flag, the waypoints'
// marks), so objects that share an asset share that state.
class ObjectBehaviourData {
public:
    // GetSpawnTarget casts this value by number to the spawner's own enum, so the numbers must not
    // be changed on one side only. The same holds for PatrolType and WaypointType.
    enum class TargetTransformType : int { Player = 0, Transform = 1, SpawnPoint = 2, Position = 3 };
    // The macro repeats the enumerators declared above it, so a new value has to be added in both
    // places.
    HOPLIN_NESTED_ENUM(TargetTransformType, Player, Transform, SpawnPoint, Position)
    enum class PatrolType : int { WorldPosition = 0, LocalPosition = 1 };
    HOPLIN_NESTED_ENUM(PatrolType, WorldPosition, LocalPosition)
    enum class WaypointType : int { Transform = 0, Vector2 = 1 };
    HOPLIN_NESTED_ENUM(WaypointType, Transform, Vector2)
    enum class ObjectMovementBehaviour : int { EveryFrame = 0, AfterFrameUpdates = 1, PhysicsStep = 2 };
    // EveryFrame moves the object in Update, AfterFrameUpdates in LateUpdate, both by the frame's
    // time; PhysicsStep moves it in FixedUpdate by the fixed step.
    HOPLIN_NESTED_ENUM(ObjectMovementBehaviour, EveryFrame, AfterFrameUpdates, PhysicsStep)
    enum class MovementType : int { WaveTo = 0, MoveTo = 1 };
    HOPLIN_NESTED_ENUM(MovementType, WaveTo, MoveTo)
    enum class FollowTargetCalculation : int { Recalculate = 0, Static = 1 };
    HOPLIN_NESTED_ENUM(FollowTargetCalculation, Recalculate, Static)
    enum class ObjectRotationBehaviour : int {
        NoRotation = 0,
        RotateOverTime = 1,
        SnapRotationToMatchDirection = 2
    };
    HOPLIN_NESTED_ENUM(ObjectRotationBehaviour, NoRotation, RotateOverTime, SnapRotationToMatchDirection)
    enum class SpawnActionType : int { None = 0, ScaleUp = 1, FadeIn = 2, Spread = 3, Drop = 4 };
    // ScaleUp and FadeIn change only the look, while Spread and Drop move the object. Drop needs a
    // rigidbody: without one it logs an error and ends.
    HOPLIN_NESTED_ENUM(SpawnActionType, None, ScaleUp, FadeIn, Spread, Drop)
    enum class IdleActionType : int { None = 0, Scale = 1, Punch = 2, Blink = 3 };
    // Scale and Punch are played by a TransformSequenceAnimator on the object or its children, and
    // do nothing when there is none. Blink recolours the sprites itself and runs until stopped.
    HOPLIN_NESTED_ENUM(IdleActionType, None, Scale, Punch, Blink)
    enum class DespawnActionType : int { None = 0, ScaleDown = 1, FadeOut = 2, Blink = 3 };
    // None leaves out only the effect; an object whose time is up is still removed.
    HOPLIN_NESTED_ENUM(DespawnActionType, None, ScaleDown, FadeOut, Blink)

    std::string ObjectBehaviourName;
    bool UseTypeMovement = false;
    TargetTransformType TargetPositionType = TargetTransformType::Player;
    SpawnTypes::ObjectSpawnPointType SpawnPointType = SpawnTypes::ObjectSpawnPointType::ObjectSpawnPoint1;
    // Scene data: set by the scene that owns the target, not by the file.
    engine::TransformRef TargetTransform;
    bool CanStopPatrol = false;
    bool RepeatPatrol = true;
    // The file gives the starting value; after that, a change made through one object is seen by
    // all that share the asset.
    bool OnPatrol = false;
    PatrolType Patrol = PatrolType::WorldPosition;
    WaypointType PointType = WaypointType::Transform;
    std::vector<WaypointData> WorldWaypointList;
    // Not visited by Fields, so it takes no value from the asset file.
    engine::TransformRef LocalParentTransform;
    std::vector<WaypointData> LocalWaypointList;
    ObjectMovementBehaviour MovementBehaviour = ObjectMovementBehaviour::EveryFrame;
    // Decides whether Awake looks for a body. When false, Spread moves the transform instead and
    // Drop cannot run.
    bool UseRigidbody = true;
    engine::Vector2 MovementSpeedRange{3.5f, 5.0f};
    engine::AnimationCurve AccelerationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float AccelerationDurationInSeconds = 1.0f;
    engine::AnimationCurve DecelerationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float DecelerationDurationInSeconds = 1.0f;
    MovementType MoveType = MovementType::WaveTo;
    float Frequency = 1.0f;
    FollowTargetCalculation FollowTargetType = FollowTargetCalculation::Recalculate;
    engine::Vector2 FollowDistanceRange{0.0f, 0.0f};
    // Run-time state as well as a stored value, shared like the patrol flag.
    float FollowTargetOffset = 0.0f;
    engine::Vector2 FollowTargetPosition{0.0f, 0.0f};
    float ArrivalDistance = 0.1f;
    ObjectRotationBehaviour RotationType = ObjectRotationBehaviour::NoRotation;
    float TurnRateInDegreesPerSecond = 15.0f;
    bool RotationDampensMovement = false;
    float RotationDampenReleaseThreshold = 0.1f;
    float MovementDampingRatio = 0.0f;
    SpawnActionType SpawnAction = SpawnActionType::None;
    // In seconds, as are the other durations of the spawn and despawn actions. Zero skips the
    // effect.
    float ScaleUpDuration = 1.0f;
    float FadeInDuration = 1.0f;
    // The speed at the start of the spread. As it falls evenly to zero, the object covers about
    // half of speed times duration: 2 units per second over 1 second carries it about 1 unit.
    float SpreadSpeed = 1.0f;
    float SpreadDuration = 1.0f;
    // Scales the launch direction into an impulse, so the speed it gives also depends on the mass
    // of the body.
    float BurstSpeed = 1.0f;
    // Used both as the body's gravity scale and as the factor on the pull that DropRoutine adds
    // itself: 0.5 gives about 4.9 units per second squared.
    float DropGravityScale = 1.0f;
    // How far below its starting height the object lands. At 0 the drop ends at once, because its
    // loop runs only while the object is above the ground.
    float GroundDepth = 1.0f;
    IdleActionType IdleAction = IdleActionType::None;
    // When true the idle action starts by itself after the spawn action; when false it waits for a
    // call to StartIdleAction.
    bool AlwaysAnimate = true;
    engine::Vector2 ScaleAnimationScale{1.04f, 1.04f};
    float ScaleStartDelay = 0.0f;
    float ScaleDuration = 0.4f;
    float ScaleNextAnimationDelay = 1.0f;
    engine::Vector3 PunchAnimationScale{0.05f, 0.05f, 0.05f};
    int PunchAnimationVibrato = 8;
    float PunchAnimationElasticity = 1.0f;
    float PunchStartDelay = 0.0f;
    float PunchDuration = 0.4f;
    float PunchNextAnimationDelay = 1.0f;
    // Gradient lengths per second: at 1 the colour takes a second to reach the end of the gradient
    // and another to come back.
    float IdleBlinkSpeed = 1.0f;
    engine::Gradient IdleBlinkGradient;
    DespawnActionType DespawnAction = DespawnActionType::None;
    float ScaleDownDuration = 1.0f;
    float FadeOutDuration = 1.0f;
    // Alpha change per second: at 2 a sprite fades out in half a second and is fully visible again
    // after a whole one.
    float DespawnBlinkSpeed = 1.0f;
    engine::Gradient DespawnBlinkGradient;
    float DespawnBlinkDuration = 1.0f;
    // When false the life routine ends after the spawn action, so the despawn action and the time
    // range below go unused.
    bool DespawnOverTime = false;
    // Shortest and longest wait in seconds, counted from the end of the spawn action. Equal values
    // give a fixed wait.
    engine::Vector2 RandomDespawnTime{1.0f, 1.0f};
    float ProbabilityToSpawnAnObject = 1.0f;
    // This switch and the three fields after it are copied together into SpawnAfterDespawn for the
    // spawner to act on.
    bool SpawnObjectAfterDespawn = false;
    // The kind to spawn afterwards, not the kind of this object, which arrives through Setup. The
    // member shares its name with the type, so the type is written with its WorldTypes qualifier.
    WorldTypes::ObjectType ObjectType = WorldTypes::ObjectType::Any;
    int Amount = 0;
    engine::Vector2 RandomSpawnRadius{0.0f, 0.0f};

    // The waypoint list that Patrol selects.
    std::vector<WaypointData>& PatrolList() {
        // Returns a reference, so marks written on the waypoints stay in the shared asset; a copy
        // would lose them.
        return Patrol == PatrolType::WorldPosition ? WorldWaypointList : LocalWaypointList;
    }

    template <class V>
    void Fields(V& v) {
        // The strings are the stored names, separate from the member names: changing one means
        // that files written with the old name no longer match.
        v("ObjectBehaviourName", ObjectBehaviourName);
        v("UseTypeMovement", UseTypeMovement);
        v("TargetPositionType", TargetPositionType);
        v("SpawnPointType", SpawnPointType);
        v("CanStopPatrol", CanStopPatrol);
        v("RepeatPatrol", RepeatPatrol);
        v("OnPatrol", OnPatrol);
        v("Patrol", Patrol);
        v("PointType", PointType);
        v("WorldWaypointList", WorldWaypointList);
        v("LocalWaypointList", LocalWaypointList);
        v("MovementBehaviour", MovementBehaviour);
        v("UseRigidbody", UseRigidbody);
        v("MovementSpeedRange", MovementSpeedRange);
        v("AccelerationCurve", AccelerationCurve);
        v("AccelerationDurationInSeconds", AccelerationDurationInSeconds);
        v("DecelerationCurve", DecelerationCurve);
        v("DecelerationDurationInSeconds", DecelerationDurationInSeconds);
        v("MoveType", MoveType);
        v("Frequency", Frequency);
        v("FollowTargetType", FollowTargetType);
        v("FollowDistanceRange", FollowDistanceRange);
        v("FollowTargetOffset", FollowTargetOffset);
        v("FollowTargetPosition", FollowTargetPosition);
        v("ArrivalDistance", ArrivalDistance);
        v("RotationType", RotationType);
        v("TurnRateInDegreesPerSecond", TurnRateInDegreesPerSecond);
        v("RotationDampensMovement", RotationDampensMovement);
        v("RotationDampenReleaseThreshold", RotationDampenReleaseThreshold);
        v("MovementDampingRatio", MovementDampingRatio);
        v("SpawnAction", SpawnAction);
        v("ScaleUpDuration", ScaleUpDuration);
        v("FadeInDuration", FadeInDuration);
        v("SpreadSpeed", SpreadSpeed);
        v("SpreadDuration", SpreadDuration);
        v("BurstSpeed", BurstSpeed);
        v("DropGravityScale", DropGravityScale);
        v("GroundDepth", GroundDepth);
        v("IdleAction", IdleAction);
        v("AlwaysAnimate", AlwaysAnimate);
        v("ScaleAnimationScale", ScaleAnimationScale);
        v("ScaleStartDelay", ScaleStartDelay);
        v("ScaleDuration", ScaleDuration);
        v("ScaleNextAnimationDelay", ScaleNextAnimationDelay);
        v("PunchAnimationScale", PunchAnimationScale);
        v("PunchAnimationVibrato", PunchAnimationVibrato);
        v("PunchAnimationElasticity", PunchAnimationElasticity);
        v("PunchStartDelay", PunchStartDelay);
        v("PunchDuration", PunchDuration);
        v("PunchNextAnimationDelay", PunchNextAnimationDelay);
        v("IdleBlinkSpeed", IdleBlinkSpeed);
        v("IdleBlinkGradient", IdleBlinkGradient);
        v("DespawnAction", DespawnAction);
        v("ScaleDownDuration", ScaleDownDuration);
        v("FadeOutDuration", FadeOutDuration);
        v("DespawnBlinkSpeed", DespawnBlinkSpeed);
        v("DespawnBlinkGradient", DespawnBlinkGradient);
        v("DespawnBlinkDuration", DespawnBlinkDuration);
        v("DespawnOverTime", DespawnOverTime);
        v("RandomDespawnTime", RandomDespawnTime);
        v("ProbabilityToSpawnAnObject", ProbabilityToSpawnAnObject);
        v("SpawnObjectAfterDespawn", SpawnObjectAfterDespawn);
        v("ObjectType", ObjectType);
        v("Amount", Amount);
        v("RandomSpawnRadius", RandomSpawnRadius);
    }
};

// The shared settings assets by name, read on first use and kept for the run. A name without a
// readable file is logged once and gives no asset.
class ObjectBehaviourLibrary {
public:
    // Callers that give the same name share one object, and each shared pointer keeps it alive.
    // The result is null when the name has no asset, so callers must check it.
    static std::shared_ptr<ObjectBehaviourData> Find(std::string_view name);
    // Tests and tools: an asset that needs no file.
    static void Register(std::string name, std::shared_ptr<ObjectBehaviourData> settings);
    // Objects that already hold a shared pointer keep their settings valid; clearing the library
    // cannot free an asset still in use.
    static void Clear();
};
