// The aggressive brains' attacks: the per-frame attack step, the chase, the melee blow ended by
// the clip's end event, missiles, and the turret's launch.
#include <cmath>
#include <optional>
#include <string>

#include "devtools/logging/Debug.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/util/Random.h"
#include "entities/Enemy/EnemyView.h"
#include "entities/Enemy/MissileView.h"
#include "entities/Enemy/TurretAnimationView.h"
#include "entities/EntityBehaviour/EntityBehaviour.h"
#include "entities/EntityTrace.h"
#include "entities/Navigation/NavigationController.h"
#include "foundation/assets/AssetController.h"
#include "foundation/pools/PoolController.h"
#include "player/PlayerController.h"
#include "world/spawning/SpawnController.h"

namespace {

using Brain = BehaviourBrainTypes::BehaviourBrainType;

constexpr float kChaseRampSeconds = 0.25f;

const engine::AnimationCurve& ChaseRampCurve() {
    static const engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.0f, 0.5f, 1.0f, 1.0f);
    return curve;
}

engine::Vector2 XY(engine::Vector3 p) {
    return {p.x, p.y};
}

std::optional<std::string> MissileSprite(int spriteList) {
    const AssetController* assets = AssetController::Instance();
    if (!assets || spriteList <= 0)
        return std::nullopt;
    return assets->SpriteAsset.GetSprite(static_cast<SpriteAsset::SpriteListType>(spriteList), 0);
}

}  // namespace

bool EnemyView::PlayerInside(float range) const {
    const PlayerController* player = PlayerController::Instance();
    if (!player || range <= 0.0f)
        return false;
    const engine::Vector3 p = player->transform().Position();
    return IsPositionWithinRadius(p.x, p.y, range);
}

void EnemyView::ScanWaits() {
    _canScanTarget = false;
    _scanTargetTimer = kScanTargetInterval;
}

void EnemyView::EnterAttackState() {
    _isInAttackState = true;
    _canChasePlayer = true;
    SendInterrupt("EnterAttackState");
}

void EnemyView::RunAttackStep() {
    switch (stats_.Brain) {
        case Brain::AtkTurret:
        case Brain::AtkPath:
            TurretAttackStep();
            return;
        case Brain::AtkGuard:
            GuardAttackStep();
            return;
        case Brain::AtkAdvance:
            AdvanceAttackStep();
            return;
        default:
            return;
    }
}

void EnemyView::TurretAttackStep() {
    if (!_canPerformAttack || _isProtected) {
        EnableAttackDebug(false);
        return;
    }
    EnableAttackDebug(true);
    if (!_canScanTarget)
        return;
    PlayerController* player = PlayerController::Instance();
    if (player && PlayerInside(stats_.AttackRange)) {
        if (!_isInCombat)
            PlayAggroFx();
        _isInAttackState = true;
        _isInCombat = true;
        PerformAttack(*player);
    } else {
        if (TurretAnimationView* turret = _turretAnimationView.Get())
            turret->Reset();
        if (!_isBeingAttack)
            _isInCombat = false;
    }
    ScanWaits();
}

void EnemyView::GuardAttackStep() {
    PlayerController* player = PlayerController::Instance();
    if (_isInAttackState) {
        if (!_canScanTarget)
            return;
        if (player && PlayerInside(stats_.GuardRange)) {
            if (_canChasePlayer) {
                const bool started = ChaseTarget(player->transform());
                _canChasePlayer = !started;
                if (started)
                    if (EntityBehaviour* driver = Driver())
                        driver->SetRetreating(true);
            }
        } else {
            _isInAttackState = false;
            _isInCombat = false;
            _isRetreating = false;
            _canChasePlayer = true;
            Debug::LogDebug("Exit Attack State (No target): " + gameObject().Name());
            SendInterrupt("SetWander");
        }
        ScanWaits();
        return;
    }
    if (_canPerformAttack && !_isProtected)
        EnableAttackDebug(true);
    if (!_canScanTarget)
        return;
    _isInCombat = true;
    if (!_canPerformAttack || _isRetreating)
        return;
    if (PlayerInside(stats_.GuardRange)) {
        _isInAttackState = true;
        _canChasePlayer = true;
        PlayAggroFx();
        Debug::LogDebug("Enter Attack State From Enemy" + gameObject().Name());
        SendInterrupt("EnterAttackState");
    } else {
        _isInCombat = false;
    }
    ScanWaits();
}

