#pragma once

#include <optional>
#include <string>

#include "economy/Missions/data/MissionCompleteCondition.h"
#include "foundation/data/RemoteJsonRowRecords.h"

// The objects a repair or a pull mission is about, read from the row's ConditionValue: the built-in
// mission table is written in the remote layout, which has no other place for them.
//   RepairObject: "PowerPortal"               the repair tag of the machines that count
//   MoveObject:   "Block,x:30,y:750"           the blocks' pull tag and the switch they go onto
namespace MissionObjectTargets {

// Fills ConditionObjectTag (and ConditionPosition for a pull) for those two kinds and leaves
// every other kind alone; the reason when the value is malformed.
std::optional<std::string> Read(const MissionDataConverter& remote, MissionCompleteCondition& condition);

}  // namespace MissionObjectTargets
