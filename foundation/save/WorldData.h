#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/Upgrades/data/PrototypeLabUpgradeSaveData.h"
#include "economy/data/Currency.h"
#include "economy/data/MissionSaveData.h"
#include "economy/data/MissionTypes.h"
#include "foundation/data/AcornGeneratorSaveData.h"
#include "foundation/data/CollectorBotSaveData.h"
#include "foundation/data/CurrencyValueMap.h"
#include "foundation/data/EnemyPackSaveData.h"
#include "foundation/data/GameEventSaveData.h"
#include "foundation/data/HelperBotSaveData.h"
#include "foundation/data/HoplinGameDataAsset.h"
#include "foundation/data/RoomSaveData.h"
#include "foundation/data/SavableGameObjectData.h"
#include "foundation/data/SaveList.h"
#include "foundation/data/TerminatorBotSaveData.h"
#include "foundation/data/TutorialSaveData.h"
#include "ui/data/UISurveyTypes.h"
#include "world/data/FreeDiscoParty.h"
#include "world/data/RoomProgression.h"
#include "world/data/RoomTypes.h"

// The world part of the save data: rooms and their tutorials, objects that remember their
// state, missions, collected reward packs, answered surveys, the farm's generator, the lab's
// running upgrade, the enemy packs' respawn times, the three robots and the timed events.
//
// Getters hand out the stored records (creating a missing one where noted), so callers change
// them in place and then request a save; setters store a record and request a deferred save.
// Lists are searched from the front, first match wins, and grow by appending.
struct WorldData {
    using RoomType = RoomTypes::RoomType;
    using MissionIDType = MissionTypes::MissionIDType;

    SaveList<TutorialSaveData> TutorialDataList;
    SaveList<RoomSaveData> RoomDataList;
    // The furthest room reached.
    RoomType ProgressionRoom = RoomType::Room0;
    SaveList<SavableGameObjectData> SaveableGameObjectDataList;
    std::vector<MissionIDType> CompletedMissionList;
    SaveList<MissionSaveData> CurrentMissionSaveDataList;
    std::vector<HoplinGameDataAsset::IDType> RewardPackCollectedID;
    std::vector<UISurveyTypes::SurveyType> CompletedSurveyList;
    AcornGeneratorSaveData AcornGeneratorData;
    PrototypeLabUpgradeSaveData PrototypeLabUpgradeData;
    SaveList<EnemyPackSaveData> EnemyPackSaveDataList;
    HelperBotSaveData HelperBotData;
    CollectorBotSaveData CollectorBotData;
    TerminatorBotSaveData TerminatorBotData;
    SaveList<GameEventSaveData> GameEventSaveDataList;
    bool DiscoFreeOnNextLaunch = false;
    // Stored; nothing reads it.
    bool TerminatorFreeOnNextLaunch = false;

    template <class V>
    void Fields(V& v) {
        v("TutorialDataList", TutorialDataList);
        v("RoomDataList", RoomDataList);
        v("ProgressionRoom", ProgressionRoom);
        v("SaveableGameObjectDataList", SaveableGameObjectDataList);
        v("CompletedMissionList", CompletedMissionList);
        v("CurrentMissionSaveDataList", CurrentMissionSaveDataList);
        v("RewardPackCollectedID", RewardPackCollectedID);
        v("CompletedSurveyList", CompletedSurveyList);
        v("AcornGeneratorData", AcornGeneratorData);
        v("PrototypeLabUpgradeData", PrototypeLabUpgradeData);
        v("EnemyPackSaveDataList", EnemyPackSaveDataList);
        v("HelperBotData", HelperBotData);
        v("CollectorBotData", CollectorBotData);
        v("TerminatorBotData", TerminatorBotData);
        v("GameEventSaveDataList", GameEventSaveDataList);
        v("DiscoFreeOnNextLaunch", DiscoFreeOnNextLaunch);
        v("TerminatorFreeOnNextLaunch", TerminatorFreeOnNextLaunch);
    }

