// Walls, gates, landing spots and protect areas: the enemy's contacts, and its walk back to its
// pack's anchor when a wall or a gate turned it away.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/util/Random.h"
#include "entities/Enemy/EnemyView.h"
#include "entities/Enemy/TurretAnimationView.h"
#include "entities/EntityBehaviour/EntityBehaviour.h"
#include "entities/EntityTrace.h"
#include "entities/Navigation/NavigationController.h"
#include "player/PlayerController.h"
#include "world/rooms/RoomController.h"

namespace {

using Brain = BehaviourBrainTypes::BehaviourBrainType;

constexpr std::string_view kGateTag = "Gate";
constexpr std::string_view kProtectAreaTag = "EnemyProtectArea";
// A path point counts as reached from this distance, in world units.
constexpr float kPointReach = 1.0f;

float Distance(engine::Vector2 a, engine::Vector2 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

// These two brains never walk back to the anchor: SetAvoidingWall and OnAvoidingWall both turn
// them away.
bool IsPathBrain(Brain brain) {
    return brain == Brain::AtkTurret || brain == Brain::AtkPath;
}

// Without a player the radius is 0, so the distance checks in OnAvoidingWall pass as soon as the
// enemy has moved at all.
float PlayerZapRadius() {
    const PlayerController* player = PlayerController::Instance();
    return player ? player->ZapRadius() : 0.0f;
}

}  // namespace

// With no room controller or no anchor for the pack, the enemy's own position stands in, and a
// path to it leads nowhere else.
engine::Vector2 EnemyView::PackAnchor() const {
    const RoomController* rooms = RoomController::Instance();
    const engine::Transform* anchor = rooms ? rooms->GetEnemyPackTransform(_enemyPackID) : nullptr;
    if (!anchor)
        return Position2D();
    const engine::Vector3 p = anchor->Position();
    return {p.x, p.y};
}

// Starts the walk back to the pack's anchor. An enemy already avoiding is left alone, so repeated
// contacts with the same wall do not restart its path.
void EnemyView::SetAvoidingWall() {
    if (IsDead() || !_canAttackByPlayer || _isAvoidingWall || IsPathBrain(stats_.Brain))
        return;
    // Keeps further wall collisions and gate entries from being handled while the flag is down.
    _canCheckOnWall = false;
    _isAvoidingWall = true;
    SendInterrupt("SetAvoidWalls");
    // Remembers where the enemy was turned away; OnAvoidingWall measures from here how far it has
    // come.
    _collisionWallsPositionVector2 = Position2D();
    _currentPathFindingIndex = 0;
    if (NavigationController* navigation = NavigationController::Instance())
        navigation->FindPath(Position2D(), PackAnchor(), _pathFindingPathVector2);
    else
        _pathFindingPathVector2.clear();
}

// Takes one step along the path and returns true if it moved. False means there is no path, its
// end is reached, or a wall blocks the next point.
bool EnemyView::OnPathFinding() {
    if (_pathFindingPathVector2.empty())
        return false;
    const int count = static_cast<int>(_pathFindingPathVector2.size());
    if (_currentPathFindingIndex < 0)
        _currentPathFindingIndex = 0;
    // At most one point is ticked off per call. With three points, reaching the one at index 2
    // raises the index to 3, and the check below reports the end.
    if (Distance(Position2D(), _pathFindingPathVector2[_currentPathFindingIndex]) <= kPointReach)
        ++_currentPathFindingIndex;
    if (_currentPathFindingIndex >= count)
        return false;
    const engine::Vector2 own = Position2D();
    const engine::Vector2 point = _pathFindingPathVector2[_currentPathFindingIndex];
    const float distance = Distance(own, point);
    engine::RaycastHit2D hit;
    // The distance check comes first because the direction is divided by it.
    if (distance > 0.0f && engine::Physics2D::Raycast(own, (point - own) / distance, distance,
                                                      engine::LayerMask::Of(kUnwalkableLayer), hit)) {
        // A stuck enemy recalculates every frame: a debug line, not one for the log file.
        EntityTrace::Write("Stuck ", gameObject().Name(), " Recalculate path");
        // The new path starts at its first point, but no step is taken in this call. The false
        // result leads to LeaveAvoidance, and the new path is walked only if that keeps the enemy
        // avoiding.
        _currentPathFindingIndex = 0;
        if (NavigationController* navigation = NavigationController::Instance())
            navigation->FindPath(own, PackAnchor(), _pathFindingPathVector2);
        return false;
    }
    MoveTowards(point, stats_.RetreatSpeed * (1.0f + _eventSpeedMultiplier), false);
    return true;
}

void EnemyView::OnAvoidingWall() {
    if (IsDead())
        _isAvoidingWall = false;
    if (IsPathBrain(stats_.Brain))
        return;
    // The step comes before the decisions, so the distances below are measured from the new
    // position.
    const bool walking = OnPathFinding();
    if (!walking) {
        LeaveAvoidance();
        return;
    }
    // While it still touches the wall the enemy keeps walking; only the end of its path, handled
    // above, can stop it.
    if (_isInWall)
        return;
    const float fromStart = Distance(Position2D(), _collisionWallsPositionVector2);
    const float zap = PlayerZapRadius();
    // An aggressive enemy may stop once it is back in its wander area, a Normal one once it is
    // farther from the turning point than the player's zap radius.
    if ((_isAggressive && IsWithinWanderRadius()) || (stats_.Brain == Brain::Normal && fromStart > zap)) {
        LeaveAvoidance();
        return;
    }
    if (!_canPerformAttack)
        return;
    // Attackers may also break off early, away from gates and with an attack ready. With a zap
    // radius of 2, AtkAdvance must be under attack and more than 3 units away, AtkGuard more than
    // 6.
    if (stats_.Brain == Brain::AtkAdvance && _isBeingAttack && !_isInGate && fromStart > 1.5f * zap)
        LeaveAvoidance();
    else if (stats_.Brain == Brain::AtkGuard && !_isInGate && fromStart > 3.0f * zap)
        LeaveAvoidance();
}

// Chooses what follows the avoidance. The flag is cleared first and raised again in the branches
// where the enemy is still out of its area, so that it goes on walking back.
void EnemyView::LeaveAvoidance() {
    _isAvoidingWall = false;
    EntityBehaviour* driver = Driver();
    switch (stats_.Brain) {
        case Brain::AtkGuard:
            if (!_canScanTarget)
                return;
            // A player within guard range comes first, even if the guard is outside its own area.
            if (PlayerInside(stats_.GuardRange)) {
                EnterAttackState();
            } else if (IsWithinWanderRadius()) {
                if (driver)
                    driver->SetRetreating(false);
                SendInterrupt("SetWander");
            } else {
                _isAvoidingWall = true;
            }
            ScanWaits();
            return;
        case Brain::AtkAdvance:
            if (_isBeingAttack && _canPerformAttack) {
                if (driver)
                    driver->SetRetreating(true);
                SendInterrupt("EnterAttackState");
            } else if (!IsWithinWanderRadius()) {
                _isAvoidingWall = true;
            } else {
                if (driver)
                    driver->SetRetreating(false);
                SendInterrupt("SetWander");
            }
            return;
        // A non-aggressive enemy goes back to what it was doing: one that was fleeing retreats
        // again, the others wander.
        default:
            if (_isAggressive)
                return;
            if (_isRetreating) {
                if (driver)
                    driver->SetRetreating(true);
                SendInterrupt("SetRetreat");
            } else {
                if (driver)
                    driver->SetRetreating(false);
                SendInterrupt("SetWander");
            }
            return;
    }
}

void EnemyView::SetLanding() {
    if (IsDead() || !_canAttackByPlayer)
        return;
    // Used up before the interrupt is sent, so the repeated stay contacts cannot start a second
    // landing.
    _canLand = false;
    SendInterrupt("SetLanding");
}

// True while the enemy is still on the way to its destination and cannot be attacked yet. Trigger
// entries and stays are skipped then, but exits are not, so the contact flags can still be
// cleared.
bool EnemyView::ContactsIgnored() const {
    return !_haveReachDestination && !_canAttackByPlayer;
}

// ---------------------------------------------------------------- contacts

void EnemyView::OnCollisionEnter2D(const engine::Collision2D& collision) {
    // An enemy chasing the player in its attack state is not turned away by walls.
    if (_isInAttackState && _canChasePlayer)
        return;
    const engine::GameObject* other =
        collision.collider ? &collision.collider->gameObject() : collision.gameObject;
    if (!other)
        return;
    // The wall is noted even on a defined path, but only an enemy without one is turned away.
    if (!_enableFlyOver && other->Layer() == kUnwalkableLayer && _canCheckOnWall) {
        _isInWall = true;
        if (!_isFollowingDefinedPath)
            SetAvoidingWall();
    }
    if (other->CompareTag(kProtectAreaTag))
        _isProtected = true;
}

void EnemyView::OnCollisionExit2D(const engine::Collision2D& collision) {
    const engine::GameObject* other =
        collision.collider ? &collision.collider->gameObject() : collision.gameObject;
    if (!other)
        return;
    if (other->Layer() == kUnwalkableLayer)
        _isInWall = false;
    if (other->CompareTag(kProtectAreaTag))
        _isProtected = false;
}

void EnemyView::OnTriggerEnter2D(engine::Collider2D& collider) {
    if (ContactsIgnored())
        return;
    const engine::GameObject& other = collider.gameObject();
    // A gate turns back only an enemy outside its wander area; one whose area takes in the gate
    // may pass.
    if (!_isAvoidingWall && other.CompareTag(kGateTag) && !IsWithinWanderRadius() && _canCheckOnWall) {
        _isInGate = true;
        if (!_isFollowingDefinedPath)
            SetAvoidingWall();
    }
    // The chance to land is drawn once per entry; OnTriggerStay2D draws again on each call with a
    // much smaller chance.
    if (_enableLanding && other.Layer() == kLandableSpotLayer && _canLand && engine::Random::Value() > 0.5f)
        SetLanding();
    // Unlike a collision, a trigger wall does not depend on _canCheckOnWall; the checks in
    // SetAvoidingWall keep a walk in progress from restarting.
    if (!_enableFlyOver && other.Layer() == kUnwalkableLayer) {
        _isInWall = true;
        if (!_isFollowingDefinedPath)
            SetAvoidingWall();
    }
    if (other.CompareTag(kProtectAreaTag)) {
        if (TurretAnimationView* turret = _turretAnimationView.Get())
            turret->Reset();
        _isProtected = true;
    }
}

void EnemyView::OnTriggerStay2D(engine::Collider2D& collider) {
    if (ContactsIgnored())
        return;
    const engine::GameObject& other = collider.gameObject();
    if (_enableFlyOver)
        if (engine::SortingGroup* group = _enemySortingGroup.Get()) {
            group->SetSortingLayerName("Outdoor");
            group->SetSortingOrder(5);
        }
    if (other.Layer() == kLandableSpotLayer && _canLand && engine::Random::Value() <= 0.05f)
        SetLanding();
    if (other.CompareTag(kProtectAreaTag)) {
        if (TurretAnimationView* turret = _turretAnimationView.Get())
            turret->Reset();
        _isProtected = true;
    }
    // Catches an enemy whose entry into the gate was ignored, or whose avoidance ended while it
    // was still inside.
    if (_canAttackByPlayer && !_isAvoidingWall && other.CompareTag(kGateTag) && !IsWithinWanderRadius()) {
        _isInGate = true;
        if (!_isFollowingDefinedPath)
            SetAvoidingWall();
    }
}

void EnemyView::OnTriggerExit2D(engine::Collider2D& collider) {
    const engine::GameObject& other = collider.gameObject();
    // Only the order goes back to 0; the layer name set during the flight stays.
    if (other.Layer() == kFlyOverLayer)
        if (engine::SortingGroup* group = _enemySortingGroup.Get())
            group->SetSortingOrder(0);
    if (other.CompareTag(kGateTag))
        _isInGate = false;
    if (other.Layer() == kUnwalkableLayer)
        _isInWall = false;
    // Permission to land ends with the spot, so it cannot be used later somewhere else.
    if (_enableLanding && other.Layer() == kLandableSpotLayer)
        _canLand = false;
    if (other.CompareTag(kProtectAreaTag))
        _isProtected = false;
}
