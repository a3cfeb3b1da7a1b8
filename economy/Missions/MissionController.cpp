/*
 * Starts the saved mission chain, pays out a claimed mission and hands over to its successor, and
 * applies the world changes that missions carry. The save data's mission records are the
 * authority. ReadCurrentMissions derives two parallel lists from them, ids and table rows, so it
 * has to run again whenever the records change. Start-up repairs the records first (a waiting
 * mission, an archived one) and then checks completion; a claim writes the successor to the save,
 * re-reads the lists and makes the same check. Without save data or a mission table these steps do
 * nothing.
 */
#include "economy/Missions/MissionController.h"

#include <algorithm>
#include <string>

#include "devtools/logging/Debug.h"
#include "devtools/logging/RequireInstance.h"
#include "economy/CurrencyController.h"
#include "economy/Farm/AcornGeneratorView.h"
#include "economy/MissionConditionQuery.h"
#include "economy/Missions/MissionAnalytics.h"
#include "economy/Missions/MissionAsset.h"
#include "economy/Missions/MissionPacks.h"
#include "economy/Missions/MissionStatusField.h"
#include "economy/Missions/PlayerMissionReports.h"
#include "economy/Missions/SavedMissionRecords.h"
#include "economy/data/MissionSaveData.h"
#include "entities/Bots/CollectorBotController.h"
#include "entities/Bots/HelperBotController.h"
#include "entities/Bots/TerminatorBotController.h"
#include "foundation/assets/AssetController.h"
#include "foundation/game/GameController.h"
#include "foundation/save/SaveGameController.h"
#include "player/PlayerController.h"
#include "ui/UICollect.h"
#include "ui/UIController.h"
#include "world/rooms/RoomController.h"
#include "world/scenery/DiscoBallView.h"

HOPLIN_REGISTER_COMPONENT(MissionController);

namespace {

std::string IdText(MissionTypes::MissionIDType id) {
    return std::string(engine::EnumName(id));
}

// The claimed reward on the collect card, over the HUD.
void ShowRewardCard(const std::vector<Currency>& reward) {
    const UIController* panels = UIController::Instance();
    UICollect* card = panels ? panels->GetUICollect() : nullptr;
    if (!card) {
        // The static flag limits the warning to one per run, as claims with a currency reward come
        // through here again and again.
        static bool reported = false;
        if (!reported) {
            reported = true;
            Debug::LogWarning("Missions: the scene has no collect card; claimed rewards are not shown");
        }
        return;
    }
    card->CollectMissionReward(reward);
}

}  // namespace

void MissionController::Awake() {
    // A component that does not get the singleton slot stops here, so the global hooks below are
    // installed only by the one that does.
    if (!ClaimInstance()) {
        return;
    }
    RegisterMissionStatusField();
    PlayerMissionReports::Install();
    // Devices that only need to know a mission's kind of objective (the disco ball's party
    // button) ask the table through this, without depending on the mission code.
    MissionConditionQuery::SetSource([](MissionIDType id) -> std::optional<ConditionType> {
        // The asset controller is looked up at each query, not captured, so the order in which the
        // two components wake does not matter. A missing controller, table or row gives an empty
        // answer rather than a default kind.
        const AssetController* assets = AssetController::Instance();
        const MissionAsset* table = assets ? assets->MissionAsset() : nullptr;
        const MissionData* row = table ? table->GetMissionData(id) : nullptr;
        if (!row)
            return std::nullopt;
        return row->CompleteCondition.CompleteConditionType;
    });
}

void MissionController::OnDestroy() {
    // Mirrors the early return in Awake: a duplicate that never installed the hooks must not
    // remove those of the live instance.
    if (Instance() == this) {
        PlayerMissionReports::Uninstall();
        MissionConditionQuery::SetSource({});
    }
}

// Null while there is no asset controller, so callers check the result or rely on a caller that
// did.
MissionAsset* MissionController::Table() const {
    const AssetController* assets = AssetController::Instance();
    return assets ? assets->MissionAsset() : nullptr;
}

WorldData* MissionController::World() {
    return SaveGameController::SavedWorld();
}

