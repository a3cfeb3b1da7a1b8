/*
 * Looks up and stores world records by room, object id or enemy pack, using one small
 * front-to-back search helper. Setters write the record before they request the save, so the
 * request covers the new state. Mission calls build a short-lived SavedMissionRecords over this
 * record and leave the rules of progress and completion to it; the queries turn a missing mission
 * record into a zero, false or empty answer.
 */
#include "foundation/save/WorldData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "economy/Lab/PrototypeLabJob.h"
#include "economy/Missions/SavedMissionRecords.h"
#include "engine/util/WallClock.h"
#include "foundation/save/SaveGameController.h"
#include "services/RemoteConfigController.h"
#include "world/rooms/RoomController.h"

namespace {

// Null when nothing matches, including for an empty list. The pointer refers to the element inside
// the list, so use it before the list changes. A const list yields a pointer to const.
template <class List, class Predicate>
auto* FindFirst(List& list, Predicate matches) {
    const auto found = std::find_if(list.begin(), list.end(), matches);
    return found == list.end() ? nullptr : &*found;
}

// Works for any record type with a RoomType member, which lets tutorial and room records share it.
// The room is captured by value, so the predicate does not depend on the caller's argument.
auto OfRoom(RoomTypes::RoomType room) {
    return [room](const auto& record) { return record.RoomType == room; };
}

// Replaces the first record that matches, or appends the record.
template <class List, class Predicate, class Record>
void ReplaceOrAppend(List& list, Predicate matches, const Record& record) {
    if (auto* existing = FindFirst(list, matches)) {
        *existing = record;
    } else {
        list.push_back(record);
    }
}

std::int64_t SecondsFromNow(float seconds) {
    // The fraction is dropped, not rounded: at 1000, a duration of 90.9 gives 1090.
    return engine::WallClock::UtcNowSeconds() + static_cast<std::int64_t>(std::trunc(seconds));
}

void RequestDeferredSave() {
    SaveGameController::RequestSave(false);
}

}  // namespace

TutorialSaveData& WorldData::GetTutorialData(RoomType room) {
    if (TutorialSaveData* stored = FindFirst(TutorialDataList, OfRoom(room))) {
        return *stored;
    }
    // A room number from 0 to kRoomCount - 1 gets its own slot. Anything else, such as -1 or
    // kRoomCount itself, shares the extra last slot, which keeps the index inside the array.
    const int index = static_cast<int>(room);
    const bool named = index >= 0 && index < RoomTypes::kRoomCount;
    TutorialSaveData& unstored =
        unstoredTutorials_[named ? static_cast<std::size_t>(index) : RoomTypes::kRoomCount];
    // Cleared on every such call, so edits to an earlier unstored record of this room are lost,
    // also through a reference still held. RoomType is not filled in here; set it before passing
    // the record to SaveTutorialData.
    unstored = TutorialSaveData{};
    return unstored;
}

RoomSaveData& WorldData::GetRoomData(RoomType room) {
    if (RoomSaveData* stored = FindFirst(RoomDataList, OfRoom(room))) {
        return *stored;
    }
    // The new record is in the list at once, but no save is requested for it.
    RoomSaveData& created = RoomDataList.emplace_back();
    created.RoomType = room;
    return created;
}

SavableGameObjectData& WorldData::GetGameObjectData(std::string_view objectId) {
    const auto sameId = [objectId](const SavableGameObjectData& record) {
        return record.ObjectID == objectId;
    };
    if (SavableGameObjectData* stored = FindFirst(SaveableGameObjectDataList, sameId)) {
        return *stored;
    }
    SavableGameObjectData& created = SaveableGameObjectDataList.emplace_back();
    // Copies the text, since the view may refer to a string that does not outlive the call.
    created.ObjectID = std::string(objectId);
    return created;
}

void WorldData::SaveTutorialData(RoomType room, const TutorialSaveData& data) {
    // Only the room argument selects the entry; data is copied unchanged. Its RoomType must equal
    // room, or later lookups will not find it under that room.
    ReplaceOrAppend(TutorialDataList, OfRoom(room), data);
    // Must follow the store: the completed Room0 record is what opens deferred saving, so a
    // request made before it would come too early.
    RequestDeferredSave();
}

void WorldData::SaveRoomData(RoomType room, const RoomSaveData& data) {
    ReplaceOrAppend(RoomDataList, OfRoom(room), data);
    RequestDeferredSave();
}

void WorldData::SaveSavableGameObjectData(const SavableGameObjectData& data) {
    // The getter appends a missing record, so one assignment covers both the new and the known
    // object.
    GetGameObjectData(data.ObjectID) = data;
    RequestDeferredSave();
}

void WorldData::SaveAcornGeneratorData(const AcornGeneratorSaveData& data) {
    AcornGeneratorData = data;
    // Stamped after the copy, which would otherwise overwrite it; the LastUpdateTime in data is
    // ignored.
    AcornGeneratorData.LastUpdateTime = engine::WallClock::UtcNowSeconds();
    RequestDeferredSave();
}

