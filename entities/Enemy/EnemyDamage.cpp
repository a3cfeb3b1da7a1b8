// What the enemy does with damage: the hit reaction, recovery, death, the experience and the
// drops it pays out once, and the return to its pool.
#include <algorithm>
#include <cmath>

#include "economy/Missions/MissionController.h"
#include "economy/PartsCollectableView.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/util/Random.h"
#include "entities/Enemy/EliteKillReport.h"
#include "entities/Enemy/EnemyBackLootComponentView.h"
#include "entities/Enemy/EnemyRewards.h"
#include "entities/Enemy/EnemyUIBar.h"
#include "entities/Enemy/EnemyView.h"
#include "entities/Enemy/ExperienceLabelView.h"
#include "entities/Enemy/MissionEnemyIndicatorView.h"
#include "entities/Enemy/OptimizeEnemyMaterialView.h"
#include "entities/Enemy/TurretAnimationView.h"
#include "entities/Enemy/WorldCanvasSpawning.h"
#include "entities/EnemyPackView.h"
#include "entities/EntityBehaviour/EntityBehaviour.h"
#include "foundation/data/EnemyPackData.h"
#include "foundation/game/GameController.h"
#include "foundation/pools/PoolController.h"
#include "player/PlayerController.h"
#include "world/rooms/RoomController.h"
#include "world/spawning/SpawnController.h"

namespace {

using EffectType = WorldTypes::EffectType;
using ObjectType = WorldTypes::ObjectType;

bool IsSleepBeam(ZapperBeamTypes::ZapperBeamType beam) {
    return beam == ZapperBeamTypes::ZapperBeamType::PrimarySleep ||
           beam == ZapperBeamTypes::ZapperBeamType::SideSleep;
}

EffectType HitEffectOf(ZapperBeamTypes::ZapperBeamType beam) {
    return IsSleepBeam(beam) ? EffectType::SleepLaserOnHitFx : EffectType::LaserOnHitFx;
}

}  // namespace

void EnemyView::TakeDamage(float amount, ZapperBeamType beamType, bool playerAttack) {
    if (IsDead())
        return;
    _currentHealth = std::clamp(_currentHealth - amount, 0.0f, MaxHealth());
    if (playerAttack)
        _isInCombat = true;
    OnTakeDamage(beamType, playerAttack);
    if (IsDead()) {
        ReportEliteKill(*this, _combatTimer);
        _isInCombat = false;
        OnDeath();
    }
}

void EnemyView::OnTakeDamage(ZapperBeamType beamType, bool playerAttack) {
    AttachHitEffect(beamType);
    const bool canStartRetreat = playerAttack && !_isAggressive && !_isAvoidingWall;
    if (engine::Animator* animator = _enemyAnimator.Get()) {
        SwitchToAttackMaterial();
        animator->SetTrigger("OnTakeDamage");
        if (canStartRetreat && !_isFollowingDefinedPath && !_isRetreating) {
            _isRetreating = true;
            if (EntityBehaviour* driver = Driver()) {
                driver->EnableUseFirstRetreatDirection(true);
                driver->SetRetreating(true);
            }
            SendInterrupt("SetRetreat");
            animator->SetBool("IsRetreating", true);
        }
    }
    if (canStartRetreat && !_isRetreating)
        _isRetreating = true;
    _isRecovering = false;
    _recoverTimer = 0.0f;
    _isBeingAttack = true;
    _isInCombat = true;
    _isBeingAttackTimer = kIsBeingAttackResetDelay;
    if (EnemyUIBar* bar = GetEnemyUIBar())
        bar->UpdateHealthBarUI(HealthProportion(), "0");
}

void EnemyView::AttachHitEffect(ZapperBeamType beamType) {
    if (_onHitParticleSystem && IsSleepBeam(_currentOnHitBeamType) != IsSleepBeam(beamType))
        ReleaseHitEffect();
    PoolController* pools = PoolController::Instance();
    engine::Transform* body = EnemyBodyTransform();
    if (!_onHitParticleSystem && pools) {
        engine::ParticleSystem* effect = pools->GetParticleSystem(HitEffectOf(beamType), body->Position());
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

void EnemyView::ReleaseHitEffect() {
    engine::ParticleSystem* effect = _onHitParticleSystem.Get();
    _onHitParticleSystem = nullptr;
    if (!effect)
        return;
    if (PoolController* pools = PoolController::Instance())
        pools->ReturnPooledParticleEffect(HitEffectOf(_currentOnHitBeamType), effect->transform());
}

bool EnemyView::Recover(float dt) {
    if (!_isRecovering)
        return true;
    if (IsDead())
        return false;
    _currentHealth =
        std::clamp(_currentHealth + dt * kRecoveryRatePerSecond * MaxHealth(), 0.0f, MaxHealth());
    OnRecoverHealth();
    return true;
}

void EnemyView::OnRecoverHealth() {
    if (IsFullHealth())
        _isRecovering = false;
    if (EnemyUIBar* bar = _uiBarType.Get())
        bar->UpdateHealthBarUI(HealthProportion(), "0");
}

void EnemyView::OnDeath() {
    engine::Animator* animator = _enemyAnimator.Get();
    if (animator)
        animator->SetCullingMode(engine::AnimatorCullingMode::AlwaysAnimate);
    if (engine::Rigidbody2D* body = rigidbody_.Get())
        body->SetVelocity({});
    SendInterrupt("SetDead");
    if (!rewardsGiven_) {
        rewardsGiven_ = true;
        PlayDeathSmoke();
        if (RoomController* rooms = RoomController::Instance())
            rooms->CheckObjective(_enemyPackID);
        if (MissionController* missions = MissionController::Instance())
            missions->CheckAndAddObjective(_enemyPackID);
        AddPlayerExp();
        DropItems();
        if (GameController* game = GameController::Instance())
            game->ShowRateGameOnKill(_enemyPackID);
    }
    if (animator) {
        SwitchToAttackMaterial();
        animator->SetBool("IsWandering", false);
        animator->SetBool("IsChasing", false);
        animator->SetBool("IsRetreating", false);
        animator->SetBool("IsDead", true);
        return;
    }
    if (_enemyPackView)
        _enemyPackView->ResetNextSpawn();
    ReturnToPool();
}

void EnemyView::AddPlayerExp() {
    EnemyRewards::PayExperience(Position2D(), _experienceProvided);
}

void EnemyView::DropItems() {
    if (_enemyPackView && _enemyPackView->PackData)
        EnemyRewards::DropPieces(*_enemyPackView, EnemyBodyTransform()->Position(),
                                 gameObject().transform().Position());
}

Currency EnemyView::DropPieceOf(const Currency& entry, float multiplier) {
    return EnemyRewards::DropPieceOf(entry, multiplier);
}

void EnemyView::SwitchToAttackMaterial() {
    if (OptimizeEnemyMaterialView* materials = _optimizeEnemyMaterialView.Get())
        materials->SwitchToAttackMaterial();
}

void EnemyView::SwitchToDefaultMaterial() {
    if (OptimizeEnemyMaterialView* materials = _optimizeEnemyMaterialView.Get())
        materials->SwitchToDefaultMaterial();
}

void EnemyView::ReturnToPool() {
    ReleaseWidgets();
    ReleaseHitEffect();
    if (TurretAnimationView* turret = _turretAnimationView.Get())
        turret->Reset();
    EnemyPackView* pack = _enemyPackView;
    _enemyPackView = nullptr;
    if (pack)
        pack->RemoveEnemy(gameObject());
    if (PoolController* pools = PoolController::Instance())
        pools->ReturnPooledEntity(_enemyBehaviourType, gameObject());
}