// ---------------------------------------------------------------- start-up

void MissionController::ArmSave() {
    SaveGameController::RequestSave(false);
}

// Clearing comes first, so with no save or table both lists end up empty and the flag false. A
// record without a real id or without a table row is left out of both lists, which keeps index i
// of one matched to index i of the other: records A, None, B give ids A, B and the rows of A and
// B. The row pointers are not owned.
void MissionController::ReadCurrentMissions() {
    currentMissionTypeList_.clear();
    currentMissionData_.clear();
    hasPositionObjective_ = false;
    WorldData* world = World();
    MissionAsset* table = Table();
    if (!world || !table) {
        return;
    }
    for (const MissionSaveData& record : world->CurrentMissionSaveDataList) {
        if (record.MissionID == MissionIDType::None) {
            continue;
        }
        MissionData* row = table->GetMissionData(record.MissionID);
        if (!row) {
            continue;
        }
        currentMissionTypeList_.push_back(record.MissionID);
        currentMissionData_.push_back(row);
        // Accumulated over the loop, so one position mission among several current ones is enough
        // to keep the walking reports alive.
        hasPositionObjective_ = hasPositionObjective_ || row->CompleteCondition.CompleteConditionType ==
                                                             ConditionType::PlayerMoveToPosition;
    }
}

// The early return leaves initialized_ untouched, so a start-up that came before the save or the
// table can be repeated later. On a repeat with current missions, the chain is not started again;
// only the repairs and the completion check run.
void MissionController::InitializeMissionController() {
    if (_missionSkipButton) {
        _missionSkipButton->SetActive(false);
    }
    WorldData* world = World();
    if (!world || !Table()) {
        Debug::LogWarning("Missions: no save data or mission table; the chain waits");
        return;
    }
    ReadCurrentMissions();
    // Only the first waiting record is reopened, and this is done before the completion check
    // below so that the check sees its reopened state.
    for (MissionSaveData& record : world->CurrentMissionSaveDataList) {
        if (record.MissionID == MissionIDType::WAITFORNEXTUPDATE) {
            MissionRecords::Reopen(record);
            break;
        }
    }
    // Runs before the completion check, so that check works on the replacement and not on the
    // archived mission.
    ReplaceArchivedMission();
    // Set ahead of the checks, so code they reach that asks Initialized() already gets true.
    initialized_ = true;
    if (!currentMissionTypeList_.empty()) {
        CheckCurrentMissionCompletion();
        return;
    }
    // No record has both a real id and a table row, as with an empty save, so the chain begins at
    // its first mission. The order matters: Start writes the record, the re-read brings it into
    // the lists, the start changes are applied, and only then is completion checked.
    SavedMissionRecords(*world).Start(MissionIDType::ID1);
    ReadCurrentMissions();
    CheckStartWorldChange(MissionIDType::ID1);
    CheckCurrentMissionCompletion();
}

// An archived current mission gives way to the next mission of the latest completed one whose
// own row and next row are live and whose next mission is not done yet; one per start-up.
void MissionController::ReplaceArchivedMission() {
    // Both pointers are dereferenced unchecked; the caller must have found the save and the table
    // first.
    WorldData& world = *World();
    MissionAsset& table = *Table();
    // The loop walks a copy, as ReadCurrentMissions below rewrites the lists the copy was made
    // from.
    for (const Current& current : CurrentMissions()) {
        if (!current.row->Archive) {
            continue;
        }
        Debug::Log("Archive Mission Found: " + IdText(current.id));
        std::optional<MissionIDType> candidate;
        const auto& completed = world.CompletedMissionList;
        // Walks from the latest completion backwards. With A, B, C completed and D archived: if
        // C's row now leads to a live E, E is taken. If C still leads to D, D is rejected as
        // archived, and the walk goes on to B, whose next mission C is already done.
        for (auto it = completed.rbegin(); it != completed.rend() && !candidate; ++it) {
            const MissionData* completedRow = table.GetMissionData(*it);
            if (!completedRow) {
                continue;
            }
            const MissionIDType next = completedRow->FollowingMission(*it);
            const MissionData* nextRow = table.GetMissionData(next);
            const bool nextDone = std::find(completed.begin(), completed.end(), next) != completed.end();
            if (nextRow && !completedRow->Archive && !nextRow->Archive && !nextDone) {
                candidate = next;
            }
        }
        // With no candidate the archived mission stays current, and the loop tries the next
        // current mission.
        if (!candidate) {
            continue;
        }
        Debug::Log("New Mission Found: " + IdText(*candidate));
        if (!SavedMissionRecords(world).Replace(current.id, *candidate)) {
            continue;
        }
        Debug::Log("Replaced Mission: " + IdText(current.id) + " to " + IdText(*candidate) + "!");
        ReadCurrentMissions();
        return;
    }
}

