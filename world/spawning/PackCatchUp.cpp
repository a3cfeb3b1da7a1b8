/*
 * Works out a pack's starting enemy count from its saved count, the time its next respawn was due
 * and the current time. Compute only reads the record and leaves any rewriting to its caller.
 */
#include "world/spawning/PackCatchUp.h"

#include <algorithm>

#include "foundation/data/EnemyPackSaveData.h"
#include "foundation/save/SaveGameController.h"
#include "foundation/save/WorldData.h"

const EnemyPackSaveData* PackCatchUp::SavedRecordOf(HoplinGameDataKeys::EnemyPackDataIDType packId) {
    const WorldData* world = SaveGameController::SavedWorld();
    if (!world)
        return nullptr;
    const auto& records = world->EnemyPackSaveDataList;
    const auto found =
        std::find_if(records.begin(), records.end(),
                     [packId](const EnemyPackSaveData& record) { return record.PackId == packId; });
    // Points into the save's own list, so do not hold it across a change to that list.
    return found == records.end() ? nullptr : &*found;
}

PackCatchUp PackCatchUp::Compute(int numberOfEnemies, int spawnRateSeconds, const EnemyPackSaveData* record,
                                 std::int64_t nowUnixSeconds) {
    PackCatchUp result;
    result.EnemiesToSpawn = numberOfEnemies;
    if (!record || record->CurrentNumberOfEnemies >= numberOfEnemies)
        return result;
    // A respawn due exactly now still counts as ahead, with a timer of 0.
    if (nowUnixSeconds <= record->NextSpawnTime) {
        result.EnemiesToSpawn = std::max(record->CurrentNumberOfEnemies, 0);
        result.HasNextSpawnTimer = true;
        result.NextSpawnTimer = static_cast<float>(record->NextSpawnTime - nowUnixSeconds);
        return result;
    }
    const std::int64_t elapsed = nowUnixSeconds - record->NextSpawnTime;
    // Both operands are positive, so the integer quotient is the floor.
    const std::int64_t missed = spawnRateSeconds > 0 ? elapsed / spawnRateSeconds : 0;
    // With 2 enemies saved, a rate of 60 and a respawn due 150 seconds ago, 150 / 60 gives 2, so a
    // pack of 5 starts with 4 and a pack of 3 with 3.
    const std::int64_t count = static_cast<std::int64_t>(record->CurrentNumberOfEnemies) + missed;
    result.EnemiesToSpawn =
        static_cast<int>(std::clamp<std::int64_t>(count, 0, std::max(numberOfEnemies, 0)));
    result.CaughtUp = spawnRateSeconds > 0;
    return result;
}