    // The one way to change ProgressionRoom.
    RoomProgression Progression() { return RoomProgression(ProgressionRoom); }
    // The one way to change DiscoFreeOnNextLaunch.
    FreeDiscoParty DiscoParty() { return FreeDiscoParty(DiscoFreeOnNextLaunch); }

    // Rooms and objects.

    // The one getter that does not store what it creates: without a record of the room it
    // returns a fresh, unstored record of that room's own, so changing it stores nothing and
    // a lookup of another room leaves it alone.
    TutorialSaveData& GetTutorialData(RoomType room);
    RoomSaveData& GetRoomData(RoomType room);
    SavableGameObjectData& GetGameObjectData(std::string_view objectId);
    AcornGeneratorSaveData& GetAcornGeneratorData() { return AcornGeneratorData; }
    PrototypeLabUpgradeSaveData& GetPrototypeLabUpgradeData() { return PrototypeLabUpgradeData; }
    HelperBotSaveData& GetHelperBotData() { return HelperBotData; }
    CollectorBotSaveData& GetCollectorBotData() { return CollectorBotData; }
    TerminatorBotSaveData& GetTerminatorBotData() { return TerminatorBotData; }

    // A completed Room0 record opens deferred saving; the request at the end of this very call
    // is the first one accepted.
    void SaveTutorialData(RoomType room, const TutorialSaveData& data);
    void SaveRoomData(RoomType room, const RoomSaveData& data);
    void SaveSavableGameObjectData(const SavableGameObjectData& data);
    // Also stamps the record's LastUpdateTime with now.
    void SaveAcornGeneratorData(const AcornGeneratorSaveData& data);
    // Starts a lab upgrade that completes requiredSeconds from now (whole seconds).
    void SavePrototypeLabUpgradeData(HoplinGameDataAsset::PrototypeLabUpgradeType upgradeType,
                                     HoplinGameDataAsset::LevelType targetLevel, float requiredSeconds);
    void SavePrototypeLabUpgradeData(const PrototypeLabUpgradeSaveData& data);
    void SaveHelperBotData(const HelperBotSaveData& data);
    void SaveCollectorBotData(const CollectorBotSaveData& data);
    void SaveTerminatorBotData(const TerminatorBotSaveData& data);
    // Stamps the pack's record with now and its next respawn spawnRate seconds (whole seconds)
    // from now, then refreshes the pack's respawn count-down.
    void SaveEnemyPackSaveData(HoplinGameDataAsset::EnemyPackDataIDType packId, int currentNumberOfEnemies,
                               float spawnRate);

    // Missions. A record whose MissionID is None is an empty entry.

    // Null without a record.
    MissionSaveData* GetMissionSaveData(MissionIDType id);
    MissionSaveData* GetCurrentMissionSaveData(MissionIDType id);
    // The current ids in list order without empty entries; nothing when the list is empty.
    std::optional<std::vector<MissionIDType>> GetCurrentMissionIDType() const;
    int GetCurrentMissionCount(MissionIDType id);
    bool HaveGrantedItemBeforeMission(MissionIDType id);
    CurrencyValueMap GetCurrentCurrencyCount(MissionIDType id);
    void AddCurrentMissionProgress(MissionIDType id, int amount);
    void SetCurrentMissionProgress(MissionIDType id, int amount);
    void AddCurrentMissionProgress(MissionIDType id, const Currency& currency);
    void SetCurrentMissionCompleted(MissionIDType id);
    // Moves the mission to the completed list and gives the next mission (unless End) a record.
    void SetCurrentMissionRewardClaimedAndCompleted(MissionIDType id, MissionIDType nextMissionId);

private:
    // What GetTutorialData hands out for a room without a record, one per room (the last slot
    // for a number that names no room); not part of the file.
    std::array<TutorialSaveData, RoomTypes::kRoomCount + 1> unstoredTutorials_{};
};
