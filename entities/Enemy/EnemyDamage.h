#pragma once

#include "engine/core/ObjectReference.h"
#include "player/data/ZapperBeamTypes.h"

namespace engine {
class ParticleSystem;
}  // namespace engine
class EnemyView;

// What an enemy does with damage: the hit reaction and its effect, the being-attacked window,
// recovery, the combat time, death, and the experience and drops it pays out once.
class EnemyDamage {
public:
    using ZapperBeamType = ZapperBeamTypes::ZapperBeamType;

    static constexpr float kRecoverDelay = 0.35f;
    static constexpr float kIsBeingAttackResetDelay = 0.25f;
    static constexpr float kRecoveryRatePerSecond = 0.8f;

    explicit EnemyDamage(EnemyView& enemy) : enemy_(enemy) {}

    // A body taken from the pool: not hit, not recovering, its rewards still to give.
    void Reset();
    void TakeDamage(float amount, ZapperBeamType beamType, bool playerAttack);

    // The frame's timers, in the frame's order: the being-attacked window first, the recovery
    // delay and the combat time last.
    void CountBeingAttacked(float dt);
    void CountRecoveryAndCombat(float dt);
    // False when a recovering enemy is dead: its frame ends.
    bool Recover(float dt);
    // A passive enemy that fled while hit stops fleeing once the hits stop.
    void EndRetreatAfterHits();

    // Gives the attached hit effect back to its pool.
    void ReleaseHitEffect();

    // Not hit lately, not recovering, no health to recover and no combat time counted. The
    // combat time only ever grows from +0 or is set to it, so equal to zero is its bits too.
    bool TimersSettled() const;
    bool IsBeingAttack() const { return _isBeingAttack; }
    bool IsRecovering() const { return _isRecovering; }

private:
    void OnTakeDamage(ZapperBeamType beamType, bool playerAttack);
    void AttachHitEffect(ZapperBeamType beamType);
    void OnRecoverHealth();
    void OnDeath();
    void GiveRewards();

    EnemyView& enemy_;

    bool _isBeingAttack = false;
    bool _isRecovering = false;
    bool rewardsGiven_ = false;

    float _recoverTimer = 0.0f;
    float _combatTimer = 0.0f;
    float _isBeingAttackTimer = 0.0f;

    engine::Ref<engine::ParticleSystem> _onHitParticleSystem;
    ZapperBeamType _currentOnHitBeamType = ZapperBeamType::None;
};