void EnemyView::AdvanceAttackStep() {
    PlayerController* player = PlayerController::Instance();
    if (_isInAttackState) {
        if (!_isBeingAttack) {
            _isInAttackState = false;
            if (IsWithinWanderRadius()) {
                SendInterrupt("SetWander");
                Debug::LogDebug("Not Being Attack and Within Radius, Exit Avoid then Enter wander state! " +
                                gameObject().Name());
            } else {
                SetAvoidingWall();
            }
        } else if (_canChasePlayer && _canPerformAttack && player) {
            const bool started = ChaseTarget(player->transform());
            _canChasePlayer = !started;
            if (started)
                if (EntityBehaviour* driver = Driver())
                    driver->SetRetreating(true);
        }
        return;
    }
    if (_canPerformAttack && !_isProtected)
        EnableAttackDebug(true);
    if (!_isBeingAttack)
        return;
    _isInAttackState = true;
    _canChasePlayer = true;
    if (EntityBehaviour* driver = Driver())
        driver->EnableUseFirstRetreatDirection(true);
    PlayAggroFx();
    SendInterrupt("EnterAttackState");
    Debug::LogDebug("Enter Attack State " + gameObject().Name());
}

bool EnemyView::ChaseTarget(engine::Transform& target) {
    if (IsDead())
        return false;
    PlayerController* player = PlayerController::Instance();
    const engine::Vector2 own = Position2D();
    const engine::Vector2 to = XY(target.Position());
    const float dx = to.x - own.x;
    const float dy = to.y - own.y;
    const float reach = 0.75f * stats_.AttackRange;
    if (player && dx * dx + dy * dy <= reach * reach)
        return PerformAttack(*player);
    if (player && PlayerInside(stats_.AttackRange))
        return PerformAttack(*player);
    if (stats_.Brain == Brain::AtkTurret || !_canScanTarget)
        return false;
    EntityTrace::Write("Chase ", target.gameObject().Name(), gameObject().Name());
    NavigationController* navigation = NavigationController::Instance();
    const engine::Vector2 next = navigation ? navigation->GetNextNodePosition(own, to) : to;
    EntityBehaviour* driver = Driver();
    if (!driver)
        return false;
    EntityTrace::Write("Entity Behaviour target Chase Speed:", driver->CurrentMovementSpeed(),
                       gameObject().Name());
    const float goal = stats_.ChaseSpeed * (1.0f + _eventSpeedMultiplier);
    const float current = driver->CurrentMovementSpeed();
    if (current > goal)
        driver->Decelerate(goal, current, ChaseRampCurve(), kChaseRampSeconds, nullptr);
    else if (current < goal)
        driver->Accelerate(current, goal, ChaseRampCurve(), kChaseRampSeconds, nullptr);
    MoveTowards(next, driver->CurrentMovementSpeed(), true);
    _canScanTarget = false;
    return false;
}

void EnemyView::FacePoint(engine::Vector2 point) {
    engine::Transform* root = _enemyRootTransform.Get();
    if (!root)
        return;
    const float sign = point.x > Position2D().x ? 1.0f : -1.0f;
    root->SetLocalScale({sign * _sizeScaleModifier, _sizeScaleModifier, 1.0f});
}

void EnemyView::LockAttack() {
    _canPerformAttack = false;
    _performAttackTimer = kAttackLockSeconds;
    attackLocked_ = true;
    attackLockElapsed_ = 0.0f;
    attackLockFallback_ = _attackClipSeconds + kAttackEndMargin;
    Debug::LogDebug("Perform Attack: " + gameObject().Name());
}

void EnemyView::CountAttackLockFallback(float dt) {
    if (!attackLocked_)
        return;
    attackLockElapsed_ += dt;
    if (attackLockElapsed_ < attackLockFallback_)
        return;
    // The end event never came (state interrupted, animator culled, turret reset): the lock
    // ends with the attack's usual cool-down, and no blow lands.
    attackLocked_ = false;
    _performAttackTimer = engine::Random::Range(stats_.PauseDurMin, stats_.PauseDurMax);
    if (engine::Animator* animator = _enemyAnimator.Get())
        animator->SetBool("OnAttack", false);
    SendInterrupt("AttackActionDone");
}

