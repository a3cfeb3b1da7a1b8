#pragma once

#include "world/data/NamedSpawnPoint.h"
#include "world/data/RoomSpawnPointTypes.h"

// One of a room's named spawn points (RoomView::AreaSpawnPointData): where packs and reward
// pieces appear.
struct AreaSpawnPointData : NamedSpawnPoint<RoomSpawnPointTypes::RoomSpawnPointType> {
    using RoomSpawnPointType = RoomSpawnPointTypes::RoomSpawnPointType;

    RoomSpawnPointType AreaSpawnPointType() const { return _spawnPointType; }
};
