// The mission controller's developer skips: a step along the chain and a jump to a room. They
// exist only in a developer build; a player's game refuses them.
#include <algorithm>
#include <string>

#include "devtools/DeveloperMode.h"
#include "devtools/logging/Debug.h"
#include "devtools/logging/RequireInstance.h"
#include "economy/CurrencyController.h"
#include "economy/Missions/MissionAsset.h"
#include "economy/Missions/MissionController.h"
#include "economy/Missions/MissionPacks.h"
#include "economy/Missions/SavedMissionRecords.h"
#include "economy/data/MissionSaveData.h"
#include "economy/Missions/SavedMissionRecords.h"
#include "foundation/data/ColorAsset.h"
#include "foundation/save/SaveGameController.h"
#include "player/PlayerController.h"

HOPLIN_METHODS(MissionController) {
    m.Add("SetCurrentMissionToNextMission", &MissionController::SetCurrentMissionToNextMission);
    m.Add("SetCurrentMissionToPreviousMission", &MissionController::SetCurrentMissionToPreviousMission);
}

namespace {

using MissionIDType = MissionTypes::MissionIDType;

void ShowDeveloperHint(const std::string& text) {
    if (PlayerController* player = RequireInstance<PlayerController>("the developer jump's hint"))
        player->ShowHint(text, ColorAsset::PresetName(ColorAsset::ColorGradientType::CheeseYellow), true,
                         true);
}

bool Lists(const std::vector<MissionIDType>& ids, MissionIDType id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

// A step with a null row means there is nowhere to go. An archived successor also gives that; the
// search does not go on to the mission behind it.
MissionController::ChainStep MissionController::GetNextMission(MissionIDType missionID) {
    MissionAsset* table = Table();
    const MissionData* row = table ? table->GetMissionData(missionID) : nullptr;
    if (!row)
        return {};
    const MissionIDType next = row->FollowingMission(missionID);
    MissionData* nextRow = table->GetMissionData(next);
    if (!nextRow || nextRow->Archive)
        return {};
    return {nextRow, next};
}

// Rows know only their successor, so stepping back searches the table for a row that leads to
// missionID. If several do, the first in MissionIds order wins.
MissionController::ChainStep MissionController::GetPreviousMission(MissionIDType missionID) {
    MissionAsset* table = Table();
    if (!table)
        return {};
    for (const MissionIDType id : table->MissionIds()) {
        MissionData* row = table->GetMissionData(id);
        if (row && !row->Archive && row->FollowingMission(id) == missionID)
            return {row, id};
    }
    return {};
}

void MissionController::SetCurrentMissionToNextMission() {
    if (DeveloperMode::Refuses("the mission skip") || currentMissionTypeList_.empty() ||
        Lists(currentMissionTypeList_, MissionIDType::WAITFORNEXTUPDATE))
        return;
    // The step is taken from the first current mission; if there are several, all of them are
    // replaced by the one target.
    const ChainStep target = GetNextMission(currentMissionTypeList_.front());
    if (target.row)
        MoveCurrentMissionTo(target);
}

void MissionController::SetCurrentMissionToPreviousMission() {
    if (DeveloperMode::Refuses("the mission skip") || currentMissionTypeList_.empty() ||
        Lists(currentMissionTypeList_, MissionIDType::WAITFORNEXTUPDATE) ||
        Lists(currentMissionTypeList_, MissionIDType::ID1))
        return;
    const ChainStep target = GetPreviousMission(currentMissionTypeList_.front());
    if (target.row)
        MoveCurrentMissionTo(target);
}

// The packs the unfinished current missions keep spawned or dropping stop doing so.
void MissionController::StopCurrentMissionPacks() {
    WorldData* world = World();
    for (const Current& current : CurrentMissions()) {
        const MissionSaveData* record = world ? world->GetCurrentMissionSaveData(current.id) : nullptr;
        // A mission without a record counts as unfinished, so its packs are stopped as well.
        if (record && record->IsCompleted)
            continue;
        const MissionCompleteCondition& condition = current.row->CompleteCondition;
        // Drops belong to collecting missions alone, while the extra packs below are cleared for
        // every kind.
        if (condition.CompleteConditionType == ConditionType::CollectItems && condition.DropFromPacks)
            MissionPacks::CancelMissionDrops(condition);
        MissionPacks::ClearPacks(current.row->ExtraEnemyPacksToSpawnOnMissionList);
    }
}

// Moves the current mission without paying rewards or changing the world itself, unlike the jump
// to a room.
void MissionController::MoveCurrentMissionTo(const ChainStep& target) {
    WorldData* world = World();
    if (!world)
        return;
    // Has to come before the lists are replaced, because it finds the packs to stop through the
    // current missions.
    StopCurrentMissionPacks();
    currentMissionTypeList_ = {target.id};
    currentMissionData_ = {target.row};
    SavedMissionRecords(*world).RestartAt(target.id);
    ArmSave();
    // Runs once the lists and saved records name the target, so that the target is judged and not
    // the mission just left.
    CheckCurrentMissionCompletion();
    UpdateMissionUI();
}

// From the first mission along each mission's successor, until the chain waits for an update,
// ends, comes back on itself or names a mission the table lacks.
std::vector<MissionTypes::MissionIDType> MissionController::MissionChain() {
    std::vector<MissionIDType> chain;
    MissionAsset* table = Table();
    MissionIDType id = MissionIDType::ID1;
    while (table && id != MissionIDType::WAITFORNEXTUPDATE && id != MissionIDType::End && !Lists(chain, id)) {
        const MissionData* row = table->GetMissionData(id);
        if (!row)
            break;
        // Only ids that have a row get in, and none twice. Code that walks the chain can therefore
        // dereference GetMissionData for its members.
        chain.push_back(id);
        id = row->FollowingMission(id);
    }
    return chain;
}

// Takes every chain mission whose room lies before targetRoom as completed, with its rewards and
// world changes, and makes the earliest remaining one current. Rooms are compared by their enum
// values, so those values must follow the order of play.
void MissionController::MissionCompleteToRoom(RoomType targetRoom) {
    if (DeveloperMode::Refuses("the mission jump"))
        return;
    WorldData* world = World();
    MissionAsset* table = Table();
    const std::vector<MissionIDType> chain = MissionChain();
    // The table is dereferenced before the null test below, which works because a null table gives
    // an empty chain and the lambda is then never called.
    const auto firstLeft = std::find_if(chain.begin(), chain.end(), [&](MissionIDType id) {
        return static_cast<int>(table->GetMissionData(id)->MissionRoom) >= static_cast<int>(targetRoom);
    });
    // All refusals come before the first change, so a jump that cannot be made leaves the
    // missions, the wallet and the world as they were.
    if (!world || !table || firstLeft == chain.end() || world->CurrentMissionSaveDataList.empty()) {
        Debug::LogWarning("Missions: no mission of the chain at or after " +
                          std::string(engine::EnumName(targetRoom)) +
                          ", or no current mission record; the jump does nothing");
        ShowDeveloperHint("<size=75%>DEV: NO MISSION TO JUMP TO</size>");
        return;
    }
    StopCurrentMissionPacks();
    // The completed list is empty while the world changes run and is filled afterwards, so in the
    // end it holds the taken missions and nothing from before the jump.
    SavedMissionRecords(*world).SetCompletedList({});

    // From the chain's end backwards, as the missions before the room are taken.
    std::vector<MissionIDType> taken;
    std::vector<Currency> rewards;
    std::vector<WorldChangeType> changes;
    std::vector<RoomType> rooms;
    // Gathers a mission's changes without applying them. Rooms go to a list of their own so that
    // one UnlockRoom call can open them all, and None entries are dropped.
    const auto collect = [&](const std::vector<WorldChangeType>& list, const std::vector<RoomType>& unlocks) {
        for (const WorldChangeType change : list) {
            if (change == WorldChangeType::None)
                continue;
            if (change == WorldChangeType::UnlockRoom)
                rooms.insert(rooms.end(), unlocks.begin(), unlocks.end());
            else
                changes.push_back(change);
        }
    };
    std::vector<MissionIDType> left;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const MissionData& row = *table->GetMissionData(*it);
        if (static_cast<int>(row.MissionRoom) >= static_cast<int>(targetRoom)) {
            // Inserting at the front undoes the backward walk, so left stays in chain order. If
            // the chain's rooms are 1, 2, 1, 3 and the target is 2, the second and fourth missions
            // are left and the third is taken, although it comes after the second.
            left.insert(left.begin(), *it);
            continue;
        }
        if (Lists(taken, *it))
            continue;
        rewards.insert(rewards.end(), row.RewardCurrency.begin(), row.RewardCurrency.end());
        collect(row.MissionOnStartWorldChangeTypeList, row.MissionOnStartUnlockRoomList);
        collect(row.MissionOnCompleteWorldChangeTypeList, row.MissionOnCompleteUnlockRoomList);
        taken.push_back(*it);
    }
    // Without a wallet only the rewards are skipped; the rest of the jump still happens.
    if (CurrencyController* wallet =
            RequireInstance<CurrencyController>("the developer jump's mission rewards");
        wallet && !rewards.empty())
        wallet->AddPlayerCurrency(rewards);
    for (const WorldChangeType change : changes)
        ChangeWorld(change, nullptr);
    if (!rooms.empty())
        ChangeWorld(WorldChangeType::UnlockRoom, &rooms);
    SavedMissionRecords(*world).SetCompletedList(taken);

    // left cannot be empty: firstLeft passed the same room test, so at least that mission is in
    // it.
    const MissionIDType current = left.front();
    MissionData* currentRow = table->GetMissionData(current);
    SavedMissionRecords(*world).RestartFirstAs(current);
    currentMissionTypeList_ = {current};
    currentMissionData_ = {currentRow};
    // Progression follows the new current mission's room, which can lie beyond the target: with
    // missions only in rooms 1 and 3, a jump to 2 sets it to 3.
    world->Progression().Set(currentRow->MissionRoom);
    ArmSave();
    CheckCurrentMissionCompletion();
    UpdateMissionUI();
    ShowDeveloperHint("<size=75%>COMPLETED: " + std::to_string(taken.size()) +
                      " PROGRESS: " + std::string(engine::EnumName(world->ProgressionRoom)) + "</size>");
}
