#pragma once

#include <vector>

#include "engine/core/ObjectReference.h"
#include "foundation/data/HoplinGameDataKeys.h"

class EnemyView;

// Stops the updates of enemies far from the camera. Once every check interval, the enemies
// within the safe distance of the camera are resumed, and those resumed at the previous check
// that have left it are paused unless busy (fighting, avoiding a wall) or of an excluded pack.
// So an enemy is paused only when it leaves the radius.
class RoomOptimization {
public:
    using EnemyPackDataIDType = HoplinGameDataKeys::EnemyPackDataIDType;

    struct Settings {
        // Seconds between two checks.
        float checkInterval = 1.0f;
        // World units around the camera inside which enemies run.
        float safeDistance = 30.0f;
        const std::vector<EnemyPackDataIDType>* excludedPacks = nullptr;
    };

    // Counts the frame's time down and checks when it has run out.
    void Check(float deltaTime, const Settings& settings);
    // The enemies resumed at the last check.
    int ResumedEnemyCount() const { return static_cast<int>(resumedEnemies_.size()); }

private:
    float timer_ = 0.0f;
    // Swapped at every check, so steady checks allocate nothing.
    std::vector<engine::Ref<EnemyView>> resumedEnemies_;
    std::vector<engine::Ref<EnemyView>> foundEnemies_;
};
