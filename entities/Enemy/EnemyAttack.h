#pragma once

#include <string>

#include "engine/core/ObjectReference.h"
#include "engine/math/Vector2.h"

namespace engine {
class Transform;
}  // namespace engine
class EnemyView;
class PlayerController;

// The attacks of an enemy with an aggressive brain: the per-frame attack step of its brain, the
// chase, the melee blow that the clip's end event lands, missiles and the turret's launch, the
// attack cooldown with its lock, and the target scan's wait.
class EnemyAttack {
public:
    static constexpr float kScanTargetInterval = 0.3f;
    // The lock an attack puts on the next one until its end arrives.
    static constexpr float kAttackLockSeconds = 1000.0f;
    // Added to the attack clip's length before a missing end event is given up on.
    static constexpr float kAttackEndMargin = 0.5f;

    // Editor-set settings of the template (listed by EnemyView::Fields).
    bool _launchMissileOnAttack = false;
    int _missileSprite = 0;
    // The melee clip's length; a lock whose end event is lost ends after it plus a margin.
    float _attackClipSeconds = 1.0f;

    explicit EnemyAttack(EnemyView& enemy) : enemy_(enemy) {}

    // A body taken from the pool: attacks allowed, no attack state, no target.
    void Reset();
    // A pack's set-up: no chase until the brain asks for one.
    void Initialize() { _canChasePlayer = false; }

    // The frame's timers, in the frame's order: the cooldown (and the lock's fallback) first, the
    // scan's wait later.
    void CountCooldown(float dt);
    void CountScanWait(float dt);
    // The brain's attack step, run each frame while updating and not avoiding a wall.
    void RunAttackStep();

    bool ChaseTarget(engine::Transform& target);
    bool PerformAttack(PlayerController& target);
    void SetAttackEnd();
    // A direct missile shot without a turret.
    void LaunchMissile(engine::Transform& target);

    // Named actions of the behaviour graph.
    void OnAttack();
    void StartAttack();
    void SetAttackStateEnd() { _isInAttackState = false; }
    void OnCompletedAttack();
    void SetChasePlayer() { _isInAttackState = true; }

    // What the wall avoidance asks when it ends.
    bool PlayerInside(float range) const;
    void EnterAttackState();
    void ScanWaits();

    // Neither the cooldown (with its lock) nor the scan's wait is counting down.
    bool TimersSettled() const { return _canPerformAttack && _canScanTarget; }
    bool IsInAttackState() const { return _isInAttackState; }
    bool CanPerformAttack() const { return _canPerformAttack; }
    bool CanScanTarget() const { return _canScanTarget; }
    // A chasing enemy in its attack state ignores collisions.
    bool IsChasing() const { return _isInAttackState && _canChasePlayer; }

private:
    void TurretAttackStep();
    void GuardAttackStep();
    void AdvanceAttackStep();
    void StartChase(PlayerController& player);
    void FacePoint(engine::Vector2 point);
    void LockAttack();
    void CountAttackLockFallback(float dt);
    void OnChase();
    void EnableAttackDebug(bool /*show*/) {}

    EnemyView& enemy_;

    bool _isInAttackState = false;
    bool _canScanTarget = true;
    bool _canPerformAttack = true;
    bool _canChasePlayer = false;
    bool attackLocked_ = false;

    float _scanTargetTimer = 0.0f;
    float _performAttackTimer = 0.0f;
    // Seconds since the attack lock began; the lock gives up once the clip plus margin passed.
    float attackLockElapsed_ = 0.0f;
    float attackLockFallback_ = 0.0f;
    engine::Ref<PlayerController> _attackTarget;
};
