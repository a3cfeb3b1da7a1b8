/*
 * Keeps a room's objective and unlock flags separately, beside its pull blocks; a new record says
 * Room0, so its creator must set the real room.
 */
#pragma once

#include <vector>

#include "foundation/data/PullObjectData.h"
#include "world/data/RoomTypes.h"

// The progress of one room.
struct RoomSaveData {
    RoomTypes::RoomType RoomType = RoomTypes::RoomType::Room0;
    bool RoomObjectiveMet = false;
    bool RoomUnlocked = false;
    std::vector<PullObjectData> PullObjectList;

    template <class V>
    void Fields(V& v) {
        v("RoomType", RoomType);
        v("RoomObjectiveMet", RoomObjectiveMet);
        v("RoomUnlocked", RoomUnlocked);
        v("PullObjectList", PullObjectList);
    }
};
