// The object's own movement: aim at the target, ramp the speed along the curves, turn, and move
// straight or on a wave; with a Position target the target walks a waypoint list.
#include <algorithm>
#include <cmath>

#include "devtools/logging/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Angles.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/util/Random.h"
#include "foundation/extensions/AnimationCurveExtension.h"
#include "world/behaviour/ObjectBehaviour.h"

namespace {

// Vectors no longer than this become zero instead of being divided by a length near zero.
constexpr float kShortest = 0.00001f;
// Compared with a squared length, so it stands for a length of about 0.00001.
constexpr float kRestSquared = 9.9999994e-11f;

engine::Vector2 Planar(engine::Vector3 v) {
    return {v.x, v.y};
}

engine::Vector3 UnitOrZero(engine::Vector3 v) {
    const float length = v.Magnitude();
    return length <= kShortest ? engine::Vector3{0.0f, 0.0f, 0.0f} : v * (1.0f / length);
}

engine::Vector2 UnitOrZero(engine::Vector2 v) {
    const float length = v.Magnitude();
    return length <= kShortest ? engine::Vector2{0.0f, 0.0f} : v * (1.0f / length);
}

// Where the speed curve gives `fraction`, as a time 0..1.
float CurveTimeOf(const engine::AnimationCurve& curve, float fraction) {
    return std::clamp(AnimationCurveExtension::ReverseCurve(curve).Evaluate(fraction), 0.0f, 1.0f);
}

// The ends may be given in falling order: value 5 from 6 to 2 gives (5 - 6) / (2 - 6) = 0.25.
// Equal ends give 0, which avoids the division by zero.
float FractionInRange(float value, float from, float to) {
    return from == to ? 0.0f : std::clamp((value - from) / (to - from), 0.0f, 1.0f);
}

}  // namespace

// A live target transform wins over the stored point and is read anew on each call, so a moving
// target is followed. Waypoints write only the stored point and therefore steer the object only
// while there is no transform.
engine::Vector3 ObjectBehaviour::TargetPoint() const {
    const engine::Transform* target = _targetTransform.Get();
    return target != nullptr ? target->Position() : _targetPosition;
}

void ObjectBehaviour::OnStartMovement() {
    if (!settings_ || !settings_->UseTypeMovement) {
        return;
    }
    Settings& settings = *settings_;
    if (settings.TargetPositionType == Settings::TargetTransformType::Position) {
        // Marks left in the settings by an earlier run would make the patrol resume midway or
        // count as finished. They are cleared before GetWaypoint picks the first target, and that
        // has to happen before the starting direction below reads _targetPosition.
        for (WaypointData& waypoint : settings.PatrolList()) {
            waypoint.Checkpoint = false;
        }
        GetWaypoint();
    }
    // An offset that is practically zero counts as not chosen yet. Otherwise the one kept in the
    // settings is used again.
    if (settings.FollowTargetType == Settings::FollowTargetCalculation::Recalculate ||
        settings.FollowTargetPosition.SqrMagnitude() < kRestSquared) {
        CalculateFollowOffset();
    }
    _movementDirection = _targetTransform.Get() != nullptr
                             ? _targetDirection
                             : Planar(UnitOrZero(_targetPosition - transform().Position()));
    // The wave's time counts from here, so its sine starts at zero with each start of the
    // movement.
    _timeSinceEntityActivated = static_cast<float>(engine::Time::TimeSinceStart());
    _waveRandomDirection = engine::Random::Value() <= 0.5f ? 1 : -1;
}

// Picks a random direction and scales it to a random distance from FollowDistanceRange. The result
// is written to the settings, where OnUpdateMovement adds it to the target's position on each
// update.
void ObjectBehaviour::CalculateFollowOffset() {
    Settings& settings = *settings_;
    settings.FollowTargetOffset =
        engine::Random::Range(settings.FollowDistanceRange.x, settings.FollowDistanceRange.y);
    const float u = engine::Random::Range(-1.0f, 1.0f);
    const float v = engine::Random::Range(-1.0f, 1.0f);
    settings.FollowTargetPosition = UnitOrZero(engine::Vector2{u, v}) * settings.FollowTargetOffset;
}

