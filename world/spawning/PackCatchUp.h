#pragma once

#include <cstdint>

#include "foundation/data/HoplinGameDataKeys.h"

struct EnemyPackSaveData;

// How many enemies a pack starts with, from its saved record: the respawns that fell due while
// the game was closed are caught up as floor(elapsed / spawn rate), clamped to the pack's size.
struct PackCatchUp {
    int EnemiesToSpawn = 0;
    // Seconds to the pack's next timed respawn, when the record says one is still ahead.
    bool HasNextSpawnTimer = false;
    float NextSpawnTimer = 0.0f;
    // Respawns were caught up, so the record is rewritten after the spawns.
    bool CaughtUp = false;

    // Elapsed seconds are taken between 64-bit timestamps before any floating-point division,
    // so today's timestamps keep their precision. A spawn rate of 0 or less catches nothing up.
    // The pack's saved record, read without creating one (a pack without a record is full);
    // null without save data.
    static const EnemyPackSaveData* SavedRecordOf(HoplinGameDataKeys::EnemyPackDataIDType packId);

    static PackCatchUp Compute(int numberOfEnemies, int spawnRateSeconds, const EnemyPackSaveData* record,
                               std::int64_t nowUnixSeconds);
};
