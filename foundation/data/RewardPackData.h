#pragma once

#include <vector>

#include "economy/data/Currency.h"
#include "world/data/RoomSpawnPointTypes.h"
#include "world/data/RoomTypes.h"

// A pack of reward pieces placed in a room, respawning on its own timer.
struct RewardPackData {
    RoomTypes::RoomType AreaType = RoomTypes::RoomType::Room0;
    RoomSpawnPointTypes::RoomSpawnPointType Spawnpoint = RoomSpawnPointTypes::RoomSpawnPointType::SpawnPoint1;
    // Seconds between two spawns; 0 or less spawns nothing.
    int SpawnRate = 0;
    std::vector<Currency> RewardPackList;

    template <class V>
    void Fields(V& v) {
        v("AreaType", AreaType);
        v("Spawnpoint", Spawnpoint);
        v("SpawnRate", SpawnRate);
        v("RewardPackList", RewardPackList);
    }

    // Acorns per piece summed over the acorn entries.
    float GetTotalAcornValue() const;
    int GetPartsDropped() const;
    int GetNumberOfReward() const { return static_cast<int>(RewardPackList.size()); }
};
