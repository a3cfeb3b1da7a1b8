/*
 * Turns reports of things that happened in the game into mission progress. Counting reports walk
 * the current missions, match each completion condition and add to the progress held by WorldData,
 * then arm a save and run the completion check. Conditions that a single event fulfils go through
 * SetCurrentMissionComplete, which completes the matching missions directly. Pulled and repaired
 * objects are also remembered by address, so that reporting the same object again does not count
 * it twice.
 */
#include <algorithm>

#include "economy/Missions/MissionController.h"
#include "economy/data/MissionSaveData.h"
#include "foundation/save/SaveGameController.h"
#include "world/devices/PullObjectView.h"
#include "world/devices/RepairObjectView.h"

// The progress reports: every part of the game advances missions only through these. Each report
// reaches only the current missions whose objective it serves.

namespace {

constexpr float kMoveObjectReach = 3.0f;
constexpr float kPlayerPositionReach = 10.0f;

// Compares squared distances, so no square root is needed, and the edge counts as inside. With a
// reach of 3, an offset of (2, 2) gives 8 <= 9 and is within; (3, 1) gives 10 and is not.
bool Within(engine::Vector2 a, engine::Vector2 b, float reach) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy <= reach * reach;
}

// The kinds that one event fulfils outright. CheckAndAddObjective(ConditionType) ignores all
// others, so a counted kind such as KillEnemies cannot be completed by naming it there.
bool IsSetOnlyKind(MissionCompleteCondition::ConditionType kind) {
    using Kind = MissionCompleteCondition::ConditionType;
    return kind == Kind::AnyPrototypeUpgrade || kind == Kind::ActivateTerminator ||
           kind == Kind::AnyPlayerUpgrade || kind == Kind::ActivateDisco || kind == Kind::AnyFarmUpgrade;
}

}  // namespace

void MissionController::AddProgress(MissionIDType id) {
    if (WorldData* world = World()) {
        // The amount is written before the completion check, so the check already sees the new
        // count. Without a world the report is dropped.
        world->AddCurrentMissionProgress(id, 1);
        ArmSave();
        CheckCurrentMissionCompletion();
    }
}

template <class Picks>
void MissionController::SetCurrentMissionComplete(Picks picks) {
    // While the placeholder WAITFORNEXTUPDATE is among the current missions nothing is completed,
    // not even a real mission listed beside it, and the UI is not refreshed.
    if (currentMissionData_.empty() ||
        std::find(currentMissionTypeList_.begin(), currentMissionTypeList_.end(),
                  MissionIDType::WAITFORNEXTUPDATE) != currentMissionTypeList_.end()) {
        return;
    }
    WorldData* world = World();
    for (const Current& current : CurrentMissions()) {
        const MissionSaveData* record = world ? world->GetCurrentMissionSaveData(current.id) : nullptr;
        // Skipping completed records keeps a repeated report from completing a mission twice. The
        // picks test runs last, so it is asked only about missions with an open record.
        if (!record || record->IsCompleted || !picks(*current.row)) {
            continue;
        }
        CompleteMission(current.id, *current.row);
    }
    UpdateMissionUI();
}

void MissionController::CheckAndAddObjective(ConditionType condition) {
    if (!IsSetOnlyKind(condition)) {
        return;
    }
    SetCurrentMissionComplete([condition](const MissionData& row) {
        return row.CompleteCondition.CompleteConditionType == condition;
    });
}

void MissionController::CheckAndAddCondition(LootBoxTypes::LootBoxType lootBox) {
    SetCurrentMissionComplete([lootBox](const MissionData& row) {
        return row.CompleteCondition.CompleteConditionType == ConditionType::UnlockLootBox &&
               row.CompleteCondition.UnlockLootBoxType == lootBox;
    });
}

// One report adds one step to each current mission that lists the pack, so two missions hunting
// the same pack both advance.
void MissionController::CheckAndAddObjective(EnemyPackDataIDType packID) {
    for (const Current& current : CurrentMissions()) {
        const MissionCompleteCondition& condition = current.row->CompleteCondition;
        if (condition.CompleteConditionType == ConditionType::KillEnemies && condition.HasPack(packID)) {
            AddProgress(current.id);
        }
    }
}

void MissionController::CheckAndAddObjective(CurrencyTypes::ItemType collectibleType, bool unload) {
    for (const Current& current : CurrentMissions()) {
        const MissionCompleteCondition& condition = current.row->CompleteCondition;
        // The flags must be equal, not merely set: a mission that requires unloading ignores the
        // pickup, and one that does not ignores the unloading. An item reported at both moments
        // therefore counts once per mission.
        if (condition.CompleteConditionType != ConditionType::CollectItems ||
            condition.RequireUnload != unload) {
            continue;
        }
        if (condition.ConditionParts == collectibleType) {
            AddProgress(current.id);
        }
    }
}

