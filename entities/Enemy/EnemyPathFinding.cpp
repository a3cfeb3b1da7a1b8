// The enemy's ways: the walk to its destination point, its defined path, and walls, gates,
// landing spots and protect areas with the walk back to its pack's anchor that a wall or a gate
// starts.
#include "entities/Enemy/EnemyPathFinding.h"

#include <cmath>

#include "devtools/logging/RequireInstance.h"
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
#include "foundation/data/EnemyPackData.h"
#include "player/PlayerController.h"
#include "world/data/AreaSpawnPointData.h"
#include "world/rooms/RoomController.h"

namespace {

using Brain = BehaviourBrainTypes::BehaviourBrainType;

// Compared with object tags in the contact methods at the end; the unwalkable, landable and
// fly-over kinds are told apart by layer instead.
constexpr std::string_view kGateTag = "Gate";
constexpr std::string_view kProtectAreaTag = "EnemyProtectArea";
// Distance at which a path point counts as reached, for the defined path and for the avoidance
// walk alike.
constexpr float kPointReach = 1.0f;

float Distance(engine::Vector2 a, engine::Vector2 b) {
    return engine::Vector2::Distance(a, b);
}

// Turrets and path walkers take no part in avoidance: SetAvoidingWall refuses them and
// OnAvoidingWall returns before it moves them.
bool IsPathBrain(Brain brain) {
    return brain == Brain::AtkTurret || brain == Brain::AtkPath;
}

// A missing character gives 0, so the distance limits in OnAvoidingWall shrink to 0 and moving at
// all from the start position meets them.
float PlayerZapRadius() {
    const PlayerController* player =
        RequireInstance<PlayerController>("the zap radius an enemy's avoidance ends at");
    return player ? player->ZapRadius() : 0.0f;
}

// Prefers the object that owns the touched collider and falls back to the collision's own object.
// The result can be null, which both collision methods check.
const engine::GameObject* OtherOf(const engine::Collision2D& collision) {
    return collision.collider ? &collision.collider->gameObject() : collision.gameObject;
}

}  // namespace

// The index of -1 marks that no point is chosen yet: OnFollowingPath then loads the path and looks
// for its nearest point.
void EnemyPathFinding::Reset() {
    _canCheckOnWall = true;
    _isFollowingDefinedPath = false;
    _pathFindingPathVector2.clear();
    _currentPathFindingIndex = -1;
}

// Chooses between two starts. With a destination point the enemy is neither arrived nor
// attackable, the pair of flags that ContactsIgnored tests; without one it is both at once and its
// foot collider gets its final mode here.
void EnemyPathFinding::Initialize(const EnemyPackData& row, const AreaSpawnPointData* destination) {
    _isInWall = false;
    _isAvoidingWall = false;
    engine::Collider2D* foot = enemy_._footCollider2D.Get();
    if (row.UseDestinationPoint) {
        // With the foot collider off, walls can't hold the enemy up on its way. WalkToDestination
        // switches it on again at arrival.
        if (foot && _avoidWallToDestinationPoint)
            foot->SetEnabled(false);
        enemy_.UnsettleFrame();
        _haveReachDestination = false;
        if (destination && destination->_spawnPointTransform) {
            const engine::Vector3 p = destination->_spawnPointTransform->Position();
            _destinationVector2 = {p.x, p.y};
        } else {
            // Without a spawn point the enemy's present position serves as the destination, so the
            // target is never left over from an earlier set-up.
            _destinationVector2 = enemy_.Position2D();
        }
        enemy_._canAttackByPlayer = false;
    } else {
        enemy_._canAttackByPlayer = true;
        _haveReachDestination = true;
        // A trigger passes through walls instead of being stopped by them, and its contacts arrive
        // through the OnTrigger methods rather than the OnCollision ones.
        if (foot)
            foot->SetIsTrigger(_enableFlyOver || _enableCrossOverWall);
    }
}

// Runs only after SetAvoidingWall has closed the wall check, and opens it again once more than
// kWallCheckPeriod has passed. With frames of 0.25 s the fourth brings the timer to exactly 1.0,
// which is not enough; the fifth opens the check.
void EnemyPathFinding::CountWallCheck(float dt) {
    if (_canCheckOnWall)
        return;
    _onWallCheckTimer += dt;
    if (_onWallCheckTimer > kWallCheckPeriod) {
        _canCheckOnWall = true;
        _onWallCheckTimer = 0.0f;
    }
}