void WorldData::SavePrototypeLabUpgradeData(HoplinGameDataAsset::PrototypeLabUpgradeType upgradeType,
                                            HoplinGameDataAsset::LevelType targetLevel,
                                            float requiredSeconds) {
    // Hands over a finish time rather than a duration: 60 seconds requested at 1000 becomes 1060.
    PrototypeLabJob::Start(PrototypeLabUpgradeData, upgradeType, targetLevel,
                           SecondsFromNow(requiredSeconds));
    RequestDeferredSave();
}

void WorldData::SavePrototypeLabUpgradeData(const PrototypeLabUpgradeSaveData& data) {
    PrototypeLabUpgradeData = data;
    RequestDeferredSave();
}

void WorldData::SaveHelperBotData(const HelperBotSaveData& data) {
    HelperBotData = data;
    RequestDeferredSave();
}

void WorldData::SaveCollectorBotData(const CollectorBotSaveData& data) {
    CollectorBotData = data;
    RequestDeferredSave();
}

void WorldData::SaveTerminatorBotData(const TerminatorBotSaveData& data) {
    TerminatorBotData = data;
    RequestDeferredSave();
}

void WorldData::SaveEnemyPackSaveData(HoplinGameDataAsset::EnemyPackDataIDType packId,
                                      int currentNumberOfEnemies, float spawnRate) {
    const auto samePack = [packId](const EnemyPackSaveData& record) { return record.PackId == packId; };
    // Updates the found record field by field instead of replacing it, so its other fields keep
    // their values.
    EnemyPackSaveData* record = FindFirst(EnemyPackSaveDataList, samePack);
    if (record == nullptr) {
        record = &EnemyPackSaveDataList.emplace_back();
        record->PackId = packId;
    }
    record->CurrentNumberOfEnemies = currentNumberOfEnemies;
    record->LastUpdateTime = engine::WallClock::UtcNowSeconds();
    // At 1000, a spawnRate of 30.5 gives 1030. The clock is read again here, so the gap to
    // LastUpdateTime can be a second longer if the second turns in between.
    record->NextSpawnTime = SecondsFromNow(spawnRate);
    // The record is also used without a world (the save tests); then no count-down is on show
    // to refresh.
    if (RoomController* rooms = RoomController::Instance()) {
        rooms->CheckWorldCountDownView(packId);
    }
    RequestDeferredSave();
}

MissionSaveData* WorldData::GetMissionSaveData(MissionIDType id) {
    return GetCurrentMissionSaveData(id);
}

MissionSaveData* WorldData::GetCurrentMissionSaveData(MissionIDType id) {
    return SavedMissionRecords(*this).Current(id);
}

std::optional<std::vector<WorldData::MissionIDType>> WorldData::GetCurrentMissionIDType() const {
    // An empty list gives no value, while a list holding just None entries gives an empty vector;
    // callers can tell the two apart.
    if (CurrentMissionSaveDataList.empty()) {
        return std::nullopt;
    }
    std::vector<MissionIDType> ids;
    for (const MissionSaveData& record : CurrentMissionSaveDataList) {
        if (record.MissionID != MissionIDType::None) {
            ids.push_back(record.MissionID);
        }
    }
    return ids;
}

int WorldData::GetCurrentMissionCount(MissionIDType id) {
    const MissionSaveData* record = GetCurrentMissionSaveData(id);
    // A result of 0 does not tell a missing record from a mission without progress; use
    // GetCurrentMissionSaveData to distinguish them.
    return record != nullptr ? record->CurrentCounter : 0;
}

bool WorldData::HaveGrantedItemBeforeMission(MissionIDType id) {
    const MissionSaveData* record = GetCurrentMissionSaveData(id);
    return record != nullptr && record->GrantedItemsBeforeMission;
}

CurrencyValueMap WorldData::GetCurrentCurrencyCount(MissionIDType id) {
    const MissionSaveData* record = GetCurrentMissionSaveData(id);
    return record != nullptr ? SumByCurrencyType(record->CurrentCurrencyCounter) : CurrencyValueMap{};
}

void WorldData::AddCurrentMissionProgress(MissionIDType id, int amount) {
    SavedMissionRecords(*this).AddProgress(id, amount);
}

void WorldData::SetCurrentMissionProgress(MissionIDType id, int amount) {
    SavedMissionRecords(*this).SetProgress(id, amount);
}

void WorldData::AddCurrentMissionProgress(MissionIDType id, const Currency& currency) {
    SavedMissionRecords(*this).AddProgress(id, currency);
}

void WorldData::SetCurrentMissionCompleted(MissionIDType id) {
    SavedMissionRecords(*this).SetCompleted(id);
}

void WorldData::SetCurrentMissionRewardClaimedAndCompleted(MissionIDType id, MissionIDType nextMissionId) {
    // The mission lists change before either save is requested, so both requests see the claimed
    // mission and its successor together.
    SavedMissionRecords(*this).ClaimAndMoveOn(id, nextMissionId);
    RequestDeferredSave();
    RemoteConfigController::RequestSaveCloudIfPresent(
        RemoteConfigController::CloudSaveType::CompletedMission);
}
