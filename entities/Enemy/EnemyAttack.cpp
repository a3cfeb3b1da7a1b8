// The aggressive brains' attacks: the per-frame attack step, the chase, the melee blow ended by
// the clip's end event, missiles, and the turret's launch.
#include "entities/Enemy/EnemyAttack.h"

#include <cmath>
#include <optional>
#include <string>

#include "devtools/logging/Debug.h"
#include "devtools/logging/RequireInstance.h"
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

// Rises from 0.5 at time 0 to 1 at time 1. It is built on first use and shared by all enemies.
const engine::AnimationCurve& ChaseRampCurve() {
    static const engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.0f, 0.5f, 1.0f, 1.0f);
    return curve;
}

engine::Vector2 XY(engine::Vector3 p) {
    return {p.x, p.y};
}

// Picks entry 0 of the given sprite list. Zero or a negative number means that no sprite is
// chosen, and the missile's receiver gets an empty optional.
std::optional<std::string> MissileSprite(int spriteList) {
    if (spriteList <= 0)
        return std::nullopt;
    const AssetController* assets = RequireInstance<AssetController>("the enemy missile's sprite");
    if (!assets)
        return std::nullopt;
    return assets->SpriteAsset.GetSprite(static_cast<SpriteAsset::SpriteListType>(spriteList), 0);
}

// Enemies fight only the character: a scene without one (enemies tested alone) has no target,
// by design, so its absence is no fault to report.
PlayerController* Character() {
    return PlayerController::Instance();
}

}  // namespace

// Makes the enemy ready to scan and attack at once and forgets its target. The lock's own counters
// are left alone because LockAttack sets them afresh.
void EnemyAttack::Reset() {
    _isInAttackState = false;
    _canPerformAttack = true;
    _canScanTarget = true;
    _performAttackTimer = 0.0f;
    attackLocked_ = false;
    _attackTarget = nullptr;
}

// One timer serves two waits: the lock while an attack plays, then the random pause after it. With
// a pause of 1 second and a dt of 0.25, the fourth call makes the enemy ready again.
void EnemyAttack::CountCooldown(float dt) {
    if (_canPerformAttack)
        return;
    _performAttackTimer -= dt;
    // Runs before the test below, so when the fallback swaps the lock for a pause, the test
    // already sees the new pause.
    CountAttackLockFallback(dt);
    if (_performAttackTimer <= 0.0f) {
        _canPerformAttack = true;
        attackLocked_ = false;
    }
}

void EnemyAttack::CountScanWait(float dt) {
    if (_canScanTarget)
        return;
    _scanTargetTimer -= dt;
    if (_scanTargetTimer <= 0.0f) {
        _canScanTarget = true;
        _scanTargetTimer = 0.0f;
    }
}

// A range of zero or less never contains the player, so an enemy without a range does not react to
// them.
bool EnemyAttack::PlayerInside(float range) const {
    const PlayerController* player = Character();
    if (!player || range <= 0.0f)
        return false;
    const engine::Vector3 p = player->transform().Position();
    return enemy_.IsPositionWithinRadius(p.x, p.y, range);
}

// Starts the wait between two looks for the player; CountScanWait ends it.
void EnemyAttack::ScanWaits() {
    enemy_.UnsettleFrame();
    _canScanTarget = false;
    _scanTargetTimer = kScanTargetInterval;
}

// Unlike the guard's own entry in GuardAttackStep, this plays no aggro effect and does not ask
// where the player is.
void EnemyAttack::EnterAttackState() {
    _isInAttackState = true;
    _canChasePlayer = true;
    enemy_.SendInterrupt("EnterAttackState");
}