void ObjectBehaviour::OnUpdateMovement(float stepTime) {
    if (!settings_->UseTypeMovement) {
        return;
    }
    const engine::Vector3 target = TargetPoint();
    const engine::Vector3 self = transform().Position();
    const engine::Vector2 offset = settings_->FollowTargetPosition;
    // The depth difference takes part in the normalising and is dropped afterwards, so it shortens
    // the planar direction: a difference of (3, 0, 4) gives (0.6, 0), and the object then moves
    // straight at 0.6 of its speed.
    const engine::Vector3 toward =
        UnitOrZero({offset.x + target.x - self.x, offset.y + target.y - self.y, target.z - self.z});
    _targetDirection = {toward.x, toward.y};
    TypeMove(stepTime);
}

void ObjectBehaviour::TypeMove(float stepTime) {
    const Settings& settings = *settings_;
    const engine::Vector2 self = Planar(transform().Position());
    // Arrival is measured to the target itself, without the follow offset that the direction
    // includes.
    if (engine::Vector2::Distance(self, Planar(TargetPoint())) < settings.ArrivalDistance) {
        StopBody();
        // This runs on each step spent within range, which is what lets AtWaypoint count its
        // waiting time down.
        if (settings.TargetPositionType == Settings::TargetTransformType::Position) {
            AtWaypoint();
        }
        return;
    }
    // The stored point is the target only without a transform: a follower never stops at the
    // point of an earlier use.
    if (_targetTransform.Get() == nullptr &&
        engine::Vector2::Distance(self, Planar(_targetPosition)) < settings.ArrivalDistance) {
        StopBody();
        return;
    }
    // Only a speed above the top of the range brakes; a speed exactly at the top stays with
    // Accelerate.
    if (_currentMovementSpeed > settings.MovementSpeedRange.y) {
        Decelerate();
    } else {
        Accelerate();
    }
    MoveAndTurn(_targetDirection, stepTime);
}

void ObjectBehaviour::Accelerate() {
    const Settings& settings = *settings_;
    const float low = settings.MovementSpeedRange.x;
    const float high = settings.MovementSpeedRange.y;
    // On the change to accelerating, the ramp starts at the point that matches the current speed,
    // so the speed does not jump. With a range of 2 to 6 and a speed of 3 the fraction is 0.25; if
    // the reversed curve gives time 0.25, a ramp of 2 seconds starts at 0.5 seconds.
    if (!_accelerating) {
        _accelerating = true;
        _currentMotionDuration = settings.AccelerationDurationInSeconds;
        const float fraction = FractionInRange(_currentMovementSpeed, low, high);
        _currentMotionTime = CurveTimeOf(settings.AccelerationCurve, fraction) * _currentMotionDuration;
    }
    // The ramp advances by the engine's frame time, while stepTime serves the movement.
    _currentMotionTime += engine::Time::DeltaTime();
    // A duration of zero or less goes straight to the end of the curve and avoids the division.
    _motionDeltaT = _currentMotionDuration > 0.0f
                        ? std::clamp(_currentMotionTime / _currentMotionDuration, 0.0f, 1.0f)
                        : 1.0f;
    // The clamp keeps the speed within the range even where the curve overshoots 0 or 1.
    _currentMovementSpeed =
        low + (high - low) * std::clamp(settings.AccelerationCurve.Evaluate(_motionDeltaT), 0.0f, 1.0f);
}

void ObjectBehaviour::Decelerate() {
    const Settings& settings = *settings_;
    const float low = settings.MovementSpeedRange.x;
    const float high = settings.MovementSpeedRange.y;
    if (_accelerating) {
        _accelerating = false;
        _currentMotionDuration = settings.DecelerationDurationInSeconds;
        // The ends are swapped against Accelerate, so the fraction tells how much of the way down
        // is already done.
        const float fraction = FractionInRange(_currentMovementSpeed, high, low);
        _currentMotionTime = CurveTimeOf(settings.DecelerationCurve, fraction) * _currentMotionDuration;
    }
    _currentMotionTime += engine::Time::DeltaTime();
    // Time runs backwards along the curve, from 1 to 0: after 0.5 of 2 seconds it is 0.75, and a
    // curve value of 0.75 in a range of 2 to 6 gives speed 5. Without a duration the curve is read
    // at its start.
    _motionDeltaT = _currentMotionDuration > 0.0f
                        ? std::clamp(1.0f - _currentMotionTime / _currentMotionDuration, 0.0f, 1.0f)
                        : 0.0f;
    _currentMovementSpeed =
        low + (high - low) * std::clamp(settings.DecelerationCurve.Evaluate(_motionDeltaT), 0.0f, 1.0f);
}

