#pragma once

#include <string>
#include <vector>

#include "economy/Missions/data/MissionCompleteCondition.h"
#include "economy/Missions/data/MissionDataTypes.h"
#include "economy/data/Currency.h"
#include "economy/data/MissionTypes.h"
#include "world/data/RoomTypes.h"

// One row of the mission table: what the player is asked, what it pays, what it changes in the
// world and which mission follows.
struct MissionData : MissionDataTypes {
    using MissionIDType = MissionTypes::MissionIDType;
    using RoomType = RoomTypes::RoomType;

    std::string Description;
    int MissionDescriptionID = 0;
    RoomType MissionRoom = RoomType::Room0;
    bool Archive = false;
    bool UseSpecialIcon = false;
    bool TraceEnemy = false;
    bool ShowEnemyName = false;
    MissionCompleteCondition CompleteCondition;
    MissionRewardType RewardType = MissionRewardType::None;
    std::vector<Currency> RewardCurrency;
    std::vector<MissionCompleteCondition::EnemyPackDataIDType> ExtraEnemyPacksToSpawnOnMissionList;
    std::vector<MissionWorldChangeType> MissionOnStartWorldChangeTypeList;
    std::vector<MissionWorldChangeType> MissionOnCompleteWorldChangeTypeList;
    std::vector<RoomType> MissionOnStartUnlockRoomList;
    std::vector<RoomType> MissionOnCompleteUnlockRoomList;
    bool CustomNextMission = false;
    MissionIDType NextMission = MissionIDType::None;

    // The mission that follows this one once claimed.
    MissionIDType FollowingMission(MissionIDType ownId) const {
        return CustomNextMission ? NextMission : static_cast<MissionIDType>(static_cast<int>(ownId) + 1);
    }
};
