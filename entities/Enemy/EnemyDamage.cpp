// What the enemy does with damage: the hit reaction, recovery, death, and the experience and
// the drops it pays out once.
#include "entities/Enemy/EnemyDamage.h"

#include <algorithm>
#include <cmath>

#include "devtools/logging/RequireInstance.h"
#include "economy/Missions/MissionController.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/util/Random.h"
#include "entities/Enemy/EliteKillReport.h"
#include "entities/Enemy/EnemyRewards.h"
#include "entities/Enemy/EnemyUIBar.h"
#include "entities/Enemy/EnemyView.h"
#include "entities/EnemyPackView.h"
#include "entities/EntityBehaviour/EntityBehaviour.h"
#include "foundation/game/GameController.h"
#include "foundation/pools/PoolController.h"
#include "world/rooms/RoomController.h"

namespace {

using Brain = BehaviourBrainTypes::BehaviourBrainType;
using EffectType = WorldTypes::EffectType;

// Splits the beams into two families, sleep and all others, which is as fine as the hit effects
// distinguish.
bool IsSleepBeam(ZapperBeamTypes::ZapperBeamType beam) {
    return beam == ZapperBeamTypes::ZapperBeamType::PrimarySleep ||
           beam == ZapperBeamTypes::ZapperBeamType::SideSleep;
}

EffectType HitEffectOf(ZapperBeamTypes::ZapperBeamType beam) {
    return IsSleepBeam(beam) ? EffectType::SleepLaserOnHitFx : EffectType::LaserOnHitFx;
}

}  // namespace

// The being-attacked timer needs no reset here: it is read only while its flag is set, and each
// hit sets both together.
void EnemyDamage::Reset() {
    _isBeingAttack = false;
    _isRecovering = false;
    rewardsGiven_ = false;
}

// A hit on a dead enemy changes nothing, so death is handled once per life. The reaction runs
// before the death check, which means a killing blow also shows its hit effect and updates the
// bar.
void EnemyDamage::TakeDamage(float amount, ZapperBeamType beamType, bool playerAttack) {
    if (enemy_.IsDead())
        return;
    enemy_.UnsettleFrame();
    // The clamp keeps health within 0 and the maximum: 10 health less 25 damage gives 0, not -15.
    enemy_._currentHealth = std::clamp(enemy_._currentHealth - amount, 0.0f, enemy_.MaxHealth());
    if (playerAttack)
        enemy_.EnterCombat();
    OnTakeDamage(beamType, playerAttack);
    if (enemy_.IsDead()) {
        // The report needs the combat time, which the next CountRecoveryAndCombat sets to zero
        // once the combat flag is down. The flag is cleared only after OnTakeDamage, because that
        // call enters combat again.
        ReportEliteKill(enemy_, _combatTimer);
        enemy_._isInCombat = false;
        OnDeath();
    }
}

void EnemyDamage::OnTakeDamage(ZapperBeamType beamType, bool playerAttack) {
    AttachHitEffect(beamType);
    const bool canStartRetreat = playerAttack && !enemy_._isAggressive && !enemy_.IsAvoidingWall();
    // A reference, so the writes below change the enemy's own flag.
    bool& retreating = enemy_._isRetreating;
    if (engine::Animator* animator = enemy_._enemyAnimator.Get()) {
        enemy_.SwitchToAttackMaterial();
        animator->SetTrigger("OnTakeDamage");
        // The full retreat starts once: later hits find the flag set and send no second interrupt.
        // The driver has its settings before SetRetreat goes out.
        if (canStartRetreat && !enemy_.IsFollowingPath() && !retreating) {
            retreating = true;
            if (EntityBehaviour* driver = enemy_.Driver()) {
                driver->EnableUseFirstRetreatDirection(true);
                driver->SetRetreating(true);
            }
            enemy_.SendInterrupt("SetRetreat");
            animator->SetBool("IsRetreating", true);
        }
    }
    // Covers an enemy without an animator or on a defined path: only the flag is set, with no
    // driver call and no interrupt.
    if (canStartRetreat && !retreating)
        retreating = true;
    // Each hit cancels a running recovery and restarts its delay, so health returns only after
    // 0.35 seconds without a hit. The being-attacked window is shorter, at 0.25 seconds, and
    // closes first.
    _isRecovering = false;
    _recoverTimer = 0.0f;
    enemy_.UnsettleFrame();
    _isBeingAttack = true;
    enemy_.EnterCombat();
    _isBeingAttackTimer = kIsBeingAttackResetDelay;
    if (EnemyUIBar* bar = enemy_.widgets_.GetEnemyUIBar())
        bar->UpdateHealthBarUI(enemy_.HealthProportion(), "0");
}

