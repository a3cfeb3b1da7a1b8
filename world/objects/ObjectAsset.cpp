/*
 * Draws a record's spawn rate at random from its range.
 */
#include "world/objects/ObjectAsset.h"

#include "engine/util/Random.h"

void ObjectInfoData::SetRandomSpawnRate() {
    SpawnRate = engine::Random::Range(RandomSpawnRate.x, RandomSpawnRate.y);
}
