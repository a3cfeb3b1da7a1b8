// The actions that the behaviour graph's nodes name on an enemy: the state flags of its
// animator, its material and its sorting layer.

#include "engine/animation/Animator.h"
#include "entities/Enemy/EnemyView.h"
#include "player/PlayerController.h"

namespace {

// The animator's state flags, in one place so every action sets all of them.
struct StateFlags {
    bool wandering = false;
    bool chasing = false;
    bool retreating = false;
    // True by default, so an empty set of flags means an activated enemy standing still, and only
    // OnDeactivate has to turn it off.
    bool activated = true;
    bool activating = false;
};

// Writes every flag, including the false ones, so nothing from the previous state stays on in the
// animator.
void Apply(engine::Animator& animator, const StateFlags& flags, bool dead) {
    animator.SetBool("IsWandering", flags.wandering);
    animator.SetBool("IsChasing", flags.chasing);
    animator.SetBool("IsRetreating", flags.retreating);
    animator.SetBool("IsActivated", flags.activated);
    animator.SetBool("IsActivating", flags.activating);
    animator.SetBool("IsDead", dead);
}

// A scene without the character has no buffs: no disco.
bool DiscoPartyRuns() {
    const PlayerController* player = PlayerController::Instance();
    return player && player->BuffIsActive(BuffTypes::BuffType::DiscoParty);
}

}  // namespace

void EnemyView::OnWander() {
    // Lowering this flag lets a later hit by the player start a new retreat.
    _isRetreating = false;
    // No early return for a dead enemy here, so the real death state is passed on and IsDead is
    // not cleared by mistake. OnRetreat does the same.
    if (engine::Animator* animator = _enemyAnimator.Get())
        Apply(*animator, {.wandering = true}, IsDead());
    SwitchToDefaultMaterial();
}

void EnemyView::OnRetreat() {
    _isRetreating = true;
    SwitchToAttackMaterial();
    if (engine::Animator* animator = _enemyAnimator.Get())
        Apply(*animator, {.retreating = true}, IsDead());
}

void EnemyView::OnIdle() {
    if (IsDead())
        return;
    if (engine::Animator* animator = _enemyAnimator.Get()) {
        Apply(*animator, {}, false);
        // Read each time the enemy goes idle; a party that starts later shows at the next OnIdle.
        animator->SetBool("OnDiscoEvent", DiscoPartyRuns());
    }
    SwitchToDefaultMaterial();
}

// Uses the same flags as OnIdle but fixes Random at zero, turns the disco off whatever the buff
// says, and leaves the material as it is.
void EnemyView::OnRest() {
    if (IsDead())
        return;
    if (engine::Animator* animator = _enemyAnimator.Get()) {
        animator->SetFloat("Random", 0.0f);
        Apply(*animator, {}, false);
        animator->SetBool("OnDiscoEvent", false);
    }
}

void EnemyView::OnDeactivate() {
    if (IsDead())
        return;
    if (engine::Animator* animator = _enemyAnimator.Get())
        Apply(*animator, {.activated = false}, false);
}

void EnemyView::OnActivated() {
    if (IsDead())
        return;
    if (engine::Animator* animator = _enemyAnimator.Get())
        Apply(*animator, {}, false);
}

void EnemyView::OnActivating() {
    if (IsDead())
        return;
    if (engine::Animator* animator = _enemyAnimator.Get()) {
        Apply(*animator, {.activating = true}, false);
        // Apply does not cover OnAttack, so it is cleared separately to keep an earlier attack
        // from carrying over into activation.
        animator->SetBool("OnAttack", false);
    }
}

void EnemyView::SetGroundLayer() {
    SetSortingLayer("Level1", 2);
}

void EnemyView::SetFlyOverLayer() {
    SetSortingLayer("Outdoor", 5);
}
