#pragma once

#include <cstdint>

#include "foundation/data/HoplinGameDataAsset.h"

// One enemy pack's live count and respawn times, so missed respawns are caught up at the next
// start.
struct EnemyPackSaveData {
    HoplinGameDataAsset::EnemyPackDataIDType PackId = HoplinGameDataAsset::EnemyPackDataIDType::R0ID0;
    int CurrentNumberOfEnemies = 0;
    // UTC Unix seconds.
    std::int64_t LastUpdateTime = 0;
    std::int64_t NextSpawnTime = 0;

    template <class V>
    void Fields(V& v) {
        v("PackId", PackId);
        v("CurrentNumberOfEnemies", CurrentNumberOfEnemies);
        v("LastUpdateTime", LastUpdateTime);
        v("NextSpawnTime", NextSpawnTime);
    }
};
