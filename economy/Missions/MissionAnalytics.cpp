/*
 * Sends the analytics events of a claimed mission in a fixed order: level start, room end, room
 * start.
 */
#include "economy/Missions/MissionAnalytics.h"

#include "devtools/logging/RequireInstance.h"
#include "services/Analytics/FirebaseController.h"

void ReportMissionClaimToAnalytics(const MissionData& claimed, const MissionData* next,
                                   MissionTypes::MissionIDType nextId) {
    FirebaseController* analytics = RequireInstance<FirebaseController>("the analytics of a claimed mission");
    if (!analytics)
        return;
    const bool chainGoesOn = nextId != MissionTypes::MissionIDType::End;
    if (chainGoesOn)
        analytics->LogLevelStart(nextId);
    // Without a next row there is no room to compare, so no room change is reported.
    if (!next || next->MissionRoom == claimed.MissionRoom)
        return;
    analytics->LogRoomEnd(claimed.MissionRoom);
    if (chainGoesOn)
        analytics->LogRoomStart(next->MissionRoom);
}