// Returns true both while walking and on the frame of arrival.
bool EnemyPathFinding::WalkToDestination() {
    EntityBehaviour* driver = enemy_.Driver();
    if (!driver || !driver->StateMachine())
        return false;
    // Arrival means being within the wander radius, not standing on the destination point itself.
    if (enemy_.IsWithinWanderRadius()) {
        _haveReachDestination = true;
        // Undoes what Initialize did to the foot collider, including the trigger mode it left
        // unset for an enemy with a destination.
        if (engine::Collider2D* foot = enemy_._footCollider2D.Get(); foot && _avoidWallToDestinationPoint) {
            foot->SetEnabled(true);
            foot->SetIsTrigger(_enableFlyOver || _enableCrossOverWall);
        }
        // From here on contacts count again and the avoidance, defined path and landing methods no
        // longer turn the enemy away.
        enemy_._canAttackByPlayer = true;
        driver->StopMovement();
        driver->SetRetreating(false);
        enemy_.SendInterrupt("SetWander");
        return true;
    }
    enemy_.SendInterrupt("SetReachingDestination");
    NavigationController* navigation =
        RequireInstance<NavigationController>("an enemy's way to its destination");
    // The next node is asked for anew on each call, so no list of points is kept for this walk.
    // Without navigation the enemy heads straight for the destination.
    const engine::Vector2 next =
        navigation ? navigation->GetNextNodePosition(enemy_.Position2D(), _destinationVector2)
                   : _destinationVector2;
    // A multiplier below -1 would make the speed negative: an idle speed of 32 with -1.5 gives
    // -16, which is raised to 0.
    const float speed = std::max(enemy_.stats_.IdleSpeed * (1.0f + driver->EventSpeedMulitplier()), 0.0f);
    enemy_.MoveTowards(next, speed, true);
    return true;
}

// Walks the points as a closed loop. They are loaded on the first call after Reset, and again on
// later calls for as long as the list stays empty.
void EnemyPathFinding::OnFollowingPath() {
    if (enemy_.IsDead() || !enemy_._canAttackByPlayer)
        return;
    if (_pathFindingPathVector2.empty() || _currentPathFindingIndex == -1) {
        _currentPathFindingIndex = 0;
        if (NavigationController* navigation =
                RequireInstance<NavigationController>("an enemy's defined path"))
            _pathFindingPathVector2 = navigation->GetPath(_pathFindingPath);
        const engine::Vector2 own = enemy_.Position2D();
        // Joins the path at the point nearest to the enemy rather than at its start. Point 0 is
        // the first candidate, and the strict comparison keeps the earlier of two equally near
        // points.
        for (int i = 1; i < static_cast<int>(_pathFindingPathVector2.size()); ++i) {
            if (Distance(own, _pathFindingPathVector2[i]) <
                Distance(own, _pathFindingPathVector2[_currentPathFindingIndex]))
                _currentPathFindingIndex = i;
        }
    }
    if (_pathFindingPathVector2.empty())
        return;
    // The remainder closes the loop: with four points, index 3 is followed by (3 + 1) % 4 = 0.
    if (Distance(enemy_.Position2D(), _pathFindingPathVector2[_currentPathFindingIndex]) <= kPointReach)
        _currentPathFindingIndex =
            (_currentPathFindingIndex + 1) % static_cast<int>(_pathFindingPathVector2.size());
    const EnemyStats& stats = enemy_.stats_;
    const float speed =
        (enemy_._isRetreating ? stats.RetreatSpeed : stats.IdleSpeed) * (1.0f + enemy_._eventSpeedMultiplier);
    enemy_.MoveTowards(_pathFindingPathVector2[_currentPathFindingIndex], speed, true);
}

// Time counts only while no landing is open. Once _canLand is set it stays so until SetLanding
// uses it or the enemy leaves a landable spot, and then a full interval has to pass again.
void EnemyPathFinding::CountLanding(float dt) {
    if (!_enableLanding || _canLand)
        return;
    _landingTimer += dt;
    if (_landingTimer >= _landingInterval) {
        _landingTimer = 0.0f;
        _canLand = true;
    }
}

void EnemyPathFinding::CheckAvoidance() {
    if (enemy_._canAttackByPlayer)
        OnAvoidingWall();
}

