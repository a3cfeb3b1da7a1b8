// The enemy's frame: its timers, recovery, the walk to its destination or along its defined
// path, landing, the wall check, the attack step and its facing; then its widgets follow it.
#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/util/Random.h"
#include "entities/Enemy/EnemyUIBar.h"
#include "entities/Enemy/EnemyView.h"
#include "entities/Enemy/MissionEnemyIndicatorView.h"
#include "entities/EntityBehaviour/EntityBehaviour.h"
#include "entities/Navigation/NavigationController.h"
#include "player/CameraController.h"

namespace {

using Brain = BehaviourBrainTypes::BehaviourBrainType;

constexpr float kFacingThreshold = 0.25f;
constexpr float kPointReach = 1.0f;

float Distance(engine::Vector2 a, engine::Vector2 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

void EnemyView::Update() {
    if (!_enemyPackView)
        return;
    const float dt = engine::Time::DeltaTime();
    CountTimers(dt);
    if (!Recover(dt))
        return;
    if (!_haveReachDestination && !WalkToDestination())
        return;
    if (_isFollowingDefinedPath)
        OnFollowingPath();
    if (!_canUpdate && !_excludeFromOptimization)
        return;
    CountLanding(dt);
    CheckWalls();
    if (_isAggressive && !_isAvoidingWall)
        RunAttackStep();
    UpdateFacing();
}

void EnemyView::CountTimers(float dt) {
    if (_isBeingAttack) {
        _isBeingAttackTimer -= dt;
        if (_isBeingAttackTimer <= 0.0f) {
            _isBeingAttack = false;
            if (!(_isAggressive && stats_.Brain != Brain::AtkAdvance))
                _isInCombat = false;
            // The hit flash lasts while the hits come.
            if (!IsDead() && !_isRetreating)
                SwitchToDefaultMaterial();
        }
    }
    if (!_canPerformAttack) {
        _performAttackTimer -= dt;
        CountAttackLockFallback(dt);
        if (_performAttackTimer <= 0.0f) {
            _canPerformAttack = true;
            attackLocked_ = false;
        }
    }
    if (!_canCheckOnWall) {
        _onWallCheckTimer += dt;
        if (_onWallCheckTimer > kWallCheckPeriod) {
            _canCheckOnWall = true;
            _onWallCheckTimer = 0.0f;
        }
    }
    if (!_canScanTarget) {
        _scanTargetTimer -= dt;
        if (_scanTargetTimer <= 0.0f) {
            _canScanTarget = true;
            _scanTargetTimer = 0.0f;
        }
    }
    if (_currentHealth < MaxHealth()) {
        _recoverTimer += dt;
        if (_recoverTimer >= kRecoverDelay) {
            _isRecovering = true;
            _recoverTimer = 0.0f;
        }
    }
    _combatTimer = _isInCombat ? _combatTimer + dt : 0.0f;
}

bool EnemyView::WalkToDestination() {
    EntityBehaviour* driver = Driver();
    if (!driver || !driver->StateMachine())
        return false;
    if (IsWithinWanderRadius()) {
        _haveReachDestination = true;
        if (engine::Collider2D* foot = _footCollider2D.Get(); foot && _avoidWallToDestinationPoint) {
            foot->SetEnabled(true);
            foot->SetIsTrigger(_enableFlyOver || _enableCrossOverWall);
        }
        _canAttackByPlayer = true;
        driver->StopMovement();
        driver->SetRetreating(false);
        SendInterrupt("SetWander");
        return true;
    }
    SendInterrupt("SetReachingDestination");
    NavigationController* navigation = NavigationController::Instance();
    const engine::Vector2 next =
        navigation ? navigation->GetNextNodePosition(Position2D(), _destinationVector2) : _destinationVector2;
    const float speed = std::max(stats_.IdleSpeed * (1.0f + driver->EventSpeedMulitplier()), 0.0f);
    MoveTowards(next, speed, true);
    return true;
}

void EnemyView::OnFollowingPath() {
    if (IsDead() || !_canAttackByPlayer)
        return;
    if (_pathFindingPathVector2.empty() || _currentPathFindingIndex == -1) {
        _currentPathFindingIndex = 0;
        if (NavigationController* navigation = NavigationController::Instance())
            _pathFindingPathVector2 = navigation->GetPath(_pathFindingPath);
        const engine::Vector2 own = Position2D();
        for (int i = 1; i < static_cast<int>(_pathFindingPathVector2.size()); ++i) {
            if (Distance(own, _pathFindingPathVector2[i]) <
                Distance(own, _pathFindingPathVector2[_currentPathFindingIndex]))
                _currentPathFindingIndex = i;
        }
    }
    if (_pathFindingPathVector2.empty())
        return;
    if (Distance(Position2D(), _pathFindingPathVector2[_currentPathFindingIndex]) <= kPointReach)
        _currentPathFindingIndex =
            (_currentPathFindingIndex + 1) % static_cast<int>(_pathFindingPathVector2.size());
    const float speed =
        (_isRetreating ? stats_.RetreatSpeed : stats_.IdleSpeed) * (1.0f + _eventSpeedMultiplier);
    MoveTowards(_pathFindingPathVector2[_currentPathFindingIndex], speed, true);
}

void EnemyView::CountLanding(float dt) {
    if (!_enableLanding || _canLand)
        return;
    _landingTimer += dt;
    if (_landingTimer >= _landingInterval) {
        _landingTimer = 0.0f;
        _canLand = true;
    }
}

void EnemyView::CheckWalls() {
    if (_isAvoidingWall) {
        if (_canAttackByPlayer)
            OnAvoidingWall();
        return;
    }
    if (!_isAggressive && _isRetreating && !_isBeingAttack) {
        _isRetreating = false;
        if (EntityBehaviour* driver = Driver())
            driver->SetRetreating(false);
        SendInterrupt("SetWander");
        SwitchToDefaultMaterial();
    }
}

void EnemyView::UpdateFacing() {
    const engine::Rigidbody2D* body = rigidbody_.Get();
    engine::Transform* root = _enemyRootTransform.Get();
    if (!body || !root)
        return;
    const float vx = body->Velocity().x;
    if (vx > kFacingThreshold)
        root->SetLocalScale({_sizeScaleModifier, _sizeScaleModifier, 1.0f});
    else if (vx < -kFacingThreshold)
        root->SetLocalScale({-_sizeScaleModifier, _sizeScaleModifier, 1.0f});
}

void EnemyView::MoveTowards(engine::Vector2 point, float speed, bool worldEffect) {
    EntityBehaviour* driver = Driver();
    if (!driver)
        return;
    const engine::Vector2 own = Position2D();
    const float distance = Distance(own, point);
    const engine::Vector2 direction =
        distance > 1e-5f ? engine::Vector2{(point.x - own.x) / distance, (point.y - own.y) / distance}
                         : engine::Vector2{};
    driver->UpdateRigidBodyMovement({direction.x * speed, direction.y * speed}, worldEffect);
}

void EnemyView::LateUpdate() {
    if (_enemyPackView && _canUpdate)
        FollowWidgets();
}

void EnemyView::FollowWidgets() {
    const engine::Vector3 p = gameObject().transform().Position();
    if (EnemyUIBar* bar = _uiBarType.Get())
        bar->MoveHealthBar(p.x, p.y + _uiBarYPosition);
    MissionEnemyIndicatorView* marker = _missionIndicator.Get();
    if (!marker)
        return;
    const bool full = IsFullHealth();
    marker->MovePosition(p.x, p.y + _uiBarYPosition + (full ? 1.0f : 5.25f));
    marker->SetAlpha(full ? 1.0f : 0.0f);
    const CameraController* camera = CameraController::Instance();
    marker->ShowText(camera && camera->CameraIsFocusing());
}
