/*
 * Checks how WorldData creates, finds, replaces and moves its saved records, with each test
 * working on a new, default-built world. Lookups hand out references that callers write through,
 * so the tests look as much at whether a record is stored, and stays where it is, as at its
 * values. Times are compared against a fake clock that starts at 1000. The mission tests follow a
 * record from the current list, through progress and completion, to the claim that puts its id in
 * the completed list.
 */
#include <gtest/gtest.h>

#include "engine/util/WallClock.h"
#include "foundation/save/WorldData.h"

namespace {

using RoomType = RoomTypes::RoomType;
using MissionIDType = MissionTypes::MissionIDType;
using PackId = HoplinGameDataAsset::EnemyPackDataIDType;
using CurrencyType = CurrencyTypes::CurrencyType;

class WorldDataTest : public ::testing::Test {
protected:
    // A fixed start of 1000 makes every stored time exact: a duration of 90 seconds must end at
    // 1090, however slowly the test runs.
    void SetUp() override { engine::WallClock::SetFake(1'000); }
    // The fake is set by a static call and not held by the fixture, so it has to be cleared here
    // or it would outlast the test.
    void TearDown() override { engine::WallClock::ClearFake(); }

    // Appends straight to the list, past WorldData's own methods and with no check for a record
    // with the same id. The returned reference lets a test set further fields on the stored
    // record.
    MissionSaveData& AddCurrentMission(MissionIDType id) {
        MissionSaveData& record = world.CurrentMissionSaveDataList.emplace_back();
        record.MissionID = id;
        return record;
    }

    WorldData world;
};

TEST_F(WorldDataTest, NewWorldHasItsSingleRecordsReady) {
    EXPECT_EQ(world.ProgressionRoom, RoomType::Room0);
    EXPECT_TRUE(world.GetPrototypeLabUpgradeData().IsCompleted);
    EXPECT_TRUE(world.GetPrototypeLabUpgradeData().IsCollected);
    // The clock already reads 1000, so the 0 shows that creating a world does not stamp the
    // generator with the current time.
    EXPECT_EQ(world.GetAcornGeneratorData().LastUpdateTime, 0);
    EXPECT_EQ(world.GetHelperBotData().BotState, HelperBotTypes::BotState::Deactivete);
    EXPECT_TRUE(world.GetCollectorBotData().SlotList.empty());
    EXPECT_EQ(world.GetTerminatorBotData().BotState, TerminatorBotTypes::BotState::Deactivate);
    EXPECT_FALSE(world.GetTerminatorBotData().Purchased);
    EXPECT_TRUE(world.GetTerminatorBotData().AdActivateMode);
}

TEST_F(WorldDataTest, TutorialGetterIsTheOneThatDoesNotStoreWhatItCreates) {
    TutorialSaveData& missing = world.GetTutorialData(RoomType::Room3);
    EXPECT_FALSE(missing.TutorialCompleted);
    EXPECT_EQ(missing.RoomType, RoomType::Room0);
    missing.TutorialCompleted = true;  // changes nothing stored
    EXPECT_TRUE(world.TutorialDataList.empty());
    EXPECT_FALSE(world.GetTutorialData(RoomType::Room3).TutorialCompleted);

    // Each room's lookup has its own record: looking up another room leaves the first alone.
    TutorialSaveData& first = world.GetTutorialData(RoomType::Room1);
    first.CheckPointCompleted = true;
    const TutorialSaveData& second = world.GetTutorialData(RoomType::Room2);
    EXPECT_NE(&first, &second);
    EXPECT_TRUE(first.CheckPointCompleted);
    EXPECT_FALSE(second.CheckPointCompleted);
    EXPECT_FALSE(world.GetTutorialData(static_cast<RoomType>(42)).CheckPointCompleted);
    EXPECT_TRUE(first.CheckPointCompleted) << "a number that names no room has a slot of its own";

    // Unlike the tutorial getter, the room and object getters append a missing record under the
    // requested key, so what a caller writes is kept.
    RoomSaveData& room = world.GetRoomData(RoomType::Room3);
    EXPECT_EQ(room.RoomType, RoomType::Room3);
    EXPECT_EQ(world.RoomDataList.size(), 1u);
    SavableGameObjectData& object = world.GetGameObjectData("Gate7");
    EXPECT_EQ(object.ObjectID, "Gate7");
    EXPECT_EQ(&world.GetGameObjectData("Gate7"), &object);
    // This lookup itself adds a record for "gate7", which is why the list then holds two.
    EXPECT_NE(&world.GetGameObjectData("gate7"), &object);  // exact comparison
    EXPECT_EQ(world.SaveableGameObjectDataList.size(), 2u);
}

TEST_F(WorldDataTest, RecordsHandedOutStayInPlaceWhileTheirListGrows) {
    RoomSaveData& first = world.GetRoomData(RoomType::Room1);
    for (int room = 2; room <= 8; ++room) {
        world.GetRoomData(static_cast<RoomType>(room));
    }
    for (int i = 0; i < 100; ++i) {
        world.GetGameObjectData("Object" + std::to_string(i));
    }
    // The reference was taken before seven more rooms were appended. The list must not relocate
    // its elements as it grows, or this write would go through a dangling reference.
    first.RoomUnlocked = true;
    EXPECT_TRUE(world.GetRoomData(RoomType::Room1).RoomUnlocked);
}

TEST_F(WorldDataTest, SettersReplaceTheFirstRecordOfTheirKeyOrAppend) {
    TutorialSaveData tutorial;
    tutorial.RoomType = RoomType::Room0;
    world.SaveTutorialData(RoomType::Room0, tutorial);
    // The second save differs from the first, so the check below tells replacing from ignoring:
    // one record, holding the later value.
    tutorial.TutorialCompleted = true;
    world.SaveTutorialData(RoomType::Room0, tutorial);
    EXPECT_EQ(world.TutorialDataList.size(), 1u);
    EXPECT_TRUE(world.GetTutorialData(RoomType::Room0).TutorialCompleted);

    RoomSaveData room;
    room.RoomType = RoomType::Room2;
    room.RoomUnlocked = true;
    world.SaveRoomData(RoomType::Room2, room);
    world.SaveRoomData(RoomType::Room2, room);
    EXPECT_EQ(world.RoomDataList.size(), 1u);

    SavableGameObjectData object;
    object.ObjectID = "Furnace";
    object.RepairProgress = 0.5f;
    // No separate key is passed here, unlike for tutorials and rooms: the object's own ObjectID
    // decides which record is replaced.
    world.SaveSavableGameObjectData(object);
    EXPECT_EQ(world.SaveableGameObjectDataList.size(), 1u);
    EXPECT_EQ(world.GetGameObjectData("Furnace").RepairProgress, 0.5f);
}

TEST_F(WorldDataTest, TimedRecordsCountWholeSecondsFromNow) {
    world.SavePrototypeLabUpgradeData(HoplinGameDataAsset::PrototypeLabUpgradeType::HelperMoveSpeed,
                                      HoplinGameDataAsset::LevelType::Level4, 90.9f);
    const PrototypeLabUpgradeSaveData& lab = world.GetPrototypeLabUpgradeData();
    // The fraction is dropped, not rounded: 90.9 counts as 90, giving 1000 + 90 = 1090, where
    // rounding would give 1091.
    EXPECT_EQ(lab.CompleteTime, 1'090);
    EXPECT_EQ(lab.TargetLevel, HoplinGameDataAsset::LevelType::Level4);
    EXPECT_FALSE(lab.IsCompleted);
    EXPECT_FALSE(lab.IsCollected);

    AcornGeneratorSaveData generator;
    generator.IsActivate = true;
    // The test leaves LastUpdateTime unset; the 1000 found afterwards is put in by the save.
    world.SaveAcornGeneratorData(generator);
    EXPECT_TRUE(world.GetAcornGeneratorData().IsActivate);
    EXPECT_EQ(world.GetAcornGeneratorData().LastUpdateTime, 1'000);
}

TEST_F(WorldDataTest, EnemyPackKeepsOneRecordWithTheLatestValues) {
    world.SaveEnemyPackSaveData(PackId::R3ID4, 2, 30.0f);
    engine::WallClock::AdvanceFake(5.0);
    // Both times are taken anew at 1005: the next spawn is 1005 + 12 = 1017, with 12.7 cut to 12.
    // The enemy count is replaced as well, so 2 followed by 1 gives 1 and not 3.
    world.SaveEnemyPackSaveData(PackId::R3ID4, 1, 12.7f);
    ASSERT_EQ(world.EnemyPackSaveDataList.size(), 1u);
    const EnemyPackSaveData& pack = world.EnemyPackSaveDataList[0];
    EXPECT_EQ(pack.PackId, PackId::R3ID4);
    EXPECT_EQ(pack.CurrentNumberOfEnemies, 1);
    EXPECT_EQ(pack.LastUpdateTime, 1'005);
    EXPECT_EQ(pack.NextSpawnTime, 1'017);
}

// Callers must tell two cases apart: no value when the list has no records, and a present but
// empty vector when its records all carry None.
TEST_F(WorldDataTest, CurrentMissionIdsSkipEmptyEntriesAndAreAbsentForAnEmptyList) {
    EXPECT_FALSE(world.GetCurrentMissionIDType().has_value());
    AddCurrentMission(MissionIDType::None);
    ASSERT_TRUE(world.GetCurrentMissionIDType().has_value());
    EXPECT_TRUE(world.GetCurrentMissionIDType()->empty());
    AddCurrentMission(MissionIDType::ID4);
    EXPECT_EQ(*world.GetCurrentMissionIDType(), std::vector<MissionIDType>{MissionIDType::ID4});
}

TEST_F(WorldDataTest, MissionProgressChangesOnlyExistingRecords) {
    EXPECT_EQ(world.GetCurrentMissionSaveData(MissionIDType::ID2), nullptr);
    // With no record for the id, these calls do nothing and, above all, create nothing; the
    // getters then answer 0, false and empty.
    world.AddCurrentMissionProgress(MissionIDType::ID2, 3);
    world.SetCurrentMissionCompleted(MissionIDType::ID2);
    world.AddCurrentMissionProgress(MissionIDType::ID2, Currency{});
    EXPECT_EQ(world.GetCurrentMissionCount(MissionIDType::ID2), 0);
    EXPECT_FALSE(world.HaveGrantedItemBeforeMission(MissionIDType::ID2));
    EXPECT_TRUE(world.GetCurrentCurrencyCount(MissionIDType::ID2).empty());
    EXPECT_TRUE(world.CurrentMissionSaveDataList.empty());

    AddCurrentMission(MissionIDType::ID2).GrantedItemsBeforeMission = true;
    world.AddCurrentMissionProgress(MissionIDType::ID2, 3);
    world.AddCurrentMissionProgress(MissionIDType::ID2, 2);
    EXPECT_EQ(world.GetCurrentMissionCount(MissionIDType::ID2), 5);
    // Setting overwrites the count where adding sums: 3 + 2 gave 5, and this makes it 1.
    world.SetCurrentMissionProgress(MissionIDType::ID2, 1);
    EXPECT_EQ(world.GetCurrentMissionCount(MissionIDType::ID2), 1);
    EXPECT_TRUE(world.HaveGrantedItemBeforeMission(MissionIDType::ID2));

    const Currency acorns{CurrencyType::AcornCurrency, CurrencyTypes::ItemType::None, 4.0f, 0};
    const Currency diamonds{CurrencyType::DiamondCurrency, CurrencyTypes::ItemType::None, 1.0f, 0};
    world.AddCurrentMissionProgress(MissionIDType::ID2, acorns);
    world.AddCurrentMissionProgress(MissionIDType::ID2, diamonds);
    // Acorns come again after diamonds and must join their earlier entry, 4 + 4 = 8, leaving two
    // entries instead of three.
    world.AddCurrentMissionProgress(MissionIDType::ID2, acorns);
    EXPECT_EQ(world.GetCurrentMissionSaveData(MissionIDType::ID2)->CurrentCurrencyCounter.size(), 2u);
    const CurrencyValueMap counts = world.GetCurrentCurrencyCount(MissionIDType::ID2);
    ASSERT_EQ(counts.size(), 2u);
    EXPECT_EQ(counts[0], std::make_pair(CurrencyType::AcornCurrency, 8.0f));

    world.SetCurrentMissionCompleted(MissionIDType::ID2);
    // Completion only marks the record, which can still be looked up; leaving the current list
    // takes a claim.
    EXPECT_TRUE(world.GetMissionSaveData(MissionIDType::ID2)->IsCompleted);
}

TEST_F(WorldDataTest, EmptyMissionEntryCollectsNoCurrency) {
    AddCurrentMission(MissionIDType::None);
    // A record with this id is in the list this time, yet a default Currency must leave no entry
    // in its counter.
    world.AddCurrentMissionProgress(MissionIDType::None, Currency{});
    EXPECT_TRUE(world.CurrentMissionSaveDataList[0].CurrentCurrencyCounter.empty());
}

TEST_F(WorldDataTest, ClaimingAMissionMovesItToTheCompletedListAndStartsTheNextOnce) {
    AddCurrentMission(MissionIDType::ID5);
    AddCurrentMission(MissionIDType::ID6);
    // The successor ID6 is already current, so it must not be added twice: removing ID5 leaves one
    // record.
    world.SetCurrentMissionRewardClaimedAndCompleted(MissionIDType::ID5, MissionIDType::ID6);
    ASSERT_EQ(world.CurrentMissionSaveDataList.size(), 1u);
    EXPECT_EQ(world.CurrentMissionSaveDataList[0].MissionID, MissionIDType::ID6);
    EXPECT_EQ(world.CompletedMissionList, std::vector<MissionIDType>{MissionIDType::ID5});

    // Claiming again (no record any more) neither repeats the id nor loses the successor.
    world.SetCurrentMissionRewardClaimedAndCompleted(MissionIDType::ID5, MissionIDType::ID7);
    EXPECT_EQ(world.CompletedMissionList.size(), 1u);
    EXPECT_NE(world.GetCurrentMissionSaveData(MissionIDType::ID7), nullptr);

    // End marks that no mission follows, so no record is made for it. ID6 leaves and ID7, started
    // by the repeated claim, is the one that remains.
    world.SetCurrentMissionRewardClaimedAndCompleted(MissionIDType::ID6, MissionIDType::End);
    EXPECT_EQ(world.GetCurrentMissionSaveData(MissionIDType::End), nullptr);
    EXPECT_EQ(world.CurrentMissionSaveDataList.size(), 1u);
}

TEST_F(WorldDataTest, UnlockingMovesTheProgressionOnlyForwardWhileASetPutsItAnywhere) {
    struct Case {
        RoomType furthest;
        RoomType reached;
        bool moved;
    };
    // Starting from Room2, a lower room and the same room both report false and change nothing;
    // only Room3 moves the progression.
    for (const Case& c :
         {Case{RoomType::Room2, RoomType::Room1, false}, Case{RoomType::Room2, RoomType::Room2, false},
          Case{RoomType::Room2, RoomType::Room3, true}}) {
        world.ProgressionRoom = c.furthest;
        EXPECT_EQ(world.Progression().Reach(c.reached), c.moved) << static_cast<int>(c.reached);
        EXPECT_EQ(world.ProgressionRoom, c.moved ? c.reached : c.furthest);
    }
    // The loop left the progression at Room3, so this is a step back that Reach would have
    // refused.
    world.Progression().Set(RoomType::Room1);
    EXPECT_EQ(world.ProgressionRoom, RoomType::Room1) << "the first room's end and the jumps go back too";
}

TEST_F(WorldDataTest, TheFreeDiscoPartyIsGrantedOnceAndUsedUpOnce) {
    EXPECT_FALSE(world.DiscoParty().Use()) << "nothing to use before the grant";
    EXPECT_TRUE(world.DiscoParty().Grant());
    EXPECT_FALSE(world.DiscoParty().Grant()) << "a second grant asks for no save";
    EXPECT_TRUE(world.DiscoFreeOnNextLaunch);
    // Use reports true only while the grant is pending and clears the flag in the same call, so
    // the second Use finds nothing.
    EXPECT_TRUE(world.DiscoParty().Use());
    EXPECT_FALSE(world.DiscoFreeOnNextLaunch);
    EXPECT_FALSE(world.DiscoParty().Use());
}

}  // namespace
