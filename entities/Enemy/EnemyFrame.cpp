// The enemy's frame in its fixed order over the concerns: the timers, recovery, the walk to its
// destination or along its defined path, landing, the walls, the attack step and its facing;
// then its widgets follow it.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "entities/Enemy/EnemyView.h"
#include "entities/EntityBehaviour/EntityBehaviour.h"

namespace {

// Horizontal speeds from -0.25 to 0.25 leave the facing alone, so small jitters do not flip the
// sprite.
constexpr float kFacingThreshold = 0.25f;

}  // namespace

void EnemyView::Update() {
    if (!_enemyPackView)
        return;
    const float dt = engine::Time::DeltaTime();
    // Timers run before any of the later returns, so cooldowns and hit windows still expire while
    // the enemy is walking or not allowed to update.
    CountTimers(dt);
    if (!damage_.Recover(dt))
        return;
    if (!pathFinding_.HaveReachDestination() && !pathFinding_.WalkToDestination())
        return;
    if (pathFinding_.IsFollowingPath())
        pathFinding_.OnFollowingPath();
    if (!_canUpdate && !_excludeFromOptimization) {
        // The update phase goes idle only when no timer is left to count. Code that starts one
        // again must wake the frame, as TakeDamage does through UnsettleFrame.
        if (FrameSettled())
            SetPhasesIdle(kUpdatePhase, true);
        return;
    }
    pathFinding_.CountLanding(dt);
    if (pathFinding_.IsAvoidingWall())
        pathFinding_.CheckAvoidance();
    else
        damage_.EndRetreatAfterHits();
    // Avoidance is asked again because CheckAvoidance may have just ended it, in which case the
    // attack step runs in this same frame.
    if (_isAggressive && !pathFinding_.IsAvoidingWall())
        attack_.RunAttackStep();
    UpdateFacing();
}

void EnemyView::CountTimers(float dt) {
    damage_.CountBeingAttacked(dt);
    attack_.CountCooldown(dt);
    pathFinding_.CountWallCheck(dt);
    attack_.CountScanWait(dt);
    damage_.CountRecoveryAndCombat(dt);
}

bool EnemyView::FrameSettled() const {
    return !_canUpdate && !_excludeFromOptimization && !_isInCombat && damage_.TimersSettled() &&
           attack_.TimersSettled() && pathFinding_.WaysSettled();
}

void EnemyView::UpdateFacing() {
    const engine::Rigidbody2D* body = rigidbody_.Get();
    engine::Transform* root = _enemyRootTransform.Get();
    if (!body || !root)
        return;
    const float vx = body->Velocity().x;
    // The sign of the x scale sets the facing: a modifier of 1.5 gives 1.5 moving right and -1.5
    // moving left.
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
    const float distance = engine::Vector2::Distance(own, point);
    // From (0, 0) to (3, 4) the distance is 5 and the direction (0.6, 0.8), so speed 10 gives (6,
    // 8). On the point itself the direction is zero, which avoids a division by zero and stops the
    // enemy.
    const engine::Vector2 direction =
        distance > 1e-5f ? engine::Vector2{(point.x - own.x) / distance, (point.y - own.y) / distance}
                         : engine::Vector2{};
    driver->UpdateRigidBodyMovement({direction.x * speed, direction.y * speed}, worldEffect);
}

void EnemyView::LateUpdate() {
    if (_enemyPackView && _canUpdate)
        widgets_.Follow();
}