// Without rooms or an anchor the enemy's own position is returned, so the walk back has its goal
// where the enemy already stands.
engine::Vector2 EnemyPathFinding::PackAnchor() const {
    const RoomController* rooms = RequireInstance<RoomController>("the pack anchor an enemy walks back to");
    const engine::Transform* anchor = rooms ? rooms->GetEnemyPackTransform(enemy_.EnemyPackID()) : nullptr;
    if (!anchor)
        return enemy_.Position2D();
    const engine::Vector3 p = anchor->Position();
    return {p.x, p.y};
}

// Replaces the shared list of points. Without navigation the list must be emptied, or
// OnPathFinding would go on along old points; an empty one makes it report that there is no walk.
void EnemyPathFinding::FindPathToPackAnchor(engine::Vector2 from) {
    if (NavigationController* navigation =
            RequireInstance<NavigationController>("an enemy's way around a wall"))
        navigation->FindPath(from, PackAnchor(), _pathFindingPathVector2);
    else
        _pathFindingPathVector2.clear();
}

// The points are not loaded here but by OnFollowingPath. While the flag is set, MeetWall still
// records walls and gates but starts no avoidance.
void EnemyPathFinding::SetPathFindingMode() {
    enemy_.UnsettleFrame();
    _isFollowingDefinedPath = true;
}

// Starts the walk back to the pack's anchor. An enemy already avoiding is refused, so repeated
// contacts neither restart the path nor move the recorded start position.
void EnemyPathFinding::SetAvoidingWall() {
    if (enemy_.IsDead() || !enemy_._canAttackByPlayer || _isAvoidingWall || IsPathBrain(enemy_.stats_.Brain))
        return;
    enemy_.UnsettleFrame();
    // Closes the check for solid walls and for entering gates until CountWallCheck opens it again,
    // so the contact that started the avoidance doesn't set it off anew.
    _canCheckOnWall = false;
    _isAvoidingWall = true;
    enemy_.SendInterrupt("SetAvoidWalls");
    // OnAvoidingWall measures from this position how far the enemy has got away from the wall or
    // gate.
    _collisionWallsPositionVector2 = enemy_.Position2D();
    _currentPathFindingIndex = 0;
    FindPathToPackAnchor(enemy_.Position2D());
}

// Returns true only when it moved the enemy in this call. No points, the end of the path and a
// blocked way all give false, which OnAvoidingWall takes as the sign to call LeaveAvoidance.
bool EnemyPathFinding::OnPathFinding() {
    if (_pathFindingPathVector2.empty())
        return false;
    const int count = static_cast<int>(_pathFindingPathVector2.size());
    // Reset leaves -1, which must not be used as an index.
    if (_currentPathFindingIndex < 0)
        _currentPathFindingIndex = 0;
    if (Distance(enemy_.Position2D(), _pathFindingPathVector2[_currentPathFindingIndex]) <= kPointReach)
        ++_currentPathFindingIndex;
    if (_currentPathFindingIndex >= count)
        return false;
    const engine::Vector2 own = enemy_.Position2D();
    const engine::Vector2 point = _pathFindingPathVector2[_currentPathFindingIndex];
    const float distance = Distance(own, point);
    engine::RaycastHit2D hit;
    // The check for a distance above 0 comes first because the direction is divided by it. The ray
    // ends at the next point, so walls beyond that don't count.
    if (distance > 0.0f &&
        engine::Physics2D::Raycast(own, (point - own) / distance, distance,
                                   engine::LayerMask::Of(EnemyView::kUnwalkableLayer), hit)) {
        // A stuck enemy recalculates every frame: a debug line, not one for the log file.
        EntityTrace::Write("Stuck ", enemy_.gameObject().Name(), " Recalculate path");
        // The new path starts where the enemy stands, but this call still reports false.
        // LeaveAvoidance then decides: a guard or advancing enemy outside its wander radius can be
        // set back to avoiding and takes up the new path on the next call.
        _currentPathFindingIndex = 0;
        FindPathToPackAnchor(own);
        return false;
    }
    enemy_.MoveTowards(point, enemy_.stats_.RetreatSpeed * (1.0f + enemy_._eventSpeedMultiplier), false);
    return true;
}