void EnemyAttack::RunAttackStep() {
    switch (enemy_.stats_.Brain) {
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

void EnemyAttack::TurretAttackStep() {
    // A turret that is cooling down or protected does not scan, so its combat flag stays as it
    // was.
    if (!_canPerformAttack || enemy_._isProtected) {
        EnableAttackDebug(false);
        return;
    }
    EnableAttackDebug(true);
    if (!_canScanTarget)
        return;
    PlayerController* player = Character();
    if (player && PlayerInside(enemy_.stats_.AttackRange)) {
        // The flag is read before EnterCombat, so the effect marks the start of a fight and not
        // each shot in it.
        if (!enemy_._isInCombat)
            enemy_.widgets_.PlayAggroFx();
        _isInAttackState = true;
        enemy_.EnterCombat();
        PerformAttack(*player);
    } else {
        if (TurretAnimationView* turret = enemy_._turretAnimationView.Get())
            turret->Reset();
        // A turret that is still being hit stays in combat even when the player is out of its
        // range.
        if (!enemy_.damage_.IsBeingAttack())
            enemy_._isInCombat = false;
    }
    ScanWaits();
}

// ChaseTarget returns true once the player is in reach, and false while the enemy is still on its
// way. So _canChasePlayer stays set during the approach and the next scan moves the enemy on; it
// is cleared when the attack takes over, until StartAttack or a new attack state sets it again.
void EnemyAttack::StartChase(PlayerController& player) {
    const bool started = ChaseTarget(player.transform());
    _canChasePlayer = !started;
    if (started)
        if (EntityBehaviour* driver = enemy_.Driver())
            driver->SetRetreating(true);
}

void EnemyAttack::GuardAttackStep() {
    PlayerController* player = Character();
    // Once in the attack state, the guard looks again at each scan: a player inside GuardRange is
    // chased, and one who has left it sends the guard back to wandering.
    if (_isInAttackState) {
        if (!_canScanTarget)
            return;
        if (player && PlayerInside(enemy_.stats_.GuardRange)) {
            if (_canChasePlayer)
                StartChase(*player);
        } else {
            _isInAttackState = false;
            enemy_._isInCombat = false;
            enemy_._isRetreating = false;
            _canChasePlayer = true;
            Debug::LogDebug("Exit Attack State (No target): " + enemy_.gameObject().Name());
            enemy_.SendInterrupt("SetWander");
        }
        ScanWaits();
        return;
    }
    if (_canPerformAttack && !enemy_._isProtected)
        EnableAttackDebug(true);
    if (!_canScanTarget)
        return;
    enemy_.EnterCombat();
    // Leaving here does not start the scan wait, so the guard tries again on the next step instead
    // of after the interval.
    if (!_canPerformAttack || enemy_._isRetreating)
        return;
    if (PlayerInside(enemy_.stats_.GuardRange)) {
        _isInAttackState = true;
        _canChasePlayer = true;
        enemy_.widgets_.PlayAggroFx();
        Debug::LogDebug("Enter Attack State From Enemy" + enemy_.gameObject().Name());
        enemy_.SendInterrupt("EnterAttackState");
    } else {
        // Takes back the combat entered above, since nobody is inside GuardRange.
        enemy_._isInCombat = false;
    }
    ScanWaits();
}

void EnemyAttack::AdvanceAttackStep() {
    PlayerController* player = Character();
    if (_isInAttackState) {
        // The attack state lasts only as long as the enemy is being hit. After that it wanders if
        // it is still within its wander radius, and otherwise goes over to the path-finding's wall
        // avoidance.
        if (!enemy_.damage_.IsBeingAttack()) {
            _isInAttackState = false;
            if (enemy_.IsWithinWanderRadius()) {
                enemy_.SendInterrupt("SetWander");
                Debug::LogDebug("Not Being Attack and Within Radius, Exit Avoid then Enter wander state! " +
                                enemy_.gameObject().Name());
            } else {
                enemy_.pathFinding_.SetAvoidingWall();
            }
        } else if (_canChasePlayer && _canPerformAttack && player) {
            // No range is asked first, so an enemy under fire goes after the character from any
            // distance.
            StartChase(*player);
        }
        return;
    }
    if (_canPerformAttack && !enemy_._isProtected)
        EnableAttackDebug(true);
    // Being hit is the only thing that rouses this brain; a player who just comes near does not.
    if (!enemy_.damage_.IsBeingAttack())
        return;
    _isInAttackState = true;
    _canChasePlayer = true;
    if (EntityBehaviour* driver = enemy_.Driver())
        driver->EnableUseFirstRetreatDirection(true);
    enemy_.widgets_.PlayAggroFx();
    enemy_.SendInterrupt("EnterAttackState");
    Debug::LogDebug("Enter Attack State " + enemy_.gameObject().Name());
}

// Attacks if the player is in reach, otherwise takes one step of the way towards the target. The
// reach tests measure different things: the first uses the given target's position, the second the
// player's.
bool EnemyAttack::ChaseTarget(engine::Transform& target) {
    if (enemy_.IsDead())
        return false;
    PlayerController* player = Character();
    const engine::Vector2 own = enemy_.Position2D();
    const engine::Vector2 to = XY(target.Position());
    const float dx = to.x - own.x;
    const float dy = to.y - own.y;
    const EnemyStats& stats = enemy_.stats_;
    // Squares are compared to spare the root. With an AttackRange of 8 the reach is 6, so a target
    // 3 across and 5 up gives 34 against 36 and is attacked.
    const float reach = 0.75f * stats.AttackRange;
    if (player && dx * dx + dy * dy <= reach * reach)
        return PerformAttack(*player);
    if (player && PlayerInside(stats.AttackRange))
        return PerformAttack(*player);
    // Turrets never drive, and the others get a new step only when a scan is due.
    if (stats.Brain == Brain::AtkTurret || !_canScanTarget)
        return false;
    EntityTrace::Write("Chase ", target.gameObject().Name(), enemy_.gameObject().Name());
    NavigationController* navigation = RequireInstance<NavigationController>("the enemy's chase way-finding");
    // Without navigation the enemy heads straight for the target.
    const engine::Vector2 next = navigation ? navigation->GetNextNodePosition(own, to) : to;
    EntityBehaviour* driver = enemy_.Driver();
    if (!driver)
        return false;
    EntityTrace::Write("Entity Behaviour target Chase Speed:", driver->CurrentMovementSpeed(),
                       enemy_.gameObject().Name());
    // A ChaseSpeed of 10 with an event multiplier of 0.5 gives a goal of 15. When the driver
    // already has the goal speed, no ramp is started.
    const float goal = stats.ChaseSpeed * (1.0f + enemy_._eventSpeedMultiplier);
    const float current = driver->CurrentMovementSpeed();
    if (current > goal)
        driver->Decelerate(goal, current, ChaseRampCurve(), kChaseRampSeconds, nullptr);
    else if (current < goal)
        driver->Accelerate(current, goal, ChaseRampCurve(), kChaseRampSeconds, nullptr);
    // The speed is read again after the ramp call, so the move uses what the driver has now and
    // not the goal.
    enemy_.MoveTowards(next, driver->CurrentMovementSpeed(), true);
    enemy_.UnsettleFrame();
    // Only the flag is cleared here; the guard step sets the timer right afterwards through
    // ScanWaits.
    _canScanTarget = false;
    return false;
}

// Turns the enemy by mirroring its root on x. The size modifier is written on both axes so that
// the turn keeps a scaled enemy's size: at 1.5, a point to the left gives -1.5 and 1.5. A point
// straight above or below counts as left.
void EnemyAttack::FacePoint(engine::Vector2 point) {
    engine::Transform* root = enemy_._enemyRootTransform.Get();
    if (!root)
        return;
    const float sign = point.x > enemy_.Position2D().x ? 1.0f : -1.0f;
    root->SetLocalScale({sign * enemy_._sizeScaleModifier, enemy_._sizeScaleModifier, 1.0f});
}

// Blocks further attacks until the clip's end event swaps the lock for a pause. The fallback limit
// is the clip's length plus a margin, so an event that comes on time is not overtaken by it.
void EnemyAttack::LockAttack() {
    enemy_.UnsettleFrame();
    _canPerformAttack = false;
    _performAttackTimer = kAttackLockSeconds;
    attackLocked_ = true;
    attackLockElapsed_ = 0.0f;
    attackLockFallback_ = _attackClipSeconds + kAttackEndMargin;
    Debug::LogDebug("Perform Attack: " + enemy_.gameObject().Name());
}

void EnemyAttack::CountAttackLockFallback(float dt) {
    if (!attackLocked_)
        return;
    attackLockElapsed_ += dt;
    if (attackLockElapsed_ < attackLockFallback_)
        return;
    // The end event never came (state interrupted, animator culled, turret reset): the lock
    // ends with the attack's usual cool-down, and no blow lands.
    attackLocked_ = false;
    // The same pause and interrupt as in SetAttackEnd, so the enemy's behaviour goes on as after a
    // finished attack.
    _performAttackTimer = engine::Random::Range(enemy_.stats_.PauseDurMin, enemy_.stats_.PauseDurMax);
    if (engine::Animator* animator = enemy_._enemyAnimator.Get())
        animator->SetBool("OnAttack", false);
    enemy_.SendInterrupt("AttackActionDone");
}

// Returns true in every case, even when the cool-down holds the blow back, so true tells the
// caller that the player was in reach and not that an attack began.
bool EnemyAttack::PerformAttack(PlayerController& target) {
    _attackTarget = &target;
    if (engine::Rigidbody2D* body = enemy_.rigidbody_.Get())
        body->SetVelocity({});
    FacePoint(XY(target.transform().Position()));
    engine::Animator* animator = enemy_._enemyAnimator.Get();
    if (TurretAnimationView* turret = enemy_._turretAnimationView.Get()) {
        // The cool-down is not asked here for turrets; TurretAttackStep has checked it before
        // calling.
        LockAttack();
        turret->SetTarget(&target.transform(), target.PlayerBodyTransform(), enemy_.stats_.Damage);
        turret->PerformAttack(enemy_, MissileSprite(_missileSprite));
    } else if (animator && _canPerformAttack) {
        if (EntityBehaviour* driver = enemy_.Driver())
            driver->StopMovement();
        LockAttack();
        // Stays true until SetAttackEnd or the lock's fallback clears it.
        animator->SetBool("OnAttack", true);
        animator->SetBool("IsWandering", false);
        animator->SetBool("IsChasing", false);
    }
    EnableAttackDebug(false);
    return true;
}

void EnemyAttack::SetAttackEnd() {
    // Without a pack view the event is ignored, and the lock is left to the fallback.
    if (!enemy_._enemyPackView)
        return;
    attackLocked_ = false;
    // The pause replaces what was left of the lock. _canPerformAttack stays false until
    // CountCooldown has run it down.
    _performAttackTimer = engine::Random::Range(enemy_.stats_.PauseDurMin, enemy_.stats_.PauseDurMax);
    engine::Animator* animator = enemy_._enemyAnimator.Get();
    if (animator)
        animator->SetBool("OnAttack", false);
    PlayerController* player = _attackTarget.Get();
    // The target may be gone or no longer be the current character by the time the clip ends. A
    // melee blow then hurts nobody, but the interrupt below is still sent.
    const bool targetIsPlayer = player && player == Character();
    const bool turret = static_cast<bool>(enemy_._turretAnimationView);
    if (_launchMissileOnAttack && !turret) {
        engine::Transform* from = enemy_._enemyLaunchMissileTransform.Get();
        const engine::Vector3 start = from ? from->Position() : enemy_.gameObject().transform().Position();
        engine::Transform* aim = targetIsPlayer ? player->PlayerBodyTransform() : nullptr;
        // With no body transform the missile aims at the player's own transform; with no target it
        // is launched without an aim.
        if (!aim && player)
            aim = &player->transform();
        SpawnController* spawner = RequireInstance<SpawnController>("the enemy's missile");
        if (MissileView* missile =
                spawner ? spawner->SpawnObject<MissileView>(WorldTypes::ObjectType::Missile, XY(start))
                        : nullptr)
            missile->InitializeMissile(XY(start), aim, enemy_.stats_.Damage, true,
                                       MissileSprite(_missileSprite));
    } else if (turret) {
        // The turret's view was given its target and damage in PerformAttack, so there is no blow
        // to deal and no interrupt to send here.
        return;
    } else if (targetIsPlayer) {
        // The distance is not asked again, so the blow lands wherever the character stands now.
        engine::Transform* body = player->PlayerBodyTransform();
        const engine::Vector3 at = body ? body->Position() : player->transform().Position();
        // Only the effect depends on the pools; the damage is dealt without them too.
        if (PoolController* pools = RequireInstance<PoolController>("the enemy blow's poof"))
            pools->PlayParticleSystemAtLocation(
                WorldTypes::EffectType::GreenPoofFx,
                {at.x + engine::Random::Range(-3.0f, 3.0f), at.y + engine::Random::Range(-3.0f, 3.0f), 0.0f});
        player->TakeDamage(enemy_.stats_.Damage);
    }
    enemy_.SendInterrupt("AttackActionDone");
}

// A single shot outside the attack cycle: it neither checks nor starts the cool-down, and it deals
// the enemy's usual damage with no sprite chosen.
void EnemyAttack::LaunchMissile(engine::Transform& target) {
    if (enemy_._turretAnimationView)
        return;
    // Without the character there is nobody to face; the missile still flies at its target.
    if (PlayerController* player = Character())
        FacePoint(XY(player->transform().Position()));
    if (engine::Animator* animator = enemy_._enemyAnimator.Get())
        animator->SetTrigger("Attack");
    engine::Transform* from = enemy_._enemyLaunchMissileTransform.Get();
    const engine::Vector3 start = from ? from->Position() : enemy_.gameObject().transform().Position();
    SpawnController* spawner = RequireInstance<SpawnController>("the enemy's missile");
    if (MissileView* missile =
            spawner ? spawner->SpawnObject<MissileView>(WorldTypes::ObjectType::Missile, XY(start)) : nullptr)
        missile->InitializeMissile(XY(start), &target, enemy_.stats_.Damage, true, std::nullopt);
    Debug::LogDebug("LaunchMissile");
}

// Stops, turns and animates the enemy but takes no lock and picks no target, so a following
// SetAttackEnd works with the target PerformAttack stored last.
void EnemyAttack::OnAttack() {
    if (engine::Rigidbody2D* body = enemy_.rigidbody_.Get())
        body->SetVelocity({});
    if (const PlayerController* player = Character())
        FacePoint(XY(player->transform().Position()));
    if (engine::Animator* animator = enemy_._enemyAnimator.Get()) {
        animator->SetBool("OnAttack", true);
        animator->SetBool("IsWandering", false);
        animator->SetBool("IsChasing", false);
    }
}

// Undoes the retreat that StartChase set on the driver and allows chasing again, except for
// turrets, which stay where they are.
void EnemyAttack::StartAttack() {
    EnableAttackDebug(true);
    enemy_._isRetreating = false;
    if (EntityBehaviour* driver = enemy_.Driver())
        driver->SetRetreating(false);
    if (enemy_.stats_.Brain != Brain::AtkTurret)
        _canChasePlayer = true;
    OnChase();
}

void EnemyAttack::OnChase() {
    engine::Animator* animator = enemy_._enemyAnimator.Get();
    if (!animator)
        return;
    // Wandering and chasing are set together here, and both are cleared when an attack begins.
    animator->SetBool("IsWandering", true);
    animator->SetBool("IsChasing", true);
    animator->SetBool("IsRetreating", false);
    animator->SetBool("IsDead", enemy_.IsDead());
    animator->SetBool("IsActivated", true);
    animator->SetBool("IsActivating", false);
}

// Sends the interrupt alone; the lock and the pause are left to SetAttackEnd and the fallback.
void EnemyAttack::OnCompletedAttack() {
    enemy_.SendInterrupt("AttackActionDone");
}
