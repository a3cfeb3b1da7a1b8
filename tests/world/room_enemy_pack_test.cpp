// A room pack's respawn timer.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "entities/EnemyPackView.h"
#include "foundation/data/EnemyPackData.h"
#include "support/WorldFixture.h"

namespace {

// Pins down when a pack asks for a new enemy. Most tests build a row by hand, wrap it in an
// EnemyPackView and feed CheckSpawn time steps, which run NextSpawnTimer down until a spawn is
// due. The live-count test adds real bodies from the world fixture, since the number of living
// enemies decides whether a due spawn is wanted at all.
EnemyPackData Row(int spawnRate, int numberOfEnemies = 3) {
    EnemyPackData row;
    row.SpawnRate = spawnRate;
    row.NumberOfEnemies = numberOfEnemies;
    return row;
}

TEST(EnemyPackView, ARateOfZeroOrLessNeverRespawns) {
    for (int rate : {0, -1}) {
        const EnemyPackData row = Row(rate);
        EnemyPackView pack(row);
        // A hundred steps of 10 add up to 1000 time units, so a rate merely read as very long
        // would still show up.
        for (int i = 0; i < 100; ++i)
            EXPECT_FALSE(pack.CheckSpawn(10.0f)) << rate;
    }
}

TEST(EnemyPackView, AMissingEnemyComesEverySpawnRateAndARefillComesQuickly) {
    const EnemyPackData row = Row(2);
    EnemyPackView pack(row);
    EXPECT_FALSE(pack.CheckSpawn(1.5f));
    // 1.5 + 0.5 reaches the rate of 2 exactly; both steps are exact in binary, so rounding cannot
    // delay the spawn.
    EXPECT_TRUE(pack.CheckSpawn(0.5f));
    EXPECT_FLOAT_EQ(pack.NextSpawnTimer, 2.0f);

    pack.ResetPack();
    EXPECT_TRUE(pack.IsInReset);
    // One step of 0.1 is enough after a reset, and the timer is rearmed with 0.1 instead of the
    // row's 2.
    EXPECT_TRUE(pack.CheckSpawn(0.1f));
    EXPECT_FLOAT_EQ(pack.NextSpawnTimer, 0.1f);
}

TEST(EnemyPackView, StartsWithItsRowsRateAndReferencesItself) {
    EnemyPackData row = Row(30, 5);
    row.PackId = HoplinGameDataKeys::EnemyPackDataIDType::R1ID2;
    row.CurrencyDropData = {Currency{}, Currency{}};
    // PartsDropped is the sum over the currency drops: 2 + 3 = 5.
    row.CurrencyDropData[0].Part = 2;
    row.CurrencyDropData[1].Part = 3;
    const EnemyPackView pack(row);
    EXPECT_FLOAT_EQ(pack.NextSpawnTimer, 30.0f);
    EXPECT_EQ(pack.ReferencePackId, row.PackId);
    EXPECT_EQ(pack.PartsDropped, 5);
    EXPECT_EQ(pack.CurrentNumberOfEnemies(), 0);
}

TEST(EnemyPackView, KeepsItsOwnRowWhenTheTableIsReplacedWhilePlaying) {
    std::vector<EnemyPackData> table{Row(30, 5)};
    table[0].EnemyBehaviourData.SpawnRange = 2.5f;
    const EnemyPackView pack(table[0]);
    // A pack that kept a pointer into the table would no longer find its rate of 30 here.
    table = {Row(1, 1), Row(2, 2)};  // a remote reload: the old rows are gone
    EXPECT_EQ(pack.PackData->SpawnRate, 30);
    EXPECT_FLOAT_EQ(pack.PackData->EnemyBehaviourData.SpawnRange, 2.5f);
}

class EnemyPackLiveCount : public engine::test::WorldFixture {};

TEST_F(EnemyPackLiveCount, FollowsItsBodiesActivityAndLifeAsTheyChange) {
    const EnemyPackData row = Row(2, 4);
    EnemyPackView pack(row);
    engine::GameObject* group = engine::GameObject::Create("group");
    std::vector<engine::GameObject*> bodies;
    for (int i = 0; i < 4; ++i) {
        // Bodies 0 and 1 hang under the group, so switching the group off takes both out of the
        // count; bodies 2 and 3 stand alone.
        bodies.push_back(engine::GameObject::Create("body", i < 2 ? &group->transform() : nullptr));
        pack.AddEnemy(*bodies.back());
    }
    EXPECT_EQ(pack.CurrentNumberOfEnemies(), 4);
    EXPECT_FALSE(pack.CheckSpawn(2.0f)) << "a full pack spawns nothing";

    struct Change {
        const char* what;
        std::function<void()> apply;
        int live;
    };
    // The changes build on each other, so their order matters. With the group off only body 2
    // counts; body 0 returns by leaving the group, and body 1 returns with the group before it is
    // destroyed.
    const Change changes[] = {
        {"a body switched off", [&] { bodies[3]->SetActive(false); }, 3},
        {"the parent of two switched off", [&] { group->SetActive(false); }, 1},
        {"a body taken out from under it", [&] { bodies[0]->transform().SetParent(nullptr); }, 2},
        {"the parent back on", [&] { group->SetActive(true); }, 3},
        {"a body destroyed", [&] { world().Destroy(bodies[1]); }, 2},
        {"the switched-off body back on", [&] { bodies[3]->SetActive(true); }, 3},
        {"a new body joining", [&] { pack.AddEnemy(*engine::GameObject::Create("late")); }, 4},
    };
    for (const Change& change : changes) {
        change.apply();
        EXPECT_EQ(pack.CurrentNumberOfEnemies(), change.live) << change.what;
    }
    // Bodies 0, 2, 3 and the late one were live, so this leaves 3 of 4.
    bodies[2]->SetActive(false);
    EXPECT_TRUE(pack.CheckSpawn(2.0f)) << "a body short spawns when due";
}

}  // namespace
