/*
 * Builds the rows, amounts and current missions that the mission tests share, and a fixture with
 * the objects they run on. A test first writes rows into the mission table, then calls
 * MakeCurrent, which replaces the save's records and starts the controller on them. From there it
 * reports progress to the controller and reads the outcome from the save and the wallet. The order
 * matters, because the start already consults the table.
 */
#pragma once

// Small mission rows and amounts for the mission tests.
#include <initializer_list>

#include "economy/CurrencyController.h"
#include "economy/Missions/MissionAsset.h"
#include "economy/Missions/MissionController.h"
#include "economy/Missions/data/MissionData.h"
#include "economy/data/Currency.h"
#include "economy/data/MissionSaveData.h"
#include "engine/core/GameObject.h"
#include "foundation/assets/AssetController.h"
#include "foundation/save/SaveGameController.h"
#include "foundation/save/WorldData.h"
#include "support/WorldFixture.h"

namespace mission_test {

// The item matters for the currency type Items, where it names the thing counted; for plain
// currencies it stays None.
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
    // Leaves the other fields at their defaults; a test sets a tag, position or pack list on the
    // returned copy.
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
    // Drops the old records first, so no counter or completed flag carries over.
    world.CurrentMissionSaveDataList.clear();
    for (const MissionTypes::MissionIDType id : ids) {
        MissionSaveData record;
        record.MissionID = id;
        world.CurrentMissionSaveDataList.push_back(record);
    }
    // Has to follow the filling of the list: on an empty one the start would begin the chain at
    // ID1. It may also replace a record, such as one whose row is archived.
    missions.InitializeMissionController();
}

// The save, the tables, the wallet and the mission controller over a fresh world.
class MissionFixture : public engine::test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        save = engine::GameObject::Create("Save")->AddComponent<SaveGameController>();
        assets = engine::GameObject::Create("Assets")->AddComponent<AssetController>();
        wallet = engine::GameObject::Create("Wallet")->AddComponent<CurrencyController>();
        missions = engine::GameObject::Create("Missions")->AddComponent<MissionController>();
        table = assets->MissionAsset();
        ASSERT_NE(table, nullptr);
    }

    WorldData& World() { return save->SaveGameData().WorldData; }
    // Finds current missions only; a claimed one has left the list, so look it up before the
    // claim.
    MissionSaveData* Record(MissionTypes::MissionIDType id) { return World().GetCurrentMissionSaveData(id); }
    void MakeCurrent(std::initializer_list<MissionTypes::MissionIDType> ids) {
        mission_test::MakeCurrent(World(), *missions, ids);
    }

    SaveGameController* save = nullptr;
    AssetController* assets = nullptr;
    CurrencyController* wallet = nullptr;
    MissionController* missions = nullptr;
    MissionAsset* table = nullptr;
};

}  // namespace mission_test