// Turns the object towards d, moves it, and for a wave turns it once more towards the direction
// really travelled, which is known only after the sine has been added.
void ObjectBehaviour::MoveAndTurn(engine::Vector2 d, float stepTime) {
    using Rotation = Settings::ObjectRotationBehaviour;
    const Settings& settings = *settings_;
    const float speed = _currentMovementSpeed;
    const bool wave = settings.MoveType == Settings::MovementType::WaveTo;
    // Null when the settings do not ask for a body or there is none; the transform is then moved
    // directly.
    engine::Rigidbody2D* body = settings.UseRigidbody ? _rigidbody2D.Get() : nullptr;
    engine::Transform& self = transform();

    if (settings.RotationType == Rotation::SnapRotationToMatchDirection) {
        // The direction is passed as the up vector, with z as forward, so the object's top points
        // where it goes and it stays in the plane.
        self.SetLocalRotation(engine::Quaternion::LookRotation({0, 0, 1}, {d.x, d.y, 0.0f}));
    } else if (settings.RotationType == Rotation::RotateOverTime) {
        TurnOverTime(d);
    }

    // Frequency is in radians per second: a full wave takes 2π / Frequency seconds.
    const float w =
        std::sin((static_cast<float>(engine::Time::TimeSinceStart()) - _timeSinceEntityActivated) *
                 settings.Frequency);
    engine::Vector2 moved = d;
    if (wave && body != nullptr) {
        // The sine shifts only y, and normalising afterwards keeps the speed even: d = (1, 0) with
        // w = 1 gives about (0.71, 0.71). The random sign lets objects with a body start their
        // wave upwards or downwards.
        moved = UnitOrZero(engine::Vector2{d.x, d.y + static_cast<float>(_waveRandomDirection) * w});
    } else if (wave) {
        moved = Planar(UnitOrZero(engine::Vector3{d.x, d.y + w, 0.0f}));
    }
    // A velocity is already per second, so only the direct translation multiplies by stepTime.
    if (body != nullptr) {
        body->SetVelocity(moved * speed);
    } else {
        self.Translate(engine::Vector3{moved.x, moved.y, 0.0f} * (stepTime * speed));
    }
    if (!wave || settings.RotationType == Rotation::NoRotation) {
        return;
    }
    const engine::Vector3 forward = self.LocalRotation() * engine::Vector3{0, 0, 1};
    const engine::Quaternion look = engine::Quaternion::LookRotation(forward, {moved.x, moved.y, 0.0f});
    if (settings.RotationType == Rotation::SnapRotationToMatchDirection) {
        self.SetLocalRotation(look);
    } else {
        // A share of the remaining turn, capped at 1 so that a long step ends on the wanted
        // rotation.
        const float fraction = std::clamp(stepTime * settings.TurnRateInDegreesPerSecond, 0.0f, 1.0f);
        self.SetRotation(engine::Quaternion::Slerp(self.Rotation(), look, fraction));
    }
}

void ObjectBehaviour::TurnOverTime(engine::Vector2 direction) {
    engine::Transform& self = transform();
    const engine::Vector3 up = self.Up();
    const float current = engine::Mathf::SignedAngle({0, 1}, {up.x, up.y});
    const float wanted = engine::Mathf::SignedAngle({0, 1}, direction);
    // Limits the turn per frame: from 0 towards 90 degrees at a rate of 180 and a frame of 0.1
    // seconds, the angle becomes 18.
    const float angle = engine::Mathf::MoveTowardsAngle(
        current, wanted, settings_->TurnRateInDegreesPerSecond * engine::Time::DeltaTime());
    const engine::Quaternion rotation = self.LocalRotation();
    self.SetLocalEulerAngles({rotation.x, rotation.y, angle});
}

