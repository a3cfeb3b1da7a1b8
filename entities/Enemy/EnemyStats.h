#pragma once

#include <optional>

#include "entities/data/BehaviourBrainTypes.h"
#include "entities/data/EnemyAppearanceTypes.h"

struct EnemyBehaviourData;

// What an enemy's pack row makes of it: health, damage, ranges and speeds in the game's units.
// Worked out once when the pack sets the enemy up; the view reads it, nothing changes it later.
struct EnemyStats {
    BehaviourBrainTypes::BehaviourBrainType Brain = BehaviourBrainTypes::BehaviourBrainType::Normal;
    EnemyAppearanceTypes::AppearanceType Appearance = EnemyAppearanceTypes::AppearanceType::Normal;
    int Health = 0;
    float Damage = 0.0f;
    float SpawnRange = 0.0f;
    float WanderRange = 0.0f;
    float TurnSpeed = 0.0f;
    float IdleSpeed = 0.0f;
    float ChaseSpeed = 0.0f;
    float RetreatSpeed = 0.0f;
    float AttackRange = 0.0f;
    // How far an aggressive brain watches for the character: a turret and a path walker their
    // attack range, a guard its wander range, the others not at all.
    float GuardRange = 0.0f;
    float PauseDurMin = 0.0f;
    float PauseDurMax = 0.0f;

    // The stats of a row. An elite whose pack names a reference pack passes that pack's row
    // Health, which its own Health then multiplies.
    static EnemyStats FromRow(const EnemyBehaviourData& row, std::optional<float> eliteReferenceHealth);

    // Maximum health of a row's Health, and of an elite whose reference pack has its own.
    static int MaxHealthOf(float health);
    static int EliteMaxHealthOf(float referenceHealth, float eliteHealth);
};
