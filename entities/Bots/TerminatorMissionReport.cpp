/*
 * Links the terminator to the missions both ways: one function adds to the activation objective,
 * the other looks through the saved completed missions. Nothing is cached, so the unlock is worked
 * out from the save on each call.
 */
#include "entities/Bots/TerminatorMissionReport.h"

#include "devtools/logging/RequireInstance.h"
#include "economy/Missions/MissionAsset.h"
#include "economy/Missions/MissionController.h"
#include "foundation/assets/AssetController.h"
#include "foundation/save/SaveGameController.h"

namespace TerminatorMissionReport {

using ConditionType = MissionCompleteConditionTypes::ConditionType;

void ReportActivated() {
    if (MissionController* missions =
            RequireInstance<MissionController>("the terminator's mission objective"))
        missions->CheckAndAddObjective(ConditionType::ActivateTerminator);
}

bool ButtonUnlockedByMission() {
    const WorldData* world = SaveGameController::SavedWorld();
    const AssetController* assets = AssetController::Instance();
    const MissionAsset* table = assets ? assets->MissionAsset() : nullptr;
    // Until both the save and the mission table exist, the button counts as locked.
    if (!world || !table)
        return false;
    // Completed ids without a row in the table are passed over.
    for (const auto id : world->CompletedMissionList)
        if (const MissionData* row = table->GetMissionData(id);
            row && row->CompleteCondition.CompleteConditionType == ConditionType::ActivateTerminator)
            return true;
    return false;
}

}  // namespace TerminatorMissionReport