// Moves the enemy first and then looks for a reason to stop early. The reasons differ by brain,
// and none of them counts while the enemy is still in a wall.
void EnemyPathFinding::OnAvoidingWall() {
    if (enemy_.IsDead())
        _isAvoidingWall = false;
    const Brain brain = enemy_.stats_.Brain;
    if (IsPathBrain(brain))
        return;
    const bool walking = OnPathFinding();
    if (!walking) {
        LeaveAvoidance();
        return;
    }
    if (_isInWall)
        return;
    const float fromStart = Distance(enemy_.Position2D(), _collisionWallsPositionVector2);
    const float zap = PlayerZapRadius();
    // These two exits need no readiness to attack: an aggressive enemy is back within its wander
    // radius, or a normal one has got farther than one zap radius from where it began.
    if ((enemy_._isAggressive && enemy_.IsWithinWanderRadius()) ||
        (brain == Brain::Normal && fromStart > zap)) {
        LeaveAvoidance();
        return;
    }
    // The remaining exits can lead into an attack, so they wait until one can be performed.
    if (!enemy_.attack_.CanPerformAttack())
        return;
    // With a zap radius of 4, an advancing enemy under attack leaves beyond 6 and a guard beyond
    // 12. Neither leaves while still in a gate.
    if (brain == Brain::AtkAdvance && enemy_.damage_.IsBeingAttack() && !_isInGate && fromStart > 1.5f * zap)
        LeaveAvoidance();
    else if (brain == Brain::AtkGuard && !_isInGate && fromStart > 3.0f * zap)
        LeaveAvoidance();
}

// Clears the flag first and then picks the next state by brain; some branches set it again, which
// keeps the enemy on its walk back to the anchor.
void EnemyPathFinding::LeaveAvoidance() {
    _isAvoidingWall = false;
    EntityBehaviour* driver = enemy_.Driver();
    EnemyAttack& attack = enemy_.attack_;
    switch (enemy_.stats_.Brain) {
        case Brain::AtkGuard:
            if (!attack.CanScanTarget())
                return;
            // A character inside the guard range goes before wandering, even when the enemy is
            // already back within its wander radius.
            if (attack.PlayerInside(enemy_.stats_.GuardRange)) {
                attack.EnterAttackState();
            } else if (enemy_.IsWithinWanderRadius()) {
                if (driver)
                    driver->SetRetreating(false);
                enemy_.SendInterrupt("SetWander");
            } else {
                // Neither a target nor home yet: avoiding goes on, and the next frame continues
                // along the path.
                _isAvoidingWall = true;
            }
            attack.ScanWaits();
            return;
        case Brain::AtkAdvance:
            // Being attacked and able to strike back outranks the walk home. Otherwise the enemy
            // avoids until it is within its wander radius, and wanders from there.
            if (enemy_.damage_.IsBeingAttack() && attack.CanPerformAttack()) {
                if (driver)
                    driver->SetRetreating(true);
                enemy_.SendInterrupt("EnterAttackState");
            } else if (!enemy_.IsWithinWanderRadius()) {
                _isAvoidingWall = true;
            } else {
                if (driver)
                    driver->SetRetreating(false);
                enemy_.SendInterrupt("SetWander");
            }
            return;
        default:
            // An aggressive enemy gets no new state here; for the others the retreat flag decides
            // between going on with the retreat and wandering.
            if (enemy_._isAggressive)
                return;
            if (enemy_._isRetreating) {
                if (driver)
                    driver->SetRetreating(true);
                enemy_.SendInterrupt("SetRetreat");
            } else {
                if (driver)
                    driver->SetRetreating(false);
                enemy_.SendInterrupt("SetWander");
            }
            return;
    }
}

// Uses up the open landing, so CountLanding has to count a new interval. A dead or not yet
// attackable enemy is turned away before that and keeps it.
void EnemyPathFinding::SetLanding() {
    if (enemy_.IsDead() || !enemy_._canAttackByPlayer)
        return;
    _canLand = false;
    enemy_.SendInterrupt("SetLanding");
}

// True on the walk to the destination. Only the trigger enter and stay methods ask this; the exit
// methods don't, so they can clear flags at any time.
bool EnemyPathFinding::ContactsIgnored() const {
    return !_haveReachDestination && !enemy_._canAttackByPlayer;
}

// Takes the flag by reference so that one method serves both _isInWall and _isInGate. The flag is
// set even when no avoidance starts.
void EnemyPathFinding::MeetWall(bool& inWallOrGate) {
    inWallOrGate = true;
    if (!_isFollowingDefinedPath)
        SetAvoidingWall();
}

