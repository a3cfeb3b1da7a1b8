// How many enemies a pack starts with after the game was closed.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "foundation/data/EnemyPackSaveData.h"
#include "world/spawning/PackCatchUp.h"

namespace {

// A Unix time of today's order, where single precision steps by 128 s.
constexpr std::int64_t kNow = 1767081600;

struct CatchUpCase {
    const char* name;
    int numberOfEnemies;
    int spawnRate;
    std::optional<int> savedCount;  // no record when empty
    std::int64_t nextSpawnOffset;   // the record's next spawn time relative to now
    int expectedEnemies;
    bool expectedCaughtUp;
};

class PackCatchUpTable : public ::testing::TestWithParam<CatchUpCase> {};

TEST_P(PackCatchUpTable, StartsWithTheSavedCountPlusTheRespawnsThatFellDue) {
    const CatchUpCase& c = GetParam();
    EnemyPackSaveData record;
    record.CurrentNumberOfEnemies = c.savedCount.value_or(0);
    record.NextSpawnTime = kNow + c.nextSpawnOffset;
    const PackCatchUp start =
        PackCatchUp::Compute(c.numberOfEnemies, c.spawnRate, c.savedCount ? &record : nullptr, kNow);
    EXPECT_EQ(start.EnemiesToSpawn, c.expectedEnemies);
    EXPECT_EQ(start.CaughtUp, c.expectedCaughtUp);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PackCatchUpTable,
    ::testing::Values(CatchUpCase{"NoRecordStartsFull", 5, 30, std::nullopt, 0, 5, false},
                      CatchUpCase{"FullRecordStartsFull", 5, 30, 5, -1000, 5, false},
                      CatchUpCase{"ThreeRespawnsDue", 5, 30, 2, -100, 5, true},
                      CatchUpCase{"ManyDueIsClampedToTheSize", 5, 30, 2, -200, 5, true},
                      CatchUpCase{"NoneDueYet", 5, 30, 2, -20, 2, true},
                      CatchUpCase{"ExactlyOneDue", 5, 30, 2, -30, 3, true},
                      // 60 s is 2 respawns of 30 s; in single precision both times round to the
                      // same multiple of 128 s and none would be due.
                      CatchUpCase{"SecondsAreExactAtTodaysTimestamps", 9, 30, 0, -60, 2, true},
                      CatchUpCase{"ZeroRateCatchesNothingUp", 5, 0, 2, -1000, 2, false},
                      CatchUpCase{"NegativeRateCatchesNothingUp", 5, -1, 2, -1000, 2, false},
                      CatchUpCase{"NegativeSavedCountStartsEmpty", 5, 30, -3, -20, 0, true}),
    [](const ::testing::TestParamInfo<CatchUpCase>& param) { return std::string(param.param.name); });

TEST(PackCatchUp, ARespawnStillAheadKeepsTheSavedCountAndTimesTheNextOne) {
    EnemyPackSaveData record;
    record.CurrentNumberOfEnemies = 2;
    record.NextSpawnTime = kNow + 40;
    const PackCatchUp start = PackCatchUp::Compute(5, 30, &record, kNow);
    EXPECT_EQ(start.EnemiesToSpawn, 2);
    EXPECT_FALSE(start.CaughtUp);
    ASSERT_TRUE(start.HasNextSpawnTimer);
    EXPECT_FLOAT_EQ(start.NextSpawnTimer, 40.0f);
}

TEST(PackCatchUp, ARespawnDueThisVerySecondIsStillAhead) {
    EnemyPackSaveData record;
    record.CurrentNumberOfEnemies = 1;
    record.NextSpawnTime = kNow;
    const PackCatchUp start = PackCatchUp::Compute(5, 30, &record, kNow);
    EXPECT_EQ(start.EnemiesToSpawn, 1);
    EXPECT_TRUE(start.HasNextSpawnTimer);
    EXPECT_FLOAT_EQ(start.NextSpawnTimer, 0.0f);
}

}  // namespace
