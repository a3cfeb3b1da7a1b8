/*
 * Converts the small numbers of a behaviour row into game units through fixed linear formulas.
 * FromRow fills the stats in order, because the wander range builds on the spawn range and the
 * guard range on two finished ranges.
 */
#include "entities/Enemy/EnemyStats.h"

#include <cmath>

#include "foundation/data/EnemyBehaviourData.h"

namespace {

using Brain = BehaviourBrainTypes::BehaviourBrainType;

// A stat of 0 still moves at 2; a stat of 1 gives 32.
float Speed(float stat) {
    return (stat * 15.0f + 1.0f) * 2.0f;
}

// 0 gives 10 and 1 gives 20.
float Range(float stat) {
    return (stat + 1.0f) * 10.0f;
}

float GuardRangeOf(const EnemyStats& stats) {
    switch (stats.Brain) {
        case Brain::AtkTurret:
        case Brain::AtkPath:
            return stats.AttackRange;
        case Brain::AtkGuard:
            return stats.WanderRange;
        default:
            return 0.0f;
    }
}

}  // namespace

EnemyStats EnemyStats::FromRow(const EnemyBehaviourData& row, std::optional<float> eliteReferenceHealth) {
    EnemyStats stats;
    stats.Brain = row.BehaviourBrainType;
    stats.Appearance = row.AppearanceType;
    stats.Health = MaxHealthOf(row.Health);
    // An elite without a reference keeps the health of its own row.
    if (stats.Appearance == EnemyAppearanceTypes::AppearanceType::Elite && eliteReferenceHealth)
        stats.Health = EliteMaxHealthOf(*eliteReferenceHealth, row.Health);
    // Zero or less means no damage at all, not the formula's base of 10; 0.25 gives 12.5, cut to
    // 12.
    stats.Damage = row.AttackDamage > 0.0f ? std::trunc((row.AttackDamage + 1.0f) * 10.0f) : 0.0f;
    stats.SpawnRange = Range(row.SpawnRange);
    // The row's value is a share of the spawn range, not a distance.
    stats.WanderRange = stats.SpawnRange * row.WanderRange;
    stats.TurnSpeed = (row.TurnSpeed + 1.0f) * 2.0f;
    stats.IdleSpeed = Speed(row.IdleSpeed);
    stats.ChaseSpeed = Speed(row.ChasePlayerSpeed);
    stats.RetreatSpeed = Speed(row.RetreatSpeed);
    stats.AttackRange = Range(row.AttackRange);
    // Must follow the attack and wander ranges, which it copies.
    stats.GuardRange = GuardRangeOf(stats);
    stats.PauseDurMin = row.PauseDurMin;
    stats.PauseDurMax = row.PauseDurMax;
    return stats;
}

// 0.5 gives 11 * 15 = 165.
int EnemyStats::MaxHealthOf(float health) {
    return static_cast<int>((health * 20.0f + 1.0f) * 15.0f);
}

// A reference of 0.5 with an elite value of 1 doubles 165 to 330.
int EnemyStats::EliteMaxHealthOf(float referenceHealth, float eliteHealth) {
    return static_cast<int>((((referenceHealth * 20.0f + 1.0f) * (eliteHealth + 1.0f)) - 1.0f + 1.0f) *
                            15.0f);
}
