// The steering operations the movement states share: directions, wall avoidance, the elliptic
// areas an entity keeps to, and retreat legs.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "devtools/logging/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/util/Random.h"
#include "entities/EntityBehaviour/EntityBehaviour.h"
#include "entities/EntityTrace.h"
#include "entities/PlayerTarget.h"
#include "foundation/extensions/RandomExtension.h"

namespace {

constexpr float kDegreesToRadians = 0.017453292f;
constexpr float kTwoPi = 6.2831855f;
constexpr float kRestSquared = 9.9999994e-11f;
// An area's vertical half-axis is this share of its radius.
constexpr float kAreaHeightRatio = 0.75f;

engine::Vector2 Planar(engine::Vector3 v) {
    return {v.x, v.y};
}

// Positive degrees turn counter-clockwise: (1, 0) by 90 becomes (0, 1).
engine::Vector2 Rotated(engine::Vector2 v, float degrees) {
    const float a = degrees * kDegreesToRadians;
    const float c = std::cos(a);
    const float s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Scales both axes so that the border lies at 1, and counts the border as inside. With a radius of
// 10 the area reaches 10 sideways but 7.5 up and down, so a point 8 above the centre is outside.
bool InsideEllipse(engine::Vector2 point, engine::Vector2 centre, float radius) {
    const float dx = (point.x - centre.x) / radius;
    const float dy = (point.y - centre.y) / (kAreaHeightRatio * radius);
    return dx * dx + dy * dy <= 1.0f;
}

// The avoidance turn in degrees for which of the five rays hit (+ is counter-clockwise).
float AvoidanceTurn(bool farLeft, bool left, bool centre, bool right, bool farRight) {
    // With both near rays blocked, the far rays decide and the left one is asked first, so five
    // hits give -2. If neither far ray hits, the way between is kept.
    if (left && right) {
        return farLeft ? -2.0f : farRight ? 2.0f : 0.0f;
    }
    if (centre) {
        if (left) {
            return farLeft ? -2.0f : -1.0f;
        }
        if (right) {
            return farRight ? 2.0f : 1.0f;
        }
        // Straight ahead is blocked but neither near side is, so there is no side to turn away
        // from.
        return 0.0f;
    }
    if (left) {
        return -1.0f;
    }
    if (right) {
        return 1.0f;
    }
    if (farLeft) {
        return -2.0f;
    }
    return farRight ? 2.0f : 0.0f;
}

}  // namespace

// Points away from the target: an entity at (3, 0) with its target at (1, 0) gets (1, 0). Without
// a target the direction is left as it was, as in the next two methods.
void EntityBehaviour::ResetTargetDirectionToTarget() {
    if (const engine::Transform* target = _targetTransform.Get()) {
        _currentDirection = (Planar(EntityPosition()) - Planar(target->Position())).Normalized();
    }
}

// The opposite of ResetTargetDirectionToTarget: the direction leads from the entity to the target.
void EntityBehaviour::ResetTargetDirectionFromTarget() {
    if (const engine::Transform* target = _targetTransform.Get()) {
        _currentDirection = (Planar(target->Position()) - Planar(EntityPosition())).Normalized();
    }
}

void EntityBehaviour::ResetTargetDirectionWithOffset(engine::Vector3 offset) {
    if (const engine::Transform* target = _targetTransform.Get()) {
        // The offset is added to the full distance before normalising, so it bends the direction
        // less the farther away the target is.
        _currentDirection =
            (Planar(EntityPosition()) - Planar(target->Position()) + Planar(offset)).Normalized();
    }
}

void EntityBehaviour::ResetTargetDirection() {
    const float x = engine::Random::Range(-1.0f, 1.0f);
    const float y = engine::Random::Range(-1.0f, 1.0f);
    _currentDirection = engine::Vector2{x, y}.Normalized();
}

// Drawing an angle gives each direction the same chance and a length of 1, unlike the normalised
// point of a square in ResetTargetDirection.
void EntityBehaviour::ResetToRandomDirection() {
    const float angle = engine::Random::Range(0.0f, kTwoPi);
    _currentDirection = {std::cos(angle), std::sin(angle)};
}

// Each argument is a range, lowest value in x and highest in y: `width` spans world x and `height`
// spans world y. The entity heads for a random point in that rectangle.
void EntityBehaviour::ResetTargetDirectionToArea(engine::Vector2 width, engine::Vector2 height) {
    const float x = engine::Random::Range(width.x, width.y);
    const float y = engine::Random::Range(height.x, height.y);
    _currentDirection = (engine::Vector2{x, y} - Planar(EntityPosition())).Normalized();
}

void EntityBehaviour::ResetTargetDirectionToRestrictedPosition(engine::Vector2 restrictedPosition,
                                                               float restrictedRadius) {
    const float angle = engine::Random::Range(0.0f, kTwoPi);
    // Neither radius exceeds its half-axis, so the point lies within the ellipse that
    // IsPositionWithinRestrictedRange tests, and heading for it leads back into the area.
    const float r1 = engine::Random::Range(0.0f, restrictedRadius);
    const float r2 = engine::Random::Range(0.0f, kAreaHeightRatio * restrictedRadius);
    const engine::Vector2 point =
        restrictedPosition + engine::Vector2{r1 * std::cos(angle), r2 * std::sin(angle)};
    _currentDirection = (point - Planar(EntityPosition())).Normalized();
}

// Turns the current direction by `angle` degrees; it does not set an absolute heading. Normalising
// keeps rounding errors from building up over repeated turns.
void EntityBehaviour::SetDirection(float angle) {
    const engine::Vector2 before = _currentDirection;
    _currentDirection = Rotated(before, angle).Normalized();
    if (!EntityTrace::Enabled())
        return;
    char text[160];
    std::snprintf(text, sizeof text, "Angle:%g \nCurrent: X%g, Y%g \nNEW:  X%g, Y%g ", angle, before.x,
                  before.y, _currentDirection.x, _currentDirection.y);
    EntityTrace::Write(text, gameObject().Name());
}

// Casts five rays around the current direction and turns it by at most 2 degrees per call, so
// swerving round an obstacle takes repeated calls.
void EntityBehaviour::AvoidanceMovement(float avoidanceCheckDistance, int layerMask) {
    // Far left to far right, cast together: one pass through the crowd instead of five.
    const std::array<engine::Vector2, 5> directions = {
        Rotated(_currentDirection, 30.0f), Rotated(_currentDirection, 15.0f),
        Rotated(_currentDirection, 0.0f), Rotated(_currentDirection, -15.0f),
        Rotated(_currentDirection, -30.0f)};
    std::array<engine::RaycastHit2D, 5> hits;
    engine::Physics2D::RaycastFan(Planar(EntityPosition()), directions, avoidanceCheckDistance, layerMask,
                                  hits);
    const auto blocked = [&](std::size_t ray) { return static_cast<bool>(hits[ray]); };
    const float turn = AvoidanceTurn(blocked(0), blocked(1), blocked(2), blocked(3), blocked(4));
    if (turn != 0.0f) {
        _currentDirection = Rotated(_currentDirection, turn).Normalized();
    }
}

// Sorts the direction from the entity to its target into eight sectors of 45 degrees,
// counter-clockwise from +x. A target straight below gives -90, then 270, then sector 6. The cast
// relies on the enum's values following that order.
EntityBehaviour::DirectionFromTargetType EntityBehaviour::GetDirectionFromTarget() const {
    const engine::Vector2 toTarget = Planar(TargetPoint()) - Planar(EntityPosition());
    float degrees = std::atan2(toTarget.y, toTarget.x) / kDegreesToRadians;
    if (degrees < 0.0f) {
        degrees += 360.0f;
    }
    // A tiny negative angle plus 360 can round to exactly 360, which would be sector 8; the clamp
    // keeps it at 7.
    const int sector = std::clamp(static_cast<int>(std::floor(degrees / 45.0f)), 0, 7);
    return static_cast<DirectionFromTargetType>(sector);
}

engine::Vector2 EntityBehaviour::EnsureLowHigh(engine::Vector2 range, engine::Vector2 /*targetSpeed*/) {
    return {std::min(range.x, range.y), std::max(range.x, range.y)};
}

bool EntityBehaviour::IsPositionWithinRestrictedRange(engine::Vector2 restrictPosition,
                                                      float restrictRadius) const {
    return InsideEllipse(Planar(EntityPosition()), restrictPosition, restrictRadius);
}

// Distance from the centre to the ellipse's border along the line through the entity. For a radius
// of 10 this is 10 sideways, 7.5 straight up and about 8.49 on the diagonal.
float EntityBehaviour::GetMaxDistanceWithinRange(engine::Vector2 restrictPosition,
                                                 float restrictRadius) const {
    const engine::Vector2 u = (Planar(EntityPosition()) - restrictPosition).Normalized();
    if (u.SqrMagnitude() == 0.0f) {
        return restrictRadius;  // at the centre every way out is at least the radius away
    }
    const float height = kAreaHeightRatio * restrictRadius;
    return std::sqrt(1.0f / (u.y * u.y / (height * height) + u.x * u.x / (restrictRadius * restrictRadius)));
}

// The first value tells whether the entity is beyond the border of the player's zap area, the
// second whether it is near that border on either side. The tolerance is a fraction: with a border
// at 10 and 0.1, a distance of 10.5 gives true and true, 9.5 gives false and true. Without a
// player both are false.
std::pair<bool, bool> EntityBehaviour::IsPositionIsTheMaxDistanceWithinPlayerRadius(
    float torrencePercentage) const {
    const engine::Transform* player = PlayerTarget::CurrentTransform();
    if (player == nullptr) {
        return {false, false};
    }
    const engine::Vector2 centre = Planar(player->Position());
    const float d = engine::Vector2::Distance(centre, Planar(EntityPosition()));
    const float m = GetMaxDistanceWithinRange(centre, PlayerTarget::CurrentZapRadius());
    return {d > m, std::abs(d - m) <= m * torrencePercentage};
}

// Steers the entity back when it has left its permitted area, and returns true only if it changed
// the direction.
bool EntityBehaviour::RequiredDirectionCorrect() {
    if (!_canCheckDirectionCorrect || !hasTuning_) {
        return false;
    }
    // The permission is used up by the check itself, even when no correction follows, so another
    // check needs the flag to be set again.
    _canCheckDirectionCorrect = false;
    const EnemyBehaviourData& row = _enemyBehaviourData;
    // A SpawnRange of 2 gives a radius of 30; a WanderRange of 0.5 then gives a wander radius of
    // 15 below.
    const float spawnRadius = (row.SpawnRange + 1.0f) * 10.0f;
    if (_isRetreating) {
        switch (row.RetreatRestriction) {
            case RetreatRestrictionType::WithinPlayerAtkRange:
                if (const engine::Transform* player = PlayerTarget::CurrentTransform()) {
                    const engine::Vector2 centre = Planar(player->Position());
                    const float radius = PlayerTarget::CurrentZapRadius();
                    if (!IsPositionWithinRestrictedRange(centre, radius)) {
                        ResetTargetDirectionToRestrictedPosition(centre, radius);
                        return true;
                    }
                }
                return false;
            case RetreatRestrictionType::WithinSpawnRadius:
                if (!IsPositionWithinRestrictedRange(CurrentAreaCentre(), spawnRadius)) {
                    ResetTargetDirectionToRestrictedPosition(CurrentAreaCentre(), spawnRadius);
                    return true;
                }
                return false;
            case RetreatRestrictionType::WithinWanderRadius:
                // Leaves the switch for the wander check below, which is shared with entities that
                // are not retreating.
                break;
            default:
                return false;
        }
    }
    const float wanderRadius = row.WanderRange * spawnRadius;
    if (IsPositionWithinRestrictedRange(CurrentAreaCentre(), wanderRadius)) {
        return false;
    }
    ResetTargetDirectionToRestrictedPosition(CurrentAreaCentre(), wanderRadius);
    return true;
}

// Chooses the kind of retreat that StartRetreating then carries out, so it has to run first. A
// preset first direction is used once, before the list is consulted.
void EntityBehaviour::SelectRetreatDirection() {
    if (_useFirstRetreatDirection) {
        // The turning kinds rotate the current direction, and a zero vector stays zero however far
        // it is turned, so an entity at rest is first pointed away from its target.
        if (_currentDirection.SqrMagnitude() < kRestSquared) {
            ResetTargetDirectionToTarget();
        }
        EntityTrace::Write("Use First Direction: ", engine::EnumName(_firstRetreatDirection), " ",
                           gameObject().Name());
        _useFirstRetreatDirection = false;
        _selectedRetreatDirection = _firstRetreatDirection;
        return;
    }
    // The weighted choice needs at least one entry; an empty list means keeping the present
    // course.
    if (_retreatBehaviourDataList.empty()) {
        _selectedRetreatDirection = RetreatDirectionType::SameDirection;
        return;
    }
    _selectedRetreatDirection =
        RandomExtension::FitnessProportionateSelection(
            _retreatBehaviourDataList, [](const RetreatBehaviourData& d) { return d.Probability; })
            .RetreatDirection;
    EntityTrace::Write("SelectedDirection: ", engine::EnumName(_selectedRetreatDirection),
                       gameObject().Name());
}

void EntityBehaviour::StartRetreating() {
    switch (_selectedRetreatDirection) {
        case RetreatDirectionType::SmallTurn:
            SetDirection(engine::Random::Range(-45.0f, 45.0f));
            break;
        case RetreatDirectionType::MediumTurn:
            SetDirection(engine::Random::Range(-90.0f, 90.0f));
            break;
        case RetreatDirectionType::LargeTurn:
            SetDirection(engine::Random::Range(-135.0f, 135.0f));
            break;
        case RetreatDirectionType::FullTurn:
            SetDirection(engine::Random::Range(0.0f, 360.0f));
            break;
        case RetreatDirectionType::Reverse:
            SetDirection(180.0f);
            break;
        case RetreatDirectionType::OppositePlayer:
            ResetTargetDirectionToTarget();
            break;
        // SameDirection arrives here and leaves the direction unchanged.
        default:
            break;
    }
}