// CollectItems missions gain one step per matching entry, whatever the entry's Value: three
// matching entries add 3. EarnCurrency missions take each entry whole and ignore the unload flag.
void MissionController::CheckAndAddObjective(const std::vector<Currency>& currencies, bool unload) {
    for (const Current& current : CurrentMissions()) {
        const MissionCompleteCondition& condition = current.row->CompleteCondition;
        if (condition.CompleteConditionType == ConditionType::CollectItems &&
            condition.RequireUnload == unload) {
            for (const Currency& currency : currencies) {
                if (currency.ItemType == condition.ConditionParts) {
                    AddProgress(current.id);
                }
            }
        } else if (condition.CompleteConditionType == ConditionType::EarnCurrency) {
            WorldData* world = World();
            for (const Currency& currency : currencies) {
                if (world) {
                    world->AddCurrentMissionProgress(current.id, currency);
                    ArmSave();
                    CheckCurrentMissionCompletion();
                }
            }
        }
    }
}

void MissionController::CheckAndAddObjective(const Currency& currency) {
    WorldData* world = World();
    for (const Current& current : CurrentMissions()) {
        if (world && current.row->CompleteCondition.CompleteConditionType == ConditionType::EarnCurrency) {
            world->AddCurrentMissionProgress(current.id, currency);
            ArmSave();
            CheckCurrentMissionCompletion();
        }
    }
}

void MissionController::CheckAndAddObjective(const Currency& currency, bool unload) {
    CheckAndAddObjective(currency.ItemType, unload);
    // Earnings are reported only on unloading; a pickup moves CollectItems missions alone.
    if (unload) {
        CheckAndAddObjective(currency);
    }
}

void MissionController::CheckAndAddObjective(PullObjectView& pullObject) {
    const std::string& tag = pullObject.PullObjectTag();
    // An untagged object stops here, because its empty tag would otherwise equal the tag of a
    // condition that has none set.
    if (currentMissionData_.empty() || tag.empty()) {
        return;
    }
    const engine::Vector3 where = pullObject.transform().Position();
    for (const Current& current : CurrentMissions()) {
        const MissionCompleteCondition& condition = current.row->CompleteCondition;
        auto& counted = pullObjectObjectiveCompletetionList_;
        if (condition.CompleteConditionType != ConditionType::MoveObject ||
            condition.ConditionObjectTag != tag ||
            std::find(counted.begin(), counted.end(), &pullObject) != counted.end()) {
            continue;
        }
        // Only x and y are compared; z plays no part. An object still out of reach is not
        // remembered, so a later report can count it once it arrives.
        if (Within({where.x, where.y}, condition.ConditionPosition, kMoveObjectReach)) {
            // Once listed, the object is passed over by the rest of this loop as well as by later
            // reports, so while it stays listed it serves one mission even if two ask for its tag.
            counted.push_back(&pullObject);
            AddProgress(current.id);
        }
    }
}

void MissionController::CheckAndAddObjective(RepairObjectView& repairObject) {
    const std::string& tag = repairObject.RepairObjectTag();
    if (tag.empty()) {
        return;
    }
    for (const Current& current : CurrentMissions()) {
        const MissionCompleteCondition& condition = current.row->CompleteCondition;
        auto& counted = repairObjectObjectiveCompletetiondList_;
        if (condition.CompleteConditionType != ConditionType::RepairObject ||
            condition.ConditionObjectTag != tag ||
            std::find(counted.begin(), counted.end(), &repairObject) != counted.end()) {
            continue;
        }
        // A repair has no place to reach, so the first report with a matching tag counts at once.
        counted.push_back(&repairObject);
        AddProgress(current.id);
    }
}

void MissionController::CheckAndAddObjective(engine::Vector2 position) {
    // This flag has to be true while a PlayerMoveToPosition mission is current; otherwise arriving
    // at the place completes nothing.
    if (!hasPositionObjective_) {
        return;
    }
    SetCurrentMissionComplete([position](const MissionData& row) {
        return row.CompleteCondition.CompleteConditionType == ConditionType::PlayerMoveToPosition &&
               Within(position, row.CompleteCondition.ConditionPosition, kPlayerPositionReach);
    });
}

void MissionController::CheckAndAddObjective(int idint) {
    // The cast checks nothing; the search below is what makes a number that is no current mission
    // harmless.
    const auto id = static_cast<MissionIDType>(idint);
    if (std::find(currentMissionTypeList_.begin(), currentMissionTypeList_.end(), id) !=
        currentMissionTypeList_.end()) {
        AddProgress(id);
    }
}

// Replaces the progress instead of adding to it, and leaves completion unchecked.
// CheckAndSetObjective is the variant that also runs the check.
void MissionController::SetObjective(MissionIDType missionID, int count) {
    if (WorldData* world = World()) {
        world->SetCurrentMissionProgress(missionID, count);
        ArmSave();
    }
}

void MissionController::CheckAndSetObjective(MissionIDType missionID, int count) {
    SetObjective(missionID, count);
    CheckCurrentMissionCompletion();
}
