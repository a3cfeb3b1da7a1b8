/*
 * Holds the saved state of one room, which Fields hands to a visitor member by member.
 */
#pragma once

#include <vector>

#include "foundation/save/PullObjectData.h"
#include "world/RoomController.h"

// The progress of one room.
struct RoomSaveData {
    RoomController::RoomType RoomType = RoomController::RoomType::Room0;
    bool RoomObjectiveMet = false;
    bool RoomUnlocked = false;
    std::vector<PullObjectData> PullObjectList;

    // A member left out here would never reach the visitor.
    template <class V>
    void Fields(V& v) {
        v("RoomType", RoomType);
        v("RoomObjectiveMet", RoomObjectiveMet);
        v("RoomUnlocked", RoomUnlocked);
        v("PullObjectList", PullObjectList);
    }
};
