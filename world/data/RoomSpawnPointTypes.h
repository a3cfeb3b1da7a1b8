#pragma once

#include "engine/reflect/EnumNames.h"

// A room's named spawn points, reachable as RoomView::RoomSpawnPointType. Kept apart from the
// room view so that the pack tables can name spawn points without including the view.
struct RoomSpawnPointTypes {
    // Stored in the pack tables: SpawnPointN has the number N - 1.
    enum class RoomSpawnPointType : int {
        SpawnPoint1 = 0,
        SpawnPoint2 = 1,
        SpawnPoint3 = 2,
        SpawnPoint4 = 3,
        SpawnPoint5 = 4,
        SpawnPoint6 = 5,
        SpawnPoint7 = 6,
        SpawnPoint8 = 7,
        SpawnPoint9 = 8,
        SpawnPoint10 = 9,
        SpawnPoint11 = 10,
        SpawnPoint12 = 11,
        SpawnPoint13 = 12,
        SpawnPoint14 = 13,
        SpawnPoint15 = 14,
        SpawnPoint16 = 15,
        SpawnPoint17 = 16,
        SpawnPoint18 = 17,
        SpawnPoint19 = 18,
        SpawnPoint20 = 19,
    };
    HOPLIN_NESTED_ENUM(RoomSpawnPointType, SpawnPoint1, SpawnPoint2, SpawnPoint3, SpawnPoint4, SpawnPoint5,
                       SpawnPoint6, SpawnPoint7, SpawnPoint8, SpawnPoint9, SpawnPoint10, SpawnPoint11,
                       SpawnPoint12, SpawnPoint13, SpawnPoint14, SpawnPoint15, SpawnPoint16, SpawnPoint17,
                       SpawnPoint18, SpawnPoint19, SpawnPoint20)
    static constexpr int kRoomSpawnPointCount = 20;
};
