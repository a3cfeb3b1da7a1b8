#pragma once

#include <algorithm>

#include "foundation/data/EnemyBehaviourData.h"

// The enemy scales of the tuning rows: speeds (stat x 15 + 1) x 2 units per second, raised by
// a world event's extra fraction; ranges (stat + 1) x 10 units.
namespace MovementSpeeds {

inline float EnemySpeed(float stat, float eventSpeedMultiplier) {
    return std::max((eventSpeedMultiplier + 1.0f) * ((stat * 15.0f + 1.0f) * 2.0f), 0.0f);
}

inline float WanderSpeed(const EnemyBehaviourData& row, float eventSpeedMultiplier) {
    return EnemySpeed(row.IdleSpeed, eventSpeedMultiplier);
}

inline float RetreatSpeed(const EnemyBehaviourData& row, float eventSpeedMultiplier) {
    return EnemySpeed(row.RetreatSpeed, eventSpeedMultiplier);
}

inline float SpawnRadius(const EnemyBehaviourData& row) {
    return (row.SpawnRange + 1.0f) * 10.0f;
}

inline float WanderRadius(const EnemyBehaviourData& row) {
    return row.WanderRange * SpawnRadius(row);
}

}  // namespace MovementSpeeds