// Returns the first waypoint not yet marked and stores its index in _currentWaypoint, which
// GetWaypoint and AtWaypoint rely on. An empty list or another patrol type gives null with a
// warning.
WaypointData* ObjectBehaviour::GetNextWaypoint() {
    Settings& settings = *settings_;
    if (settings.Patrol != Settings::PatrolType::WorldPosition &&
        settings.Patrol != Settings::PatrolType::LocalPosition) {
        Debug::LogWarning("Error getting next waypoint from the list, returning null.");
        return nullptr;
    }
    std::vector<WaypointData>& list = settings.PatrolList();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i].Checkpoint) {
            _currentWaypoint = static_cast<int>(i);
            return &list[i];
        }
        // Waypoints are reached in list order, so a mark on the last one means the round is
        // complete. With marks on the first of three only, the loop goes on and returns the
        // second.
        if (list.back().Checkpoint) {
            if (settings.RepeatPatrol) {
                for (WaypointData& waypoint : list) {
                    waypoint.Checkpoint = false;
                }
                _currentWaypoint = 0;
                return &list.front();
            }
            // The index stays where it was, so a finished patrol keeps its last waypoint as the
            // target.
            settings.OnPatrol = false;
            return &list.back();
        }
    }
    Debug::LogWarning("Error getting next waypoint from the list, returning null.");
    return nullptr;
}

void ObjectBehaviour::GetWaypoint() {
    Settings& settings = *settings_;
    settings.OnPatrol = true;
    if (GetNextWaypoint() == nullptr) {
        return;
    }
    std::vector<WaypointData>& list = settings.PatrolList();
    const WaypointData& waypoint = list[static_cast<std::size_t>(_currentWaypoint)];
    engine::Vector2 point;
    if (settings.Patrol == Settings::PatrolType::LocalPosition) {
        const engine::Transform* base = settings.LocalParentTransform.Get();
        // A missing parent counts as the origin. A parent at (10, 5), a waypoint of (2, 0) and a
        // buffer of (0, 1) make the target (12, 6).
        point =
            (base ? Planar(base->LocalPosition()) : engine::Vector2{0.0f, 0.0f}) + waypoint.WaypointVector2;
    } else if (settings.PointType == Settings::WaypointType::Vector2) {
        point = waypoint.WaypointVector2;
    } else if (settings.PointType == Settings::WaypointType::Transform) {
        const engine::Transform* marker = waypoint.WaypointTransform.Get();
        point = marker ? Planar(marker->Position()) : engine::Vector2{0.0f, 0.0f};
    } else {
        // Other point types leave the target position as it is and only restart the wait.
        _waypointWaitTime = waypoint.WaitAtWaypointTime;
        return;
    }
    _targetPosition = {point.x + waypoint.WaypointBuffer.x, point.y + waypoint.WaypointBuffer.y, 0.0f};
    _waypointWaitTime = waypoint.WaitAtWaypointTime;
}

void ObjectBehaviour::AtWaypoint() {
    std::vector<WaypointData>& list = settings_->PatrolList();
    // Covers an index that does not fit the current list; a new waypoint is chosen before anything
    // is marked.
    if (_currentWaypoint < 0 || static_cast<std::size_t>(_currentWaypoint) >= list.size()) {
        GetWaypoint();
        return;
    }
    WaypointData& waypoint = list[static_cast<std::size_t>(_currentWaypoint)];
    waypoint.Checkpoint = true;
    // The wait runs over several calls: 0.5 seconds at frames of 0.2 leave 0.3, then 0.1, and the
    // third call moves on. GetWaypoint then loads the next waypoint's wait.
    if (waypoint.WaitAtWaypointTime != 0.0f) {
        _waypointWaitTime -= engine::Time::DeltaTime();
        if (_waypointWaitTime > 0.0f) {
            return;
        }
    }
    GetWaypoint();
}