bool EnemyView::PerformAttack(PlayerController& target) {
    _attackTarget = &target;
    if (engine::Rigidbody2D* body = rigidbody_.Get())
        body->SetVelocity({});
    FacePoint(XY(target.transform().Position()));
    engine::Animator* animator = _enemyAnimator.Get();
    if (TurretAnimationView* turret = _turretAnimationView.Get()) {
        LockAttack();
        turret->SetTarget(&target.transform(), target.PlayerBodyTransform(), stats_.Damage);
        turret->PerformAttack(*this, MissileSprite(_missileSprite));
    } else if (animator && _canPerformAttack) {
        if (EntityBehaviour* driver = Driver())
            driver->StopMovement();
        LockAttack();
        animator->SetBool("OnAttack", true);
        animator->SetBool("IsWandering", false);
        animator->SetBool("IsChasing", false);
    }
    EnableAttackDebug(false);
    return true;
}

void EnemyView::SetAttackEnd() {
    if (!_enemyPackView)
        return;
    attackLocked_ = false;
    _performAttackTimer = engine::Random::Range(stats_.PauseDurMin, stats_.PauseDurMax);
    engine::Animator* animator = _enemyAnimator.Get();
    if (animator)
        animator->SetBool("OnAttack", false);
    PlayerController* player = _attackTarget.Get();
    const bool targetIsPlayer = player && player == PlayerController::Instance();
    SpawnController* spawner = SpawnController::Instance();
    if (_launchMissileOnAttack && !_turretAnimationView) {
        engine::Transform* from = _enemyLaunchMissileTransform.Get();
        const engine::Vector3 start = from ? from->Position() : gameObject().transform().Position();
        engine::Transform* aim = targetIsPlayer ? player->PlayerBodyTransform() : nullptr;
        if (!aim && player)
            aim = &player->transform();
        if (MissileView* missile =
                spawner ? spawner->SpawnObject<MissileView>(WorldTypes::ObjectType::Missile, XY(start))
                        : nullptr)
            missile->InitializeMissile(XY(start), aim, stats_.Damage, true, MissileSprite(_missileSprite));
    } else if (_turretAnimationView) {
        return;
    } else if (targetIsPlayer) {
        engine::Transform* body = player->PlayerBodyTransform();
        const engine::Vector3 at = body ? body->Position() : player->transform().Position();
        if (PoolController* pools = PoolController::Instance())
            pools->PlayParticleSystemAtLocation(
                WorldTypes::EffectType::GreenPoofFx,
                {at.x + engine::Random::Range(-3.0f, 3.0f), at.y + engine::Random::Range(-3.0f, 3.0f), 0.0f});
        player->TakeDamage(stats_.Damage);
    }
    SendInterrupt("AttackActionDone");
}

void EnemyView::LaunchMissile(engine::Transform& target) {
    if (_turretAnimationView)
        return;
    if (PlayerController* player = PlayerController::Instance())
        FacePoint(XY(player->transform().Position()));
    if (engine::Animator* animator = _enemyAnimator.Get())
        animator->SetTrigger("Attack");
    engine::Transform* from = _enemyLaunchMissileTransform.Get();
    const engine::Vector3 start = from ? from->Position() : gameObject().transform().Position();
    SpawnController* spawner = SpawnController::Instance();
    if (MissileView* missile =
            spawner ? spawner->SpawnObject<MissileView>(WorldTypes::ObjectType::Missile, XY(start)) : nullptr)
        missile->InitializeMissile(XY(start), &target, stats_.Damage, true, std::nullopt);
    Debug::LogDebug("LaunchMissile");
}

void EnemyView::OnAttack() {
    if (engine::Rigidbody2D* body = rigidbody_.Get())
        body->SetVelocity({});
    if (const PlayerController* player = PlayerController::Instance())
        FacePoint(XY(player->transform().Position()));
    if (engine::Animator* animator = _enemyAnimator.Get()) {
        animator->SetBool("OnAttack", true);
        animator->SetBool("IsWandering", false);
        animator->SetBool("IsChasing", false);
    }
}

void EnemyView::StartAttack() {
    EnableAttackDebug(true);
    _isRetreating = false;
    if (EntityBehaviour* driver = Driver())
        driver->SetRetreating(false);
    if (stats_.Brain != Brain::AtkTurret)
        _canChasePlayer = true;
    OnChase();
}

void EnemyView::OnChase() {
    engine::Animator* animator = _enemyAnimator.Get();
    if (!animator)
        return;
    animator->SetBool("IsWandering", true);
    animator->SetBool("IsChasing", true);
    animator->SetBool("IsRetreating", false);
    animator->SetBool("IsDead", IsDead());
    animator->SetBool("IsActivated", true);
    animator->SetBool("IsActivating", false);
}

void EnemyView::OnCompletedAttack() {
    SendInterrupt("AttackActionDone");
}
