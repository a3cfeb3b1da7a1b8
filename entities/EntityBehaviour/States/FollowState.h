/*
 * Declares the follow node: authored settings, which Fields visits, and runtime values kept
 * between ticks. OnArrivalType is looked at first when a heading is chosen; MoveAfterArrivalType
 * affects that choice only when it is Move, and KeepDirectionDuration only when that in turn is
 * KeepDirection. OnUpdate drives a whole tick and calls Move itself.
 */
#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/reflect/EnumNames.h"
#include "entities/EntityBehaviour/EntityBehaviour.h"
#include "entities/EntityBehaviour/StateMachine/BasicState.h"

// Chases the target at an offset; on arrival it keeps following, keeps its direction for a
// while, stops, or goes back to its pool.
class FollowState final : public StateNodeKind<FollowState, BasicState> {
public:
    // The order differs from the settings asset's enumeration of the same name.
    enum class FollowTargetCalculation : int { Static = 0, Recalculate = 1 };
    // The macro lists the enumerators again, so a new one has to be added in both places.
    HOPLIN_NESTED_ENUM(FollowTargetCalculation, Static, Recalculate)
    enum class ArrivalType : int { Move = 0, Stop = 1, Destroy = 2 };
    HOPLIN_NESTED_ENUM(ArrivalType, Move, Stop, Destroy)
    enum class MoveArrivalType : int { KeepFollowing = 0, KeepDirection = 1 };
    HOPLIN_NESTED_ENUM(MoveArrivalType, KeepFollowing, KeepDirection)
    enum class MovementType : int { MoveTo = 0, WaveTo = 1 };
    HOPLIN_NESTED_ENUM(MovementType, MoveTo, WaveTo)

    std::string_view Kind() const override { return "FollowState"; }

    // The base fields are visited first. Timers, flags and the remembered heading are left out
    // because they are runtime state and not authored.
    template <class V>
    void Fields(V& v) {
        BasicState::Fields(v);
        v("FollowTargetType", FollowTargetType);
        v("FollowDistanceRange", FollowDistanceRange);
        v("FollowTargetOffset", FollowTargetOffset);
        v("FollowTargetPosition", FollowTargetPosition);
        v("OnArrivalType", OnArrivalType);
        v("ArrivalDistance", ArrivalDistance);
        v("MoveAfterArrivalType", MoveAfterArrivalType);
        v("KeepDirectionDuration", KeepDirectionDuration);
        v("MovementSpeedRange", MovementSpeedRange);
        v("AccelerationCurve", AccelerationCurve);
        v("DecelerationCurve", DecelerationCurve);
        v("AccelerationDurationInSeconds", AccelerationDurationInSeconds);
        v("DecelerationDurationInSeconds", DecelerationDurationInSeconds);
        v("MoveType", MoveType);
        v("Frequency", Frequency);
        v("AvoidanceType", AvoidanceType);
        v("AvoidanceCheckDistance", AvoidanceCheckDistance);
        v("AvoidanceLayerMask", AvoidanceLayerMask);
    }

    void OnStart(EntityBehaviour& entity) override;
    StateNode* OnUpdate(EntityBehaviour& entity) override;
    // Replaces FollowTargetOffset and FollowTargetPosition, whatever was authored there.
    void CalculateFollowOffset();
    bool DidArrive(const EntityBehaviour& entity) const;
    void Move(EntityBehaviour& entity);

    FollowTargetCalculation FollowTargetType = FollowTargetCalculation::Static;
    // Bounds of the drawn offset's length, from x to y.
    engine::Vector2 FollowDistanceRange{0.0f, 10.0f};
    float FollowTargetOffset = 0.0f;
    // Added to the aim while the entity has not arrived. Left near zero, it is drawn at start even
    // for Static.
    engine::Vector2 FollowTargetPosition;
    ArrivalType OnArrivalType = ArrivalType::Move;
    // Measured in the plane to TargetPoint(); at zero or less the entity never counts as arrived.
    float ArrivalDistance = 0.1f;
    MoveArrivalType MoveAfterArrivalType = MoveArrivalType::KeepFollowing;
    float KeepDirectionDuration = 1.0f;
    engine::Vector2 MovementSpeedRange{0.0f, 20.0f};
    engine::AnimationCurve AccelerationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve DecelerationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float AccelerationDurationInSeconds = 1.0f;
    float DecelerationDurationInSeconds = 1.0f;
    MovementType MoveType = MovementType::MoveTo;
    float Frequency = 1.0f;
    EntityBehaviour::AvoidanceType AvoidanceType = EntityBehaviour::AvoidanceType::None;
    // Used, with the layer mask below, only under SimpleAvoidance and while there is a target.
    float AvoidanceCheckDistance = 0.0f;
    int AvoidanceLayerMask = 0;

private:
    // The direction to follow this tick; false when the tick's movement ends on arrival.
    bool ChooseDirection(EntityBehaviour& entity, engine::Vector2& direction);

    engine::Vector2 _movementDirection;
    // Holds the engine time at which the node was last started, not an elapsed time.
    float _timeSinceEntityActivated = 0.0f;
    // Either 1 or -1, drawn at each start.
    int _waveRandomDirection = 1;
    // True while a hold runs; the timer below has a meaning only then.
    bool _keepDirectionTriggered = false;
    float _keepDirectionBufferTimer = 0.0f;
    engine::Vector2 _currentDirection;
};
