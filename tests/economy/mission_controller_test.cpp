// The mission chain over the save data: start-up, the progress reports reaching only the
// missions they serve, completion, claiming and the next mission, archived missions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/CurrencyController.h"
#include "economy/Missions/MissionAsset.h"
#include "economy/Missions/MissionController.h"
#include "economy/data/MissionSaveData.h"
#include "engine/core/GameObject.h"
#include "foundation/assets/AssetController.h"
#include "foundation/save/SaveGameController.h"
#include "mission_rows.h"
#include "support/WorldFixture.h"

namespace {

using ID = MissionTypes::MissionIDType;
using Kind = MissionCompleteCondition::ConditionType;
using CurrencyType = CurrencyTypes::CurrencyType;
using ItemType = CurrencyTypes::ItemType;

using mission_test::Amount;
using mission_test::Row;

// Adds nothing to the shared fixture; the class gives these tests a suite name of their own.
// GoogleTest builds a new fixture object for each test, so the pointers set in SetUp belong to one
// test.
class MissionChainTest : public mission_test::MissionFixture {};

// An empty list makes the start create the record for ID1. The second start has to recognise that
// record: appending again would raise the size and repeat ID1 in the current missions.
TEST_F(MissionChainTest, AStartWithoutMissionsBeginsTheChainAndRepeatsHarmlessly) {
    World().CurrentMissionSaveDataList.clear();
    missions->InitializeMissionController();
    ASSERT_EQ(missions->CurrentMissionType(), std::vector<ID>{ID::ID1});
    const auto before = World().CurrentMissionSaveDataList.size();
    missions->InitializeMissionController();
    EXPECT_EQ(World().CurrentMissionSaveDataList.size(), before);
    EXPECT_EQ(missions->CurrentMissionType(), std::vector<ID>{ID::ID1});
}

// Follows one kill mission from a foreign pack to a second claim: the counter goes 0, 0, 1, 2, 3
// while the target is 2, so reaching the target completes the mission but does not freeze its
// counter.
TEST_F(MissionChainTest, KillsCountForTheirPacksAndKeepCountingUntilClaimed) {
    MissionData kill = Row(Kind::KillEnemies, 2);
    kill.CompleteCondition.ConditionEnemyIDList = {HoplinGameDataKeys::EnemyPackDataIDType::R1ID0};
    table->SetMissionData(ID::ID50, kill);
    // The claim of ID50 needs this row. ID50 names no next mission of its own, so the chain goes
    // on to 50 + 1, and without a row there it would have nothing to start.
    table->SetMissionData(ID::ID51, Row(Kind::AnyPlayerUpgrade));
    // Rows go into the table before this call, because it also starts the controller, which
    // consults the rows of the current missions.
    MakeCurrent({ID::ID50});

    missions->CheckAndAddObjective(HoplinGameDataKeys::EnemyPackDataIDType::R1ID1);
    EXPECT_EQ(Record(ID::ID50)->CurrentCounter, 0) << "another pack";
    missions->CheckAndAddObjective(HoplinGameDataKeys::EnemyPackDataIDType::R1ID0);
    EXPECT_FALSE(Record(ID::ID50)->IsCompleted);
    missions->CheckAndAddObjective(HoplinGameDataKeys::EnemyPackDataIDType::R1ID0);
    EXPECT_TRUE(Record(ID::ID50)->IsCompleted);
    missions->CheckAndAddObjective(HoplinGameDataKeys::EnemyPackDataIDType::R1ID0);
    EXPECT_EQ(Record(ID::ID50)->CurrentCounter, 3);

    missions->ClaimMissionReward(ID::ID50);
    // The wallet held nothing before, so the whole 25 is the reward that the Row helper sets.
    EXPECT_FLOAT_EQ(wallet->GetPlayerCurrencyFloat(CurrencyType::AcornCurrency), 25.0f);
    EXPECT_EQ(missions->CurrentMissionType(), std::vector<ID>{ID::ID51}) << "the id plus one follows";
    EXPECT_EQ(World().CompletedMissionList, std::vector<ID>{ID::ID50});
    // ID50 has left the current list by now, so a repeated claim must pay nothing; paying again
    // would show 50 here.
    missions->ClaimMissionReward(ID::ID50);
    EXPECT_FLOAT_EQ(wallet->GetPlayerCurrencyFloat(CurrencyType::AcornCurrency), 25.0f) << "claimed once";
}

// Each mission counts with its own counter, and a report completes only what it serves.
TEST_F(MissionChainTest, ReportsReachOnlyTheMissionsTheyServe) {
    // The kill mission stands last and needs a single kill, so one report that strays to it would
    // complete it at once.
    MissionData kill = Row(Kind::KillEnemies, 1);
    kill.CompleteCondition.ConditionEnemyIDList = {HoplinGameDataKeys::EnemyPackDataIDType::R1ID0};
    table->SetMissionData(ID::ID60, Row(Kind::AnyPlayerUpgrade));
    table->SetMissionData(ID::ID61, Row(Kind::MiscCount, 5));
    table->SetMissionData(ID::ID62, kill);
    MakeCurrent({ID::ID60, ID::ID61, ID::ID62});

    missions->CheckAndAddObjective(Kind::AnyPlayerUpgrade);
    EXPECT_TRUE(Record(ID::ID60)->IsCompleted);
    EXPECT_FALSE(Record(ID::ID62)->IsCompleted);

    // Sets the counter to 5 of 5 directly. The completion is looked at after the explicit check
    // below, which goes through all current missions.
    missions->SetObjective(ID::ID61, 5);
    missions->CheckAndAddObjective(Kind::KillEnemies);  // not a set-only kind: ignored
    // Judges each mission by its own record: ID61 has 5 of 5 and completes, ID62 still has 0 of 1
    // and stays open.
    missions->CheckCurrentMissionCompletion();
    EXPECT_TRUE(Record(ID::ID61)->IsCompleted) << "its own counter, not the first mission's";
    EXPECT_FALSE(Record(ID::ID62)->IsCompleted);
}

// Puts three missions side by side that react differently to the same reports: hats that must be
// unloaded, hats that count when picked up, and earned acorns. A match on an earlier mission must
// not end the scan before the later ones.
TEST_F(MissionChainTest, CollectedItemsCountByUnloadAndTheScanGoesOn) {
    MissionData banked = Row(Kind::CollectItems, 3);
    banked.CompleteCondition.ConditionParts = ItemType::MissionGuardHat;
    banked.CompleteCondition.RequireUnload = true;
    MissionData picked = Row(Kind::CollectItems, 1);
    picked.CompleteCondition.ConditionParts = ItemType::MissionGuardHat;
    MissionData earn = Row(Kind::EarnCurrency);
    earn.CompleteCondition.ConditionCurrencyValue = {{CurrencyType::AcornCurrency, 10.0f}};
    table->SetMissionData(ID::ID70, banked);
    table->SetMissionData(ID::ID71, picked);
    table->SetMissionData(ID::ID72, earn);
    MakeCurrent({ID::ID70, ID::ID71, ID::ID72});

    // The second argument tells whether the item was unloaded. With false the same hat leaves ID70
    // at 0 and raises ID71 to 1.
    missions->CheckAndAddObjective(ItemType::MissionGuardHat, false);
    EXPECT_EQ(Record(ID::ID70)->CurrentCounter, 0) << "a pickup does not count where unloading is required";
    EXPECT_EQ(Record(ID::ID71)->CurrentCounter, 1);

    // Three separate entries of value 1 rather than one entry of 3, so the counter of ID70 has to
    // rise once for each entry. The acorns come last and concern ID72, behind both hat missions.
    const std::vector<Currency> bank = {Amount(CurrencyType::Items, 1, ItemType::MissionGuardHat),
                                        Amount(CurrencyType::Items, 1, ItemType::MissionGuardHat),
                                        Amount(CurrencyType::Items, 1, ItemType::MissionGuardHat),
                                        Amount(CurrencyType::AcornCurrency, 6)};
    missions->CheckAndAddObjective(bank, true);
    EXPECT_EQ(Record(ID::ID70)->CurrentCounter, 3);
    EXPECT_TRUE(Record(ID::ID70)->IsCompleted);
    // 6 of the 10 acorns are in, so the mission is still open; counting the bank twice would give
    // 12 and complete it.
    EXPECT_FALSE(Record(ID::ID72)->IsCompleted);
    missions->CheckAndAddObjective(std::vector<Currency>{Amount(CurrencyType::AcornCurrency, 4)}, true);
    EXPECT_TRUE(Record(ID::ID72)->IsCompleted) << "6 + 4 acorns earned, each once";
}

// Covers two missions that want the same currency: each keeps an earned amount of its own, looked
// up by mission id.
TEST_F(MissionChainTest, TwoEarnMissionsGetEachBankedCurrencyOnce) {
    MissionData earn = Row(Kind::EarnCurrency);
    // The target of 100 lies well above the 30 reported, so both missions stay open and their
    // amounts can be read afterwards.
    earn.CompleteCondition.ConditionCurrencyValue = {{CurrencyType::AcornCurrency, 100.0f}};
    table->SetMissionData(ID::ID80, earn);
    table->SetMissionData(ID::ID81, earn);
    MakeCurrent({ID::ID80, ID::ID81});
    missions->CheckAndAddObjective(std::vector<Currency>{Amount(CurrencyType::AcornCurrency, 30)}, true);
    // One entry of 30 is expected for each mission. Two entries, or a sum of 60, would mean that
    // the report was applied once per mission to both.
    for (const ID id : {ID::ID80, ID::ID81}) {
        const CurrencyValueMap earned = World().GetCurrentCurrencyCount(id);
        ASSERT_EQ(earned.size(), 1u);
        EXPECT_FLOAT_EQ(earned[0].second, 30.0f);
    }
}

// The x values are equal, so the distance is the difference in y alone: 7.5 + 3 = 10.5 fails and 7
// + 3 = 10 passes, which makes the limit inclusive. All these numbers are exact as floats, so
// rounding cannot tip the edge case.
TEST_F(MissionChainTest, PositionReportsCompleteWithinReachOnly) {
    MissionData walk = Row(Kind::PlayerMoveToPosition);
    walk.CompleteCondition.ConditionPosition = {12.5f, -3.0f};
    table->SetMissionData(ID::ID90, walk);
    MakeCurrent({ID::ID90});
    missions->CheckAndAddObjective(engine::Vector2{12.5f, 7.5f});  // 10.5 away
    EXPECT_FALSE(Record(ID::ID90)->IsCompleted);
    missions->CheckAndAddObjective(engine::Vector2{12.5f, 7.0f});  // exactly 10 away
    EXPECT_TRUE(Record(ID::ID90)->IsCompleted);
}

TEST_F(MissionChainTest, AClaimWithoutANextRowWaitsForTheNextUpdate) {
    MissionData last = Row(Kind::AnyPlayerUpgrade);
    // With this flag the claim follows NextMission; otherwise the chain would try ID96, the id
    // plus one.
    last.CustomNextMission = true;
    last.NextMission = ID::ID99;
    table->SetMissionData(ID::ID95, last);
    // The test means something only while the table has no row for ID99, so this is checked before
    // the claim.
    ASSERT_EQ(table->GetMissionData(ID::ID99), nullptr);
    MakeCurrent({ID::ID95});
    missions->CheckAndAddObjective(Kind::AnyPlayerUpgrade);
    missions->ClaimMissionReward(ID::ID95);
    // Stops the test on an empty list, since back() on an empty vector is undefined.
    ASSERT_FALSE(World().CurrentMissionSaveDataList.empty());
    EXPECT_EQ(World().CurrentMissionSaveDataList.back().MissionID, ID::WAITFORNEXTUPDATE);
}

TEST_F(MissionChainTest, AnArchivedCurrentMissionGivesWayToTheNextOfTheLatestCompleted) {
    MissionData done = Row(Kind::AnyPlayerUpgrade);
    // The explicit next mission matters here: the id plus one after ID40 would be ID41, the
    // archived row itself.
    done.CustomNextMission = true;
    done.NextMission = ID::ID42;
    MissionData archived = Row(Kind::AnyPlayerUpgrade);
    archived.Archive = true;
    table->SetMissionData(ID::ID40, done);
    table->SetMissionData(ID::ID41, archived);
    table->SetMissionData(ID::ID42, Row(Kind::AnyFarmUpgrade));
    World().CompletedMissionList = {ID::ID40};
    // The start inside this call already swaps the archived record, so the list is checked right
    // after it. The size stays 1: ID42 takes the place of ID41 and is not added beside it.
    MakeCurrent({ID::ID41});
    ASSERT_EQ(World().CurrentMissionSaveDataList.size(), 1u);
    EXPECT_EQ(World().CurrentMissionSaveDataList[0].MissionID, ID::ID42);
    // A further start finds a current mission that is not archived and leaves it in place.
    missions->InitializeMissionController();
    EXPECT_EQ(missions->CurrentMissionType(), std::vector<ID>{ID::ID42});
}

}  // namespace
