// Movement without a graph: aim at the target, ramp the speed, turn the body and move it
// straight or on a wave; with a Position target the target walks a waypoint list.
#include <algorithm>
#include <cmath>

#include "devtools/logging/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/util/Random.h"
#include "entities/EntityBehaviour/EntityBehaviour.h"

namespace {

using Settings = EntityBehaviourData;
constexpr float kRadiansToDegrees = 57.29578f;
// Compared with squared lengths: a vector shorter than about 0.00001 counts as zero.
constexpr float kRestSquared = 9.9999994e-11f;

engine::Vector2 Planar(engine::Vector3 v) {
    return {v.x, v.y};
}

// Signed degrees from a to b, counter-clockwise positive; 0 for a zero-length vector.
float SignedAngle(engine::Vector2 a, engine::Vector2 b) {
    const float lengths = a.Magnitude() * b.Magnitude();
    if (lengths < 1e-15f) {
        return 0.0f;
    }
    // Rounding can push the quotient just past 1, where acos would give NaN. The sign comes from
    // the cross product below: from (0, 1) to (1, 0) it is -1, so the result is -90.
    const float cosine = std::clamp(engine::Vector2::Dot(a, b) / lengths, -1.0f, 1.0f);
    const float angle = std::acos(cosine) * kRadiansToDegrees;
    return a.x * b.y - a.y * b.x < 0.0f ? -angle : angle;
}

// The difference reduced into (-180, 180].
float ShortestTurn(float from, float to) {
    // fmod keeps the sign of its input and stays within 360 either way, so one correction is
    // enough. From 170 to -170 the difference is -340, which becomes a turn of 20.
    float difference = std::fmod(to - from, 360.0f);
    if (difference <= -180.0f) {
        difference += 360.0f;
    } else if (difference > 180.0f) {
        difference -= 360.0f;
    }
    return difference;
}

engine::Vector3 AsVector3(engine::Vector2 v) {
    return {v.x, v.y, 0.0f};
}

}  // namespace

// Prepares the state TypeMove works from. The waypoint comes first because it sets
// _targetPosition, which the starting direction is measured to when there is no target transform.
void EntityBehaviour::OnStartMovement() {
    if (!hasSettings_) {
        return;
    }
    Settings& settings = _entityBehaviourData;
    if (settings.TargetPositionType == Settings::TargetTransformType::Position) {
        // Clearing the flags makes the patrol begin at the first waypoint again.
        for (WaypointData& waypoint : settings.PatrolList()) {
            waypoint.Checkpoint = false;
        }
        GetWaypoint();
    }
    // Without Recalculate an existing offset is kept; one of practically zero length counts as not
    // yet chosen and is drawn here.
    if (settings.FollowTargetType == Settings::FollowTargetCalculation::Recalculate ||
        settings.FollowTargetPosition.SqrMagnitude() < kRestSquared) {
        CalculateFollowOffset();
    }
    _movementDirection = _targetTransform ? _currentDirection
                                          : (Planar(_targetPosition) - Planar(EntityPosition())).Normalized();
    // The wave's phase is counted from this moment, and the random sign picks which way the wave
    // of a rigidbody swings first.
    _timeSinceEntityActivated = static_cast<float>(engine::Time::TimeSinceStart());
    _waveRandomDirection = engine::Random::Value() <= 0.5f ? 1 : -1;
}

// Draws a distance from the range and a random direction, and stores their product as the point
// beside the target to aim for. The results are written into the entity's settings, where
// AimAtTarget reads them.
void EntityBehaviour::CalculateFollowOffset() {
    Settings& settings = _entityBehaviourData;
    settings.FollowTargetOffset =
        engine::Random::Range(settings.FollowDistanceRange.x, settings.FollowDistanceRange.y);
    const float x = engine::Random::Range(-1.0f, 1.0f);
    const float y = engine::Random::Range(-1.0f, 1.0f);
    settings.FollowTargetPosition = engine::Vector2{x, y}.Normalized() * settings.FollowTargetOffset;
}

