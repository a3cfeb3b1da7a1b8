/*
 * Routes upgrade calls for three families through shared templates: an overload picks its list and
 * cloud kind, and the template does the work. A write changes the list first and then requests a
 * deferred local save and a cloud save of that family. Reads request nothing, and neither does the
 * room analytics getter, so a caller that edits the returned record has to request the save
 * itself.
 */
#include "foundation/save/SaveGameData.h"

#include <algorithm>

#include "economy/Upgrades/data/UpgradeLevels.h"
#include "foundation/assets/AssetController.h"
#include "foundation/save/SaveGameController.h"
#include "services/RemoteConfigController.h"

namespace {

using LevelType = HoplinGameDataAsset::LevelType;
using CloudSaveType = RemoteConfigController::CloudSaveType;

// Call this after the list has changed, so that a save taken at once already holds the new level.
void RequestSaves(CloudSaveType cloudKind) {
    SaveGameController::RequestSave(false);
    RemoteConfigController::RequestSaveCloudIfPresent(cloudKind);
}

template <class Record>
LevelType GetLevel(const SaveList<Record>& records, typename Record::Kind kind) {
    return UpgradeLevels<typename Record::Kind>::LevelOf(records, kind);
}

template <class Record>
LevelType RaiseLevel(SaveList<Record>& records, typename Record::Kind kind, CloudSaveType cloudKind) {
    // Unlike SetLevel, no check of the save record against the data tables follows here; the
    // returned level is the one Raise reports.
    const LevelType level = UpgradeLevels<typename Record::Kind>(records).Raise(kind);
    RequestSaves(cloudKind);
    return level;
}

template <class Record>
void SetLevel(SaveList<Record>& records, typename Record::Kind kind, LevelType level,
              CloudSaveType cloudKind) {
    UpgradeLevels<typename Record::Kind>(records).Set(kind, level);
    // A level beyond the data tables is lowered to the highest one they hold. The record is also
    // kept without tables (the save tests); a level is then stored as given.
    if (AssetController* assets = AssetController::Instance()) {
        assets->CheckSaveGameFile();
    }
    // Comes after the check, so a level that was lowered to fit the tables is the one that gets
    // saved.
    RequestSaves(cloudKind);
}

}  // namespace

LevelType SaveGameData::UpgradePlayerUpgrade(HoplinGameDataAsset::PlayerUpgradeType kind) {
    return RaiseLevel(PlayerUpgradeSaveData, kind, CloudSaveType::PlayerUpgrade);
}

LevelType SaveGameData::UpgradePlayerUpgrade(HoplinGameDataAsset::FarmUpgradeType kind) {
    return RaiseLevel(PlayerFarmUpgradeSaveData, kind, CloudSaveType::FarmUpgrade);
}

LevelType SaveGameData::UpgradePlayerUpgrade(HoplinGameDataAsset::PrototypeLabUpgradeType kind) {
    return RaiseLevel(PlayerPrototypeLabUpgradeSaveData, kind, CloudSaveType::PrototypeUpgrade);
}

void SaveGameData::SetPlayerUpgrade(HoplinGameDataAsset::PlayerUpgradeType kind, LevelType level) {
    SetLevel(PlayerUpgradeSaveData, kind, level, CloudSaveType::PlayerUpgrade);
}

void SaveGameData::SetPlayerUpgrade(HoplinGameDataAsset::FarmUpgradeType kind, LevelType level) {
    SetLevel(PlayerFarmUpgradeSaveData, kind, level, CloudSaveType::FarmUpgrade);
}

void SaveGameData::SetPlayerUpgrade(HoplinGameDataAsset::PrototypeLabUpgradeType kind, LevelType level) {
    SetLevel(PlayerPrototypeLabUpgradeSaveData, kind, level, CloudSaveType::PrototypeUpgrade);
}

LevelType SaveGameData::GetPlayerUpgrade(HoplinGameDataAsset::PlayerUpgradeType kind) const {
    return GetLevel(PlayerUpgradeSaveData, kind);
}

LevelType SaveGameData::GetPlayerUpgrade(HoplinGameDataAsset::FarmUpgradeType kind) const {
    return GetLevel(PlayerFarmUpgradeSaveData, kind);
}

LevelType SaveGameData::GetPlayerUpgrade(HoplinGameDataAsset::PrototypeLabUpgradeType kind) const {
    return GetLevel(PlayerPrototypeLabUpgradeSaveData, kind);
}

::RoomAnalyticsData& SaveGameData::GetRoomAnalyticsData(RoomType room) {
    // A linear search by room. The reference points into the list, and a later call for another
    // room may append to that list, so fetch it again rather than keep it.
    for (::RoomAnalyticsData& record : RoomAnalyticsData) {
        if (record.Room == room) {
            return record;
        }
    }
    ::RoomAnalyticsData& created = RoomAnalyticsData.emplace_back();
    created.Room = room;
    return created;
}

int SaveGameData::GetTotalAdsWatched() const {
    int total = 0;
    for (const ::RoomAnalyticsData& record : RoomAnalyticsData) {
        // Counts entries, not rooms: records with 2, 0 and 3 watched ads give 5. An empty list
        // gives 0.
        total += static_cast<int>(record.WatchedAdData.size());
    }
    return total;
}

bool SaveGameData::HasCompleteAnyRoom() const {
    // Relies on the rooms being numbered in order of progress. Room1 itself gives false, because
    // reaching a room does not complete it.
    return WorldData.ProgressionRoom > RoomType::Room1;
}

CurrencyValueMap SaveGameData::CurrencyListToDictionary(const SaveList<Currency>& currencies) {
    return SumByCurrencyType(currencies);
}

// Restores totals, not the original split: a list holding one type as 5 and 7 becomes a single 12
// in the map and comes back as one entry.
SaveList<Currency> SaveGameData::CurrencyDictionaryToList(const CurrencyValueMap& values) {
    SaveList<Currency> list;
    for (const auto& [type, value] : values) {
        Currency& entry = list.emplace_back();
        entry.CurrencyType = type;
        entry.Value = value;
    }
    return list;
}