// Pairs the two lists by index, stopping at the shorter one. The result is a copy, so callers may
// change the chain while they loop over it.
std::vector<MissionController::Current> MissionController::CurrentMissions() const {
    std::vector<Current> missions;
    for (std::size_t i = 0; i < currentMissionTypeList_.size() && i < currentMissionData_.size(); ++i) {
        missions.push_back({currentMissionTypeList_[i], currentMissionData_[i]});
    }
    return missions;
}

// ---------------------------------------------------------------- claiming

void MissionController::ClaimMissionReward(MissionIDType missionID) {
    WorldData* world = World();
    MissionAsset* table = Table();
    MissionData* row = table ? table->GetMissionData(missionID) : nullptr;
    MissionSaveData* record = world ? world->GetCurrentMissionSaveData(missionID) : nullptr;
    // Only a current mission that is completed and not yet claimed passes. This makes a repeated
    // claim harmless, since the first one marks the record as claimed further down.
    if (!row || !record || !record->IsCompleted || record->RewardClaimed) {
        return;
    }
    if (row->RewardType == MissionData::MissionRewardType::Currency) {
        if (CurrencyController* wallet =
                RequireInstance<CurrencyController>("the mission's currency reward")) {
            wallet->AddPlayerCurrency(row->RewardCurrency);
        }
        ShowRewardCard(row->RewardCurrency);
    }
    for (const WorldChangeType change : row->MissionOnCompleteWorldChangeTypeList) {
        ChangeWorld(change, &row->MissionOnCompleteUnlockRoomList);
    }
    if (GameController* game = RequireInstance<GameController>("the mission play sessions")) {
        game->CompleteMissionPlaySession(missionID);
        game->StartMissionPlaySession();
    }
    // These lists are kept per kind of objective, not per mission. Emptying them stops objects
    // noted for this mission from carrying over to a later one of the same kind.
    const ConditionType kind = row->CompleteCondition.CompleteConditionType;
    if (kind == ConditionType::RepairObject) {
        repairObjectObjectiveCompletetiondList_.clear();
    } else if (kind == ConditionType::MoveObject) {
        pullObjectObjectiveCompletetionList_.clear();
    }
    MissionIDType nextId = row->FollowingMission(missionID);
    MissionData* nextRow = table->GetMissionData(nextId);
    // A successor without a row would leave the chain pointing at nothing, so the waiting mission
    // takes its place. That id may itself lack a row without an error, which is why nextRow is
    // still checked for null below.
    if (!nextRow && nextId != MissionIDType::WAITFORNEXTUPDATE) {
        Debug::LogError("Mission " + IdText(missionID) + " names next mission " + IdText(nextId) +
                        ", which has no row; the chain waits for the next update");
        nextId = MissionIDType::WAITFORNEXTUPDATE;
        nextRow = table->GetMissionData(nextId);
    }
    // Reported after the fallback, so analytics gets the successor that is really saved.
    ReportMissionClaimToAnalytics(*row, nextRow, nextId);
    // Room sessions change only when the successor plays in a different room; a missing row counts
    // as no change. At the end of the chain the old room's session is closed and no new one is
    // opened.
    if (nextRow && nextRow->MissionRoom != row->MissionRoom) {
        if (GameController* game = RequireInstance<GameController>("the room play sessions")) {
            game->CheckCompleteRoomPlaySession(missionID, RoomType::None);
            if (nextId != MissionIDType::End) {
                game->StartRoomPlaySession();
            }
        }
    }
    if (nextRow && nextRow->CompleteCondition.CompleteConditionType == ConditionType::CollectItems &&
        nextRow->CompleteCondition.DropFromPacks) {
        MissionPacks::EnableMissionDrops(nextRow->CompleteCondition, nextId);
    }
    // From here the successor is in the save. The lists must be re-read before the completion
    // check, or it would still look at the claimed mission; the check is needed because the new
    // objective may already be met.
    world->SetCurrentMissionRewardClaimedAndCompleted(missionID, nextId);
    ArmSave();
    ReadCurrentMissions();
    CheckCurrentMissionCompletion();
}

