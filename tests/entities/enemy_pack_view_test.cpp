// A pack's bodies, respawn timer after losses and resets, its saved record, its drops.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "economy/Missions/MissionAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/util/WallClock.h"
#include "entities/Enemy/EnemyView.h"
#include "entities/EnemyPackView.h"
#include "foundation/assets/AssetController.h"
#include "foundation/data/EnemyPackData.h"
#include "foundation/save/SaveGameController.h"
#include "support/WorldFixture.h"
#include "world/spawning/SpawnController.h"
#include "world/world_test_scene.h"

namespace {

using EntityType = WorldTypes::EntityType;
using PackId = HoplinGameDataKeys::EnemyPackDataIDType;
constexpr std::int64_t kNow = 1767081600;

EnemyPackData Row(int numberOfEnemies, int spawnRate) {
    EnemyPackData row;
    row.PackId = PackId::R1ID3;
    row.NumberOfEnemies = numberOfEnemies;
    row.SpawnRate = spawnRate;
    row.EnemyBehaviourData.BehaviourType = EntityType::TinkerRobotT0;
    return row;
}

// Bodies come from the real pools through the spawner, and leave through them.
class EnemyPackBodies : public engine::test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The clock is fixed before anything else is built, so the times in the saved records are
        // exact offsets from kNow.
        engine::WallClock::SetFake(kNow);
        world_test::MakeWorldController();
        world_test::MakePoolAndSpawnControllers();
        engine::GameObject::Create("Save")->AddComponent<SaveGameController>();
        StepFrames(1);
    }
    void TearDown() override {
        world_test::ForgetAssets();
        engine::WallClock::ClearFake();
        WorldFixture::TearDown();
    }

    engine::GameObject& Spawn(EnemyPackView& pack) {
        engine::GameObject* body = SpawnController::Instance()->SpawnEntity(pack.BehaviourType, {});
        EXPECT_NE(body, nullptr);
        pack.AddEnemy(*body);
        return *body;
    }

    // What a death does: the body goes back to its pool and leaves its pack.
    static void Kill(EnemyPackView& pack, engine::GameObject& body) {
        // The body is pooled, not destroyed, so the reference is still good for removing it from
        // the pack afterwards.
        SpawnController::Instance()->DespawnEntity(pack.BehaviourType, body);
        pack.RemoveEnemy(body);
    }

    // Steps the pack's timer in frames of dt, spawning whenever it asks, for at most `seconds`;
    // the seconds at which it spawned.
    std::vector<float> RunTimer(EnemyPackView& pack, float seconds, float dt = 0.05f) {
        std::vector<float> spawnedAt;
        float elapsed = 0.0f;
        while (elapsed < seconds) {
            // Time is added before the check, so a spawn in the first frame is recorded at dt, not
            // at 0.
            elapsed += dt;
            // CheckSpawn only reports that an enemy is due; the spawn has to follow here, or the
            // pack's count would stay behind.
            if (pack.CheckSpawn(dt)) {
                Spawn(pack);
                spawnedAt.push_back(elapsed);
            }
        }
        return spawnedAt;
    }

    // Gives null while the pack has no record. Look the record up again after a change rather than
    // keep the pointer.
    static const EnemyPackSaveData* Record(PackId id) {
        for (const EnemyPackSaveData& record : SaveGameController::SavedWorld()->EnemyPackSaveDataList) {
            if (record.PackId == id)
                return &record;
        }
        return nullptr;
    }
};

TEST_F(EnemyPackBodies, ALostEnemyComesBackWithinTheRateAndAResetRefillsATenthOfASecondApart) {
    const EnemyPackData row = Row(3, 10);
    EnemyPackView pack(row);
    std::vector<engine::GameObject*> bodies;
    for (int i = 0; i < 3; ++i)
        bodies.push_back(&Spawn(pack));
    // Puts the pack a full rate away from its next spawn, whatever the three joins left in the
    // timer.
    pack.NextSpawnTimer = 10.0f;
    EXPECT_TRUE(RunTimer(pack, 30.0f).empty()) << "a full pack spawns nothing";

    Kill(pack, *bodies[0]);
    EXPECT_EQ(pack.CurrentNumberOfEnemies(), 2);
    // Half a second more than one rate: long enough for the one replacement, too short for a
    // second.
    const std::vector<float> refill = RunTimer(pack, 10.5f);
    ASSERT_EQ(refill.size(), 1u);
    // The spawn can come at most one 0.05 s frame after the 10 s rate.
    EXPECT_LE(refill[0], 10.05f);
    EXPECT_EQ(pack.CurrentNumberOfEnemies(), 3);

    Kill(pack, *pack.Bodies()[0]);
    // Each removal shortens the list, so index 0 is a different body the second time.
    Kill(pack, *pack.Bodies()[0]);
    ASSERT_EQ(pack.CurrentNumberOfEnemies(), 1);
    pack.ResetPack();
    const std::vector<float> quick = RunTimer(pack, 1.0f);
    ASSERT_EQ(quick.size(), 2u);
    // Spawns fall on 0.05 s frames, so a gap of 0.1 s can come out one frame longer or shorter;
    // the extra 0.001 absorbs rounding.
    EXPECT_NEAR(quick[1] - quick[0], 0.1f, 0.051f);
    EXPECT_FALSE(pack.IsInReset);
    EXPECT_FLOAT_EQ(pack.NextSpawnTimer, 10.0f) << "full again: back to its rate";
}