// Keeps at most one effect on the enemy and replays it on later hits. PrimarySleep followed by
// SideSleep reuses it; a change between a sleep beam and any other beam swaps it.
void EnemyDamage::AttachHitEffect(ZapperBeamType beamType) {
    // The release must come before the new beam type is stored, since ReleaseHitEffect works out
    // the pool from the old one.
    if (_onHitParticleSystem && IsSleepBeam(_currentOnHitBeamType) != IsSleepBeam(beamType))
        ReleaseHitEffect();
    engine::Transform* body = enemy_.EnemyBodyTransform();
    PoolController* pools =
        _onHitParticleSystem ? nullptr : RequireInstance<PoolController>("the enemy's hit effect");
    if (pools) {
        engine::ParticleSystem* effect = pools->GetParticleSystem(HitEffectOf(beamType), body->Position());
        // The stored beam type stays as it was, and the next hit asks the pool again.
        if (!effect)
            return;
        _onHitParticleSystem = effect;
        effect->transform().SetParent(body, true);
        effect->transform().SetLocalPosition(
            {engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f), 0.0f});
    }
    _currentOnHitBeamType = beamType;
    if (engine::ParticleSystem* effect = _onHitParticleSystem.Get())
        effect->Play();
}

void EnemyDamage::ReleaseHitEffect() {
    engine::ParticleSystem* effect = _onHitParticleSystem.Get();
    // Cleared before either check, so a second call finds nothing and the effect is never returned
    // twice.
    _onHitParticleSystem = nullptr;
    if (!effect)
        return;
    // The pools may already be gone while the scene is torn down; the effect goes with it.
    if (PoolController* pools = PoolController::Instance())
        pools->ReturnPooledParticleEffect(HitEffectOf(_currentOnHitBeamType), effect->transform());
}

void EnemyDamage::CountBeingAttacked(float dt) {
    if (!_isBeingAttack)
        return;
    _isBeingAttackTimer -= dt;
    if (_isBeingAttackTimer > 0.0f)
        return;
    _isBeingAttack = false;
    // When the hits stop, passive enemies and those with the AtkAdvance brain leave combat. Other
    // aggressive enemies stay in it.
    if (!(enemy_._isAggressive && enemy_.stats_.Brain != Brain::AtkAdvance))
        enemy_._isInCombat = false;
    // The hit flash lasts while the hits come.
    if (!enemy_.IsDead() && !enemy_._isRetreating)
        enemy_.SwitchToDefaultMaterial();
}

void EnemyDamage::CountRecoveryAndCombat(float dt) {
    if (enemy_._currentHealth < enemy_.MaxHealth()) {
        _recoverTimer += dt;
        // With frames of 0.1 seconds the fourth one passes the delay, at 0.4. The timer then
        // starts again from zero, and repeats while health is missing.
        if (_recoverTimer >= kRecoverDelay) {
            enemy_.UnsettleFrame();
            _isRecovering = true;
            _recoverTimer = 0.0f;
        }
    }
    // The time grows only in combat and drops to zero on the first frame outside it, which
    // TimersSettled relies on.
    _combatTimer = enemy_._isInCombat ? _combatTimer + dt : 0.0f;
}

