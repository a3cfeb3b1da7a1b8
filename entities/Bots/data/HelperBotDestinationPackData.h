#pragma once

#include "foundation/data/HoplinGameDataKeys.h"
#include "world/data/RoomTypes.h"

// One row of the helper robot's destination list: while the player's progression room is
// `RoomType`, the robot hunts the pack `TargetEnemyPack`.
struct HelperBotDestinationPackData {
    RoomTypes::RoomType RoomType = RoomTypes::RoomType::Room0;
    HoplinGameDataKeys::EnemyPackDataIDType TargetEnemyPack = HoplinGameDataKeys::EnemyPackDataIDType::R0ID0;

    template <class V>
    void Fields(V& v) {
        v("RoomType", RoomType);
        v("TargetEnemyPack", TargetEnemyPack);
    }
};
