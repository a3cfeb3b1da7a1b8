#pragma once

// Small mission rows and amounts for the mission tests.
#include <initializer_list>

#include "economy/Currency.h"
#include "economy/MissionSaveData.h"
#include "economy/Missions/MissionController.h"
#include "economy/Missions/MissionData.h"
#include "foundation/save/WorldData.h"

namespace mission_test {

inline Currency Amount(CurrencyTypes::CurrencyType type, float value,
                       CurrencyTypes::ItemType item = CurrencyTypes::ItemType::None) {
    Currency currency;
    currency.CurrencyType = type;
    currency.ItemType = item;
    currency.Value = value;
    return currency;
}

// A mission of the kind that counts to `count` and pays 25 acorns.
inline MissionData Row(MissionCompleteCondition::ConditionType kind, int count = 1) {
    MissionData row;
    row.CompleteCondition.CompleteConditionType = kind;
    row.CompleteCondition.ConditionCount = count;
    row.RewardType = MissionData::MissionRewardType::Currency;
    row.RewardCurrency = {Amount(CurrencyTypes::CurrencyType::AcornCurrency, 25)};
    return row;
}

// Makes exactly these missions current, with fresh records, and starts the controller on them.
inline void MakeCurrent(WorldData& world, MissionController& missions,
                        std::initializer_list<MissionTypes::MissionIDType> ids) {
    world.CurrentMissionSaveDataList.clear();
    for (const MissionTypes::MissionIDType id : ids) {
        MissionSaveData record;
        record.MissionID = id;
        world.CurrentMissionSaveDataList.push_back(record);
    }
    missions.InitializeMissionController();
}

}  // namespace mission_test