bool EnemyDamage::TimersSettled() const {
    return !_isBeingAttack && !_isRecovering && _combatTimer == 0.0f &&
           !(enemy_._currentHealth < enemy_.MaxHealth());
}

bool EnemyDamage::Recover(float dt) {
    if (!_isRecovering)
        return true;
    // The recovery delay also runs for a dead enemy, as its health is below the maximum. Once it
    // has passed, the false returned here ends the frame before walking, attacking and facing.
    if (enemy_.IsDead())
        return false;
    const float maxHealth = enemy_.MaxHealth();
    // The rate is a share of the maximum: with 200 maximum health, a 0.1 second frame restores 16.
    // Going from empty to full takes 1.25 seconds whatever the maximum.
    enemy_._currentHealth =
        std::clamp(enemy_._currentHealth + dt * kRecoveryRatePerSecond * maxHealth, 0.0f, maxHealth);
    OnRecoverHealth();
    return true;
}

void EnemyDamage::OnRecoverHealth() {
    if (enemy_.IsFullHealth())
        _isRecovering = false;
    enemy_.widgets_.ShowHealth(enemy_.HealthProportion());
}

// Update calls this each frame in which no wall is being avoided, so the checks must stay cheap
// and the body must run once per retreat. Clearing the flag ensures that.
void EnemyDamage::EndRetreatAfterHits() {
    if (enemy_._isAggressive || !enemy_._isRetreating || _isBeingAttack)
        return;
    enemy_._isRetreating = false;
    if (EntityBehaviour* driver = enemy_.Driver())
        driver->SetRetreating(false);
    enemy_.SendInterrupt("SetWander");
    enemy_.SwitchToDefaultMaterial();
}

void EnemyDamage::OnDeath() {
    engine::Animator* animator = enemy_._enemyAnimator.Get();
    // Lets the death animation advance even while the enemy is out of view.
    if (animator)
        animator->SetCullingMode(engine::AnimatorCullingMode::AlwaysAnimate);
    if (engine::Rigidbody2D* body = enemy_.rigidbody_.Get())
        body->SetVelocity({});
    enemy_.SendInterrupt("SetDead");
    if (!rewardsGiven_) {
        // Set before paying, so a call that leads back here during the payout cannot pay twice.
        // Reset opens it again for the body's next life.
        rewardsGiven_ = true;
        GiveRewards();
    }
    if (animator) {
        enemy_.SwitchToAttackMaterial();
        animator->SetBool("IsWandering", false);
        animator->SetBool("IsChasing", false);
        animator->SetBool("IsRetreating", false);
        animator->SetBool("IsDead", true);
        // With an animator the body stays for its death animation. Only an enemy without one goes
        // straight back to the pool below.
        return;
    }
    if (EnemyPackView* pack = enemy_.Pack())
        pack->ResetNextSpawn();
    enemy_.ReturnToPool();
}

void EnemyDamage::GiveRewards() {
    const auto packId = enemy_.EnemyPackID();
    enemy_.widgets_.PlayDeathSmoke();
    if (RoomController* rooms = RequireInstance<RoomController>("a kill's room objective"))
        rooms->CheckObjective(packId);
    if (MissionController* missions = RequireInstance<MissionController>("a kill's mission objective"))
        missions->CheckAndAddObjective(packId);
    // Experience (AddPlayerExp) before the drops (DropItems).
    EnemyRewards::PayExperience(enemy_.Position2D(), enemy_._experienceProvided);
    EnemyPackView* pack = enemy_.Pack();
    // Drops need a pack with data, while the experience above is paid without either.
    if (pack && pack->PackData)
        EnemyRewards::DropPieces(*pack, enemy_.EnemyBodyTransform()->Position(),
                                 enemy_.gameObject().transform().Position());
    if (GameController* game = RequireInstance<GameController>("the rate prompt after a kill"))
        game->ShowRateGameOnKill(packId);
}
