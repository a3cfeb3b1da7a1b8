#pragma once

#include <vector>

#include "economy/data/Currency.h"
#include "foundation/data/EnemyBehaviourData.h"
#include "foundation/data/HoplinGameDataKeys.h"
#include "world/data/RoomSpawnPointTypes.h"
#include "world/data/RoomTypes.h"

// One enemy pack of a room: where its robots appear and head, how many it keeps alive, what they
// are and what each drops.
struct EnemyPackData {
    RoomTypes::RoomType RoomType = RoomTypes::RoomType::Room0;
    RoomSpawnPointTypes::RoomSpawnPointType Spawnpoint = RoomSpawnPointTypes::RoomSpawnPointType::SpawnPoint1;
    bool UseDestinationPoint = false;
    RoomSpawnPointTypes::RoomSpawnPointType DestinationPoint =
        RoomSpawnPointTypes::RoomSpawnPointType::SpawnPoint1;
    HoplinGameDataKeys::EnemyPackDataIDType PackId = HoplinGameDataKeys::EnemyPackDataIDType::R0ID0;
    // Text id of the robots' displayed name; -1 for none.
    int EnemyNameTextID = -1;
    int NumberOfEnemies = 0;
    // Seconds between two spawns.
    int SpawnRate = 0;
    float ExperienceProvided = 0.0f;
    ::EnemyBehaviourData EnemyBehaviourData;
    // What each robot drops: a currency, an amount and the pieces it drops as.
    std::vector<Currency> CurrencyDropData;

    template <class V>
    void Fields(V& v) {
        v("RoomType", RoomType);
        v("Spawnpoint", Spawnpoint);
        v("UseDestinationPoint", UseDestinationPoint);
        v("DestinationPoint", DestinationPoint);
        v("PackId", PackId);
        v("EnemyNameTextID", EnemyNameTextID);
        v("NumberOfEnemies", NumberOfEnemies);
        v("SpawnRate", SpawnRate);
        v("ExperienceProvided", ExperienceProvided);
        v("EnemyBehaviourData", EnemyBehaviourData);
        v("CurrencyDropData", CurrencyDropData);
    }
};
