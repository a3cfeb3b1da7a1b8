#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "entities/Navigation/NavigationController.h"

namespace engine {
class Collider2D;
struct Collision2D;
}  // namespace engine
class EnemyView;
struct AreaSpawnPointData;
struct EnemyPackData;

// An enemy's ways: the walk to its pack's destination point, its defined path, the avoidance of
// walls and gates back to its pack's anchor, landing on landing spots, and the contacts that
// start and end them. The defined path and the avoidance walk share one list of points.
class EnemyPathFinding {
public:
    static constexpr float kWallCheckPeriod = 1.0f;

    // Editor-set settings of the template (listed by EnemyView::Fields).
    bool _avoidWallToDestinationPoint = false;
    bool _enableFlyOver = false;
    bool _enableCrossOverWall = false;
    bool _enableLanding = false;
    float _landingInterval = 5.0f;
    NavigationController::PathType _pathFindingPath = NavigationController::PathType::None;

    explicit EnemyPathFinding(EnemyView& enemy) : enemy_(enemy) { _pathFindingPathVector2.reserve(16); }

    // A body taken from the pool: wall contacts count, no path walked.
    void Reset();
    // A pack's set-up: out of walls, not avoiding, and on the way to the row's destination point
    // (not attackable until it arrives) or arrived at once.
    void Initialize(const EnemyPackData& row, const AreaSpawnPointData* destination);

    // The frame's wall-check timer, then the walks in the frame's order.
    void CountWallCheck(float dt);
    bool HaveReachDestination() const { return _haveReachDestination; }
    // False when the enemy has no driver or graph: its frame ends.
    bool WalkToDestination();
    void OnFollowingPath();
    void CountLanding(float dt);
    // While avoiding: the check whether an attackable enemy leaves the avoidance.
    void CheckAvoidance();

    void SetAvoidingWall();
    void SetPathFindingMode();

    // The enemy's physics contacts.
    void OnCollisionEnter(const engine::Collision2D& collision);
    void OnCollisionExit(const engine::Collision2D& collision);
    void OnTriggerEnter(engine::Collider2D& collider);
    void OnTriggerStay(engine::Collider2D& collider);
    void OnTriggerExit(engine::Collider2D& collider);

    // No wall check waits, no walk to the destination and no defined path: nothing moves it.
    bool WaysSettled() const { return _canCheckOnWall && _haveReachDestination && !_isFollowingDefinedPath; }
    bool IsAvoidingWall() const { return _isAvoidingWall; }
    bool IsFollowingPath() const { return _isFollowingDefinedPath; }
    bool CanLand() const { return _canLand; }
    bool FliesOver() const { return _enableFlyOver; }

private:
    bool OnPathFinding();
    void OnAvoidingWall();
    void LeaveAvoidance();
    // Wall or gate contact: in it, and avoiding unless a defined path is followed.
    void MeetWall(bool& inWallOrGate);
    void SetLanding();
    void MarkProtected();
    bool ContactsIgnored() const;
    engine::Vector2 PackAnchor() const;
    void FindPathToPackAnchor(engine::Vector2 from);

    EnemyView& enemy_;

    bool _canLand = false;
    bool _isAvoidingWall = false;
    bool _canCheckOnWall = true;
    bool _haveReachDestination = true;
    bool _isInWall = false;
    bool _isInGate = false;
    bool _isFollowingDefinedPath = false;

    float _onWallCheckTimer = 0.0f;
    float _landingTimer = 0.0f;

    engine::Vector2 _destinationVector2;
    engine::Vector2 _collisionWallsPositionVector2;
    std::vector<engine::Vector2> _pathFindingPathVector2;
    int _currentPathFindingIndex = -1;
};