// One step of movement: aim, stop if arrived, otherwise ramp the speed and move. The speed ramp
// has to come before MoveWithRotation, which reads _currentMovementSpeed.
void EntityBehaviour::TypeMove() {
    const Settings& settings = _entityBehaviourData;
    AimAtTarget();
    const engine::Vector2 self = Planar(EntityPosition());
    const bool patrolling = settings.TargetPositionType == Settings::TargetTransformType::Position;
    engine::Rigidbody2D* body = settings.UseRigidbody ? Body() : nullptr;
    // Arrival is measured to the target point itself, while the aim includes the follow offset. A
    // body keeps its last velocity, so it must be set to zero here or it would drift on.
    if (engine::Vector2::Distance(self, Planar(TargetPoint())) < settings.ArrivalDistance) {
        if (body != nullptr) {
            body->SetVelocity({});
        }
        if (patrolling) {
            // Runs on each step spent within the arrival distance, which is how the wait at a
            // waypoint counts down.
            AtWaypoint();
        }
        return;
    }
    if (patrolling && engine::Vector2::Distance(self, Planar(_targetPosition)) < settings.ArrivalDistance) {
        if (body != nullptr) {
            body->SetVelocity({});
        }
        return;
    }
    const engine::Vector2 range = settings.MovementSpeedRange;
    // Above the top of the range the speed is brought down; at or below it the acceleration curve
    // applies.
    if (_currentMovementSpeed > range.y) {
        Decelerate(range.x, range.y, settings.DecelerationCurve, settings.DecelerationDurationInSeconds,
                   nullptr);
    } else {
        Accelerate(range.x, range.y, settings.AccelerationCurve, settings.AccelerationDurationInSeconds,
                   nullptr);
    }
    MoveWithRotation(_currentDirection, settings.MoveType == Settings::MovementType::WaveTo,
                     settings.Frequency, _timeSinceEntityActivated, _waveRandomDirection, true);
}

void EntityBehaviour::AimAtTarget() {
    const engine::Vector3 target = TargetPoint();
    const engine::Vector3 self = EntityPosition();
    const engine::Vector2 offset = _entityBehaviourData.FollowTargetPosition;
    // Normalised with z included, so the planar direction is shorter than 1 when the depths
    // differ: an offset of (3, 0, 4) gives (0.6, 0), and the movement slows to match.
    const engine::Vector3 toward{target.x + offset.x - self.x, target.y + offset.y - self.y,
                                 target.z - self.z};
    const engine::Vector3 unit = toward.Normalized();
    _currentDirection = {unit.x, unit.y};
}