// ---------------------------------------------------------------- world changes

void MissionController::ChangeWorld(WorldChangeType worldChangeType,
                                    const std::vector<RoomType>* unlockRooms) {
    switch (worldChangeType) {
        case WorldChangeType::UnlockRoom: {
            if (!unlockRooms) {
                return;
            }
            WorldData* world = World();
            for (const RoomType room : *unlockRooms) {
                // The save is requested only when Reach returns true, but the room is unlocked
                // either way, so a room already reached in the save still opens in the scene.
                if (world && world->Progression().Reach(room)) {
                    ArmSave();
                }
                if (RoomController* rooms = RequireInstance<RoomController>("a mission's room unlock")) {
                    rooms->UnlockRoom(room, true);
                }
            }
            return;
        }
        case WorldChangeType::UnlockDiscoPartyUI:
            // Ending the buff and enabling the button are independent: without a player controller
            // the button is still enabled.
            if (PlayerController* player =
                    RequireInstance<PlayerController>("ending the disco buff for the disco button")) {
                player->RemoveBuff(BuffTypes::BuffType::DiscoParty);
            }
            // Not silent: the else branch warns, for a missing controller and ball alike.
            if (const RoomController* rooms = RoomController::Instance(); rooms && rooms->DiscoBall()) {
                rooms->DiscoBall()->EnableDiscoPartyUIButton(true);
            } else {
                Debug::LogWarning("Mission world change " + std::string(engine::EnumName(worldChangeType)) +
                                  ": the world has no disco ball");
            }
            return;
        case WorldChangeType::UnlockAcornFarm:
            if (AcornGeneratorView* farm = RequireInstance<AcornGeneratorView>("the farm's unlock"))
                farm->ActivateGenerator();
            return;
        case WorldChangeType::UnlockCollector:
            if (CollectorBotController* collector =
                    RequireInstance<CollectorBotController>("the collector's unlock"))
                collector->Activate(true);
            return;
        case WorldChangeType::UnlockHelper:
            if (HelperBotController* helper = RequireInstance<HelperBotController>("the helper's unlock"))
                helper->Activate(true);
            return;
        case WorldChangeType::UnlockTerminatorUI:
            if (TerminatorBotController* terminator =
                    RequireInstance<TerminatorBotController>("the terminator button's unlock"))
                terminator->EnableActiveButtonUI(true);
            return;
        // These values are accepted and change nothing here. Naming them instead of using a
        // default lets a compiler that checks switches point out a value added later.
        case WorldChangeType::None:
        case WorldChangeType::UnlockTerminator:
        case WorldChangeType::UnlockPrototypeLab:
            return;
    }
}

// A mission with no record counts as not completed, so its start changes apply. A completed record
// blocks them, which keeps a finished mission from changing the world again.
void MissionController::CheckStartWorldChange(MissionIDType missionID) {
    WorldData* world = World();
    MissionAsset* table = Table();
    const MissionSaveData* record = world ? world->GetCurrentMissionSaveData(missionID) : nullptr;
    MissionData* row = table ? table->GetMissionData(missionID) : nullptr;
    if (!row || (record && record->IsCompleted)) {
        return;
    }
    for (const WorldChangeType change : row->MissionOnStartWorldChangeTypeList) {
        ChangeWorld(change, &row->MissionOnStartUnlockRoomList);
    }
}