// Reached from the trigger contacts, on entering and again on each stay, so a turret's view is
// reset repeatedly while it remains in the area.
void EnemyPathFinding::MarkProtected() {
    if (TurretAnimationView* turret = enemy_._turretAnimationView.Get())
        turret->Reset();
    enemy_._isProtected = true;
}

// ---------------------------------------------------------------- contacts

void EnemyPathFinding::OnCollisionEnter(const engine::Collision2D& collision) {
    // A chasing enemy ignores new solid contacts, protect areas included.
    if (enemy_.attack_.IsChasing())
        return;
    const engine::GameObject* other = OtherOf(collision);
    if (!other)
        return;
    if (!_enableFlyOver && other->Layer() == EnemyView::kUnwalkableLayer && _canCheckOnWall)
        MeetWall(_isInWall);
    if (other->CompareTag(kProtectAreaTag))
        enemy_._isProtected = true;
}

// Has no chase check, so a flag set before a chase began is still cleared when the contact ends
// during it.
void EnemyPathFinding::OnCollisionExit(const engine::Collision2D& collision) {
    const engine::GameObject* other = OtherOf(collision);
    if (!other)
        return;
    if (other->Layer() == EnemyView::kUnwalkableLayer)
        _isInWall = false;
    if (other->CompareTag(kProtectAreaTag))
        enemy_._isProtected = false;
}

void EnemyPathFinding::OnTriggerEnter(engine::Collider2D& collider) {
    if (ContactsIgnored())
        return;
    const engine::GameObject& other = collider.gameObject();
    // A gate matters only outside the wander radius; an enemy at home may touch its gate without
    // being sent back.
    if (!_isAvoidingWall && other.CompareTag(kGateTag) && !enemy_.IsWithinWanderRadius() && _canCheckOnWall)
        MeetWall(_isInGate);
    // The random draw comes last, so it is made only on a landable spot with a landing open. About
    // half of such entries lead to a landing.
    if (_enableLanding && other.Layer() == EnemyView::kLandableSpotLayer && _canLand &&
        engine::Random::Value() > 0.5f)
        SetLanding();
    // Does not wait for the wall check as the solid contact does; SetAvoidingWall itself refuses
    // an enemy that is already avoiding.
    if (!_enableFlyOver && other.Layer() == EnemyView::kUnwalkableLayer)
        MeetWall(_isInWall);
    if (other.CompareTag(kProtectAreaTag))
        MarkProtected();
}

void EnemyPathFinding::OnTriggerStay(engine::Collider2D& collider) {
    if (ContactsIgnored())
        return;
    const engine::GameObject& other = collider.gameObject();
    // Drawn above the ground for as long as the contact lasts; OnTriggerExit puts the order back
    // to 0 when a fly-over object is left.
    if (_enableFlyOver)
        if (engine::SortingGroup* group = enemy_._enemySortingGroup.Get()) {
            group->SetSortingLayerName("Outdoor");
            group->SetSortingOrder(5);
        }
    // A second chance for an enemy that didn't land on entering: about one in twenty for each
    // call. _enableLanding needs no test here, as CountLanding opens a landing only when it is
    // set.
    if (other.Layer() == EnemyView::kLandableSpotLayer && _canLand && engine::Random::Value() <= 0.05f)
        SetLanding();
    if (other.CompareTag(kProtectAreaTag))
        MarkProtected();
    // Catches an enemy still standing in a gate after its avoidance ended, and starts the walk
    // again without waiting for the wall check.
    if (enemy_._canAttackByPlayer && !_isAvoidingWall && other.CompareTag(kGateTag) &&
        !enemy_.IsWithinWanderRadius())
        MeetWall(_isInGate);
}

void EnemyPathFinding::OnTriggerExit(engine::Collider2D& collider) {
    const engine::GameObject& other = collider.gameObject();
    if (other.Layer() == EnemyView::kFlyOverLayer)
        if (engine::SortingGroup* group = enemy_._enemySortingGroup.Get())
            group->SetSortingOrder(0);
    if (other.CompareTag(kGateTag))
        _isInGate = false;
    if (other.Layer() == EnemyView::kUnwalkableLayer)
        _isInWall = false;
    // Leaving the spot gives up the open landing, and the interval starts over.
    if (_enableLanding && other.Layer() == EnemyView::kLandableSpotLayer)
        _canLand = false;
    if (other.CompareTag(kProtectAreaTag))
        enemy_._isProtected = false;
}