// Turns the entity, then moves it at _currentMovementSpeed along the direction or along a wave
// around it. A rigidbody gets a velocity in units per second; without one the transform is shifted
// by speed times the frame time, so only that path multiplies by dt.
void EntityBehaviour::MoveWithRotation(engine::Vector2 direction, bool wave, float frequency,
                                       float waveStartTime, int waveSign, bool applyWorldEffects) {
    using Rotation = Settings::EntityRotationBehaviour;
    const Settings& settings = _entityBehaviourData;
    const engine::Vector2 d = direction;
    const float s = _currentMovementSpeed;
    const float dt = MotionDeltaTime();
    const float tau = static_cast<float>(engine::Time::TimeSinceStart()) - waveStartTime;
    const float omega = frequency;
    engine::Rigidbody2D* body = settings.UseRigidbody ? Body() : nullptr;

    if (settings.RotationType == Rotation::SnapRotationToMatchDirection) {
        transform().SetLocalRotation(engine::Quaternion::LookRotation({0, 0, 1}, AsVector3(d)));
    } else if (settings.RotationType == Rotation::RotateOverTime) {
        TurnOverTime(d);
    }

    if (!wave) {
        if (body != nullptr) {
            engine::Vector2 velocity = d * s;
            // The factors of the world objects multiply together: 0.5 and 0.5 leave a quarter of
            // the speed. They apply only to straight rigidbody movement with NoRotation.
            if (applyWorldEffects && settings.RotationType == Rotation::NoRotation) {
                for (const auto& [collider, factor] : WorldObjectEffects) {
                    velocity *= factor;
                }
            }
            body->SetVelocity(velocity);
        } else {
            transform().Translate({d.x * s * dt, d.y * s * dt, 0.0f});
        }
        return;
    }
    engine::Vector2 waved;
    if (body != nullptr) {
        // m shares the swing between the axes so that it runs across the direction of travel.
        // Heading (1, 0) gives m = 0 and a swing in y only; heading (0, 1) gives m = 1 and a swing
        // in x only. Normalising afterwards keeps the speed at s.
        const float m = std::min(std::abs(d.y), 1.0f);
        waved = (d + static_cast<float>(waveSign) *
                         engine::Vector2{m * std::cos(omega * tau), (1.0f - m) * std::sin(omega * tau)})
                    .Normalized();
        body->SetVelocity(waved * s);
    } else {
        // Without a body the swing is added to y alone, whatever the heading, and waveSign plays
        // no part.
        const engine::Vector3 u = engine::Vector3{d.x, d.y + std::sin(omega * tau), 0.0f}.Normalized();
        waved = {u.x, u.y};
        transform().Translate(u * (s * dt));
    }
    // The turn at the top used the straight direction; on a wave the body is turned to the bent
    // one as well.
    if (settings.RotationType == Rotation::SnapRotationToMatchDirection) {
        RotateToward(waved, false);
    } else if (settings.RotationType == Rotation::RotateOverTime) {
        RotateToward(waved, true);
    }
}

// Turns the body's up axis towards `up` while keeping its present forward axis.
void EntityBehaviour::RotateToward(engine::Vector2 up, bool interpolate) {
    engine::Transform& self = transform();
    const engine::Vector3 forward = self.LocalRotation() * engine::Vector3{0, 0, 1};
    const engine::Quaternion look = engine::Quaternion::LookRotation(forward, AsVector3(up));
    if (!interpolate) {
        self.SetLocalRotation(look);
        return;
    }
    // The rate acts here as a share of the remaining turn, so the motion eases out: 0.02 seconds
    // at a rate of 10 covers 0.2 of what is left. The clamp stops at the goal on a long frame.
    const float fraction = MotionDeltaTime() * _entityBehaviourData.TurnRateInDegreesPerSecond;
    self.SetLocalRotation(
        engine::Quaternion::Slerp(self.LocalRotation(), look, std::clamp(fraction, 0.0f, 1.0f)));
}

// Turns at a constant rate, the short way round, measuring angles from straight up. At 170 with a
// goal of -170 and a step of 5 the difference is 20, so the new angle is 175.
void EntityBehaviour::TurnOverTime(engine::Vector2 direction) {
    engine::Transform& self = transform();
    const engine::Vector3 up = self.Up();
    const float current = SignedAngle({0, 1}, {up.x, up.y});
    const float target = SignedAngle({0, 1}, direction);
    const float step = _entityBehaviourData.TurnRateInDegreesPerSecond * TickDeltaTime();
    const float difference = ShortestTurn(current, target);
    // Within one step of the goal the angle is set to it exactly; stepping on would overshoot and
    // jitter around it.
    const float angle = std::abs(difference) <= step ? target : current + (difference > 0.0f ? step : -step);
    // The body keeps its own tilt about x and y (as Euler angles) and turns about z.
    const engine::Vector3 euler = self.LocalEulerAngles();
    self.SetLocalEulerAngles({euler.x, euler.y, angle});
}

// ---------------------------------------------------------------- patrol

