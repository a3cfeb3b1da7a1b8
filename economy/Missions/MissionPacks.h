#pragma once

#include <vector>

#include "economy/Missions/data/MissionCompleteCondition.h"
#include "economy/data/MissionTypes.h"
#include "foundation/data/HoplinGameDataKeys.h"

struct MissionSaveData;

// The enemy packs a mission keeps at strength while it is current and clears when it is met, and
// the mission items they drop meanwhile. Nothing happens without the room controller.
namespace MissionPacks {

using EnemyPackDataIDType = HoplinGameDataKeys::EnemyPackDataIDType;

// Spawns the packs' missing enemies; true when any was spawned. The first spawn for a record
// that has not had it focuses the camera on the pack once.
bool KeepPacksAtStrength(const std::vector<EnemyPackDataIDType>& packs, MissionSaveData* record);
// The packs stop their mission drops and lose their enemies.
void ClearPacks(const std::vector<EnemyPackDataIDType>& packs);
// The condition's item drops from its packs while the mission is current.
void EnableMissionDrops(const MissionCompleteCondition& condition, MissionTypes::MissionIDType missionID);
// Stops those drops; packs spawned for the mission (not the elite ones) are cleared.
void CancelMissionDrops(const MissionCompleteCondition& condition);

}  // namespace MissionPacks
