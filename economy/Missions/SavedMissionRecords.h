#pragma once

#include "economy/data/MissionRecords.h"
#include "foundation/save/WorldData.h"

// The saved world's mission lists behind their one writer: the chain's controller, its developer
// jumps and the saved world's own mission calls all change them through this.
inline MissionRecords SavedMissionRecords(WorldData& world) {
    return MissionRecords(world.CompletedMissionList, world.CurrentMissionSaveDataList);
}