WaypointData* EntityBehaviour::GetNextWaypoint() {
    Settings& settings = _entityBehaviourData;
    const bool world = settings.Patrol == Settings::PatrolType::WorldPosition;
    Debug::LogDebug(world ? "World Get Next Waypoint" : "Local Getting Waypoint");
    std::vector<WaypointData>& list = settings.PatrolList();
    // Picks the first waypoint not yet reached. The last waypoint's flag alone tells that a round
    // is over: with three waypoints and only the first reached, index 1 is chosen; once the third
    // is reached, the round ends on the first pass of the loop.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i].Checkpoint) {
            _currentWaypoint = static_cast<int>(i);
            Debug::LogDebug(world ? "World Got Waypoint" : "Local Got Waypoint");
            return &list[i];
        }
        if (!list.back().Checkpoint) {
            continue;
        }
        if (settings.RepeatPatrol) {
            for (WaypointData& waypoint : list) {
                waypoint.Checkpoint = false;
                Debug::LogDebug(world ? "World Out of Waypoints, got Waypoint"
                                      : "Local Out of Waypoints, got Waypoint");
            }
            _currentWaypoint = 0;
            return &list.front();
        }
        // The patrol is over. _currentWaypoint is left as it is, so the entity keeps its last
        // waypoint as its target.
        settings.OnPatrol = false;
        return &list.back();
    }
    Debug::LogWarning("Error getting next waypoint from the list, returning null.");
    return nullptr;
}

void EntityBehaviour::GetWaypoint() {
    Settings& settings = _entityBehaviourData;
    // Set before the search, because GetNextWaypoint clears it again when a patrol without repeat
    // has ended.
    settings.OnPatrol = true;
    GetNextWaypoint();
    std::vector<WaypointData>& list = settings.PatrolList();
    if (_currentWaypoint < 0 || _currentWaypoint >= static_cast<int>(list.size())) {
        return;  // an empty list: the target stays where it was
    }
    const WaypointData& waypoint = list[static_cast<std::size_t>(_currentWaypoint)];
    _waypointWaitTime = waypoint.WaitAtWaypointTime;
    engine::Vector2 point;
    if (settings.Patrol == Settings::PatrolType::LocalPosition) {
        const engine::Transform* parent = settings.LocalParentTransform.Get();
        // A local point is relative to the parent's local position, or to the origin without a
        // parent. A parent at (2, 1), a waypoint of (3, 0) and a buffer of (0, 0.5) give a target
        // of (5, 1.5).
        point = (parent != nullptr ? Planar(parent->LocalPosition()) : engine::Vector2{}) +
                waypoint.WaypointVector2;
    } else if (settings.PointType == Settings::WaypointType::Vector2) {
        point = waypoint.WaypointVector2;
    } else if (const engine::Transform* marker = waypoint.WaypointTransform.Get()) {
        point = Planar(marker->Position());
    } else {
        // Without a marker the old target stays, though the wait time has already been replaced.
        return;
    }
    const engine::Vector2 target = point + waypoint.WaypointBuffer;
    _targetPosition = {target.x, target.y, 0.0f};
}

void EntityBehaviour::AtWaypoint() {
    std::vector<WaypointData>& list = _entityBehaviourData.PatrolList();
    if (_currentWaypoint < 0 || _currentWaypoint >= static_cast<int>(list.size())) {
        return;
    }
    WaypointData& waypoint = list[static_cast<std::size_t>(_currentWaypoint)];
    // Must be set before GetWaypoint, or the search would choose this same waypoint again.
    waypoint.Checkpoint = true;
    if (waypoint.WaitAtWaypointTime != 0.0f) {
        // The wait was loaded by GetWaypoint and runs down one tick per call. A wait of 1 with
        // ticks of 0.5 moves on at the second call; a wait of 0 moves on at once.
        _waypointWaitTime -= TickDeltaTime();
        if (_waypointWaitTime > 0.0f) {
            return;
        }
    }
    GetWaypoint();
}