TEST_F(EnemyPackBodies, ARemovalSavesTheLiveCountAndTheNextRespawnOneRateAhead) {
    const EnemyPackData row = Row(3, 25);
    EnemyPackView pack(row);
    Spawn(pack);
    engine::GameObject& second = Spawn(pack);
    Kill(pack, second);
    const EnemyPackSaveData* record = Record(row.PackId);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->CurrentNumberOfEnemies, 1);
    EXPECT_EQ(record->LastUpdateTime, kNow);
    // The saved respawn is a whole rate of 25 s after the moment of the removal.
    EXPECT_EQ(record->NextSpawnTime, kNow + 25);

    // Counting the same loss twice would save 0 here and make a living enemy vanish from the
    // record.
    pack.RemoveEnemy(second);  // a second report of the same body changes no count
    EXPECT_EQ(Record(row.PackId)->CurrentNumberOfEnemies, 1);
}

TEST_F(EnemyPackBodies, ADespawnReturnsEveryEnemyOfThePackToItsPool) {
    const EnemyPackData row = Row(4, 30);
    EnemyPackView pack(row);
    // A separate list of the bodies, because the pack's own is empty after the despawn and the
    // pooled bodies still have to be checked.
    std::vector<engine::GameObject*> bodies;
    for (int i = 0; i < 4; ++i)
        bodies.push_back(&Spawn(pack));
    ASSERT_EQ(pack.CurrentNumberOfEnemies(), 4);
    pack.DespawnAllEnemy();
    EXPECT_EQ(pack.CurrentNumberOfEnemies(), 0);
    EXPECT_TRUE(pack.Bodies().empty());
    for (const engine::GameObject* body : bodies)
        EXPECT_FALSE(body->ActiveInHierarchy());
    EXPECT_EQ(Record(row.PackId)->CurrentNumberOfEnemies, 0);
}

TEST_F(EnemyPackBodies, AnEnemyJoiningIsSetUpFromThePackAndLeavesItsListWithItsBody) {
    EnemyPackData row = Row(3, 10);
    EnemyPackView pack(row);
    engine::GameObject* body = engine::GameObject::Create("Enemy");
    EnemyView* enemy = body->AddComponent<EnemyView>();
    pack.AddEnemy(*body);
    // Joining twice must not give the pack two entries or a count of 2 for one body.
    pack.AddEnemy(*body);
    ASSERT_EQ(pack.EnemyViewList().size(), 1u);
    EXPECT_EQ(enemy->Pack(), &pack);
    EXPECT_EQ(enemy->EnemyPackID(), row.PackId);
    EXPECT_EQ(pack.CurrentNumberOfEnemies(), 1);

    // Unlike the packs in the drop tests below, this one has an enemy in it while the mission drop
    // is switched on and off.
    pack.EnableMissionDrop(CurrencyTypes::ItemType::MetalParts, MissionTypes::MissionIDType::ID1, 1);
    pack.CancelMissionDrop();
    pack.RemoveEnemy(*body);
    EXPECT_TRUE(pack.EnemyViewList().empty());
    EXPECT_TRUE(pack.Bodies().empty());
}

TEST_F(EnemyPackBodies, TheMissionMarkersShowThePacksNameOnlyForAMissionThatNamesItsEnemies) {
    AssetController* assets = engine::GameObject::Create("Assets")->AddComponent<AssetController>();
    MissionData naming;
    naming.ShowEnemyName = true;
    // The flag belongs to the mission, the text to the row: 608 shows only where the two meet. ID3
    // keeps the default data, and the same pack then gives -1, meaning no name.
    assets->MissionAsset()->SetMissionData(MissionTypes::MissionIDType::ID1, naming);
    assets->MissionAsset()->SetMissionData(MissionTypes::MissionIDType::ID3, MissionData{});
    EnemyPackData row = Row(3, 10);
    row.EnemyNameTextID = 608;
    EnemyPackView pack(row);

    pack.EnableMissionDrop(CurrencyTypes::ItemType::MetalParts, MissionTypes::MissionIDType::ID1, 1);
    EXPECT_EQ(pack.MissionMarkerTextId(), 608);
    pack.CancelMissionDrop();
    pack.EnableMissionDrop(CurrencyTypes::ItemType::MetalParts, MissionTypes::MissionIDType::ID3, 1);
    EXPECT_EQ(pack.MissionMarkerTextId(), -1);
}

