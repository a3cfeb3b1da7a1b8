#pragma once

#include "economy/Missions/data/MissionData.h"

// What analytics hears of a claimed mission reward: the next mission's level start and, when
// the chain moves to another room, the end of this room and the start of the next. Runs before
// the room's play session is closed, so the room's end reads its full time.
void ReportMissionClaimToAnalytics(const MissionData& claimed, const MissionData* next,
                                   MissionTypes::MissionIDType nextId);