// The behaviour graph's nodes name their actions; an enemy answers the names.
TEST_F(EnemyPackBodies, AnEnemyAnswersTheActionsTheGraphNames) {
    EnemyView* enemy = engine::GameObject::Create("Enemy")->AddComponent<EnemyView>();
    enemy->Invoke("OnRetreat", 0.0f);
    enemy->Invoke("SetPathFindingMode", 0.0f);
    // Invoke goes by name and its effect is checked only after a frame, even with a delay of zero.
    // Retreating and path following are separate flags, so both hold at once.
    StepFrames(1);
    EXPECT_TRUE(enemy->IsRetreating());
    EXPECT_TRUE(enemy->IsFollowingPath());
    enemy->Invoke("OnWander", 0.0f);
    StepFrames(1);
    EXPECT_FALSE(enemy->IsRetreating());
    // These are only looked up, not called: a name the method table lacks could not be reached
    // from the graph.
    for (const char* action : {"OnIdle", "OnRest", "OnDeactivate", "OnActivated", "OnActivating",
                               "SetGroundLayer", "SetFlyOverLayer", "UpdateBuff"})
        EXPECT_NE(engine::MethodTable::Find("EnemyView", action), nullptr) << action;
}

Currency Drop(CurrencyTypes::CurrencyType type, float value, int parts) {
    Currency drop;
    drop.CurrencyType = type;
    drop.Value = value;
    drop.Part = parts;
    return drop;
}

TEST(EnemyPackDrops, MultipliersOfDifferentBuffsAddUpAndTheFirstValueOfABuffStays) {
    EnemyPackView pack(Row(3, 10));
    EXPECT_FLOAT_EQ(pack.GetFinalDropMultiplier(), 1.0f);
    pack.AddDropMultiplier(BuffTypes::BuffType::DiscoParty, 0.5f);
    pack.AddDropMultiplier(BuffTypes::BuffType::SpeedyBoots, 1.0f);
    // The factors add to a base of 1: 1 + 0.5 + 1.0 = 2.5, where multiplying them would give 1.5 *
    // 2.0 = 3.0.
    EXPECT_FLOAT_EQ(pack.GetFinalDropMultiplier(), 2.5f);
    pack.AddDropMultiplier(BuffTypes::BuffType::DiscoParty, 3.0f);
    // The second DiscoParty value is dropped. Replacing the first would give 5.0 and adding to it
    // 5.5.
    EXPECT_FLOAT_EQ(pack.GetFinalDropMultiplier(), 2.5f);
    pack.RemoveDropMultiplier(BuffTypes::BuffType::DiscoParty);
    EXPECT_FLOAT_EQ(pack.GetFinalDropMultiplier(), 2.0f);
}

TEST(EnemyPackDrops, AMissionItemIsListedOnceAndItsCancelLeavesTheRowsDrops) {
    using Item = CurrencyTypes::ItemType;
    EnemyPackData row = Row(3, 10);
    row.CurrencyDropData = {Drop(CurrencyTypes::CurrencyType::AcornCurrency, 8.0f, 1)};
    row.ExperienceProvided = 14.0f;
    row.EnemyNameTextID = 608;
    EnemyPackView pack(row);
    EXPECT_FLOAT_EQ(pack.ExperienceProvided, 14.0f);
    EXPECT_EQ(pack.EnemyNameTextID, 608);

    pack.EnableMissionDrop(Item::MetalParts, MissionTypes::MissionIDType::ID3, 2);
    // A repeat with the same item, mission and amount adds nothing; with amount 5 further down, it
    // counts as a new entry.
    pack.EnableMissionDrop(Item::MetalParts, MissionTypes::MissionIDType::ID3, 2);
    EXPECT_TRUE(pack.MissionDropEnabled());
    ASSERT_EQ(pack.MissionDropItem.size(), 1u);
    ASSERT_EQ(pack.CurrencyDropData.size(), 2u);
    // The row's own drop keeps index 0 and the mission's item is appended behind it. Its amount
    // sits in Part, while Value stays 0.
    const Currency& item = pack.CurrencyDropData[1];
    EXPECT_EQ(item.CurrencyType, CurrencyTypes::CurrencyType::Items);
    EXPECT_EQ(item.ItemType, Item::MetalParts);
    EXPECT_FLOAT_EQ(item.Value, 0.0f);
    EXPECT_EQ(item.Part, 2);
    pack.EnableMissionDrop(Item::MetalParts, MissionTypes::MissionIDType::ID3, 5);
    EXPECT_EQ(pack.MissionDropItem.size(), 2u) << "another amount is another entry";
    EXPECT_EQ(pack.PackData->CurrencyDropData.size(), 1u) << "the row itself never changes";

    pack.CancelMissionDrop();
    EXPECT_FALSE(pack.MissionDropEnabled());
    EXPECT_TRUE(pack.MissionDropItem.empty());
    ASSERT_EQ(pack.CurrencyDropData.size(), 1u);
    EXPECT_EQ(pack.CurrencyDropData[0].CurrencyType, CurrencyTypes::CurrencyType::AcornCurrency);
    EXPECT_TRUE(pack.DropsCurrency(CurrencyTypes::CurrencyType::AcornCurrency));
    // The answer follows the pack's current list, so Items is gone with the cancelled mission.
    EXPECT_FALSE(pack.DropsCurrency(CurrencyTypes::CurrencyType::Items));
}

}  // namespace
