// Placement around spawn points (attempt limit, the 0.75 ellipse) and the spawner's caps.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/util/LogCapture.h"
#include "engine/util/Random.h"
#include "support/WorldFixture.h"
#include "world/objects/ObjectAsset.h"
#include "world/spawning/SpawnController.h"
#include "world/spawning/SpawnPlacement.h"
#include "world_test_scene.h"

namespace {

using world_test::EntityType;
using world_test::ObjectType;

// Off the origin and different on each axis, so a placement that forgets the centre or swaps the
// axes shows up.
const engine::Vector3 kCentre{10.0f, 20.0f, 0.0f};

// Offset from the centre along one axis; the ellipse has a different limit on each, so they are
// measured apart.
float Dx(engine::Vector3 p) {
    return p.x - kCentre.x;
}
float Dy(engine::Vector3 p) {
    return p.y - kCentre.y;
}

// Counts calls to the free-space test, not draws. The last draw is returned without a test, so
// there is one draw more than there are tests.
TEST(SpawnPlacement, ABlockedNeighbourhoodMakesTheFirstDrawAndAHundredRedrawsThenTakesTheLastUnchecked) {
    engine::Random::Seed(7);
    int tests = 0;
    // Refuses every candidate and counts it. The counter is captured by reference, so it has to be
    // zeroed before each placement.
    const auto blocked = [&](engine::Vector2) {
        ++tests;
        return false;
    };
    SpawnPlacement::AroundRoomPointForEntity(kCentre, 2.0f, false, blocked);
    EXPECT_EQ(tests, SpawnPlacement::MaxLoopCount);  // the first draw and 99 redraws are tested

    tests = 0;
    // The form taking a radius range is held to the same attempt limit as the one taking a
    // percentage.
    SpawnPlacement::AroundSpawnPoint(kCentre, {0.0f, 5.0f}, false, blocked);
    EXPECT_EQ(tests, SpawnPlacement::MaxLoopCount);

    tests = 0;
    SpawnPlacement::AroundRoomPointForEntity(kCentre, 2.0f, true, blocked);
    EXPECT_EQ(tests, 0);  // overlap allowed: nothing is tested
}

// The range worked out in the next test, (percentage + 1) * 10, comes to 0 for -1, so no offset is
// left to draw. The predicate refuses everything to show that blocking does not move the point.
TEST(SpawnPlacement, APercentageOfMinusOneStandsExactlyOnThePointEvenWhenBlocked) {
    const engine::Vector3 p = SpawnPlacement::AroundRoomPointForEntity(kCentre, -1.0f, false,
                                                                       [](engine::Vector2) { return false; });
    EXPECT_FLOAT_EQ(p.x, kCentre.x);
    EXPECT_FLOAT_EQ(p.y, kCentre.y);
}

// Samples both shapes many times and checks the extremes: upper bounds prove nothing leaves the
// shape, lower bounds prove the draws really reach its edge.
TEST(SpawnPlacement, RedrawsStayInsideTheEllipseOfThreeQuartersHeightAndTheFirstDrawInTheCircle) {
    engine::Random::Seed(11);
    // For a percentage of 2 this is 30, so the ellipse is 30 wide and 22.5 high on each side of
    // the centre.
    const float range = (2.0f + 1.0f) * 10.0f;
    float widest = 0.0f;
    float highestRedraw = 0.0f;
    float highestFirst = 0.0f;
    for (int i = 0; i < 2000; ++i) {
        const engine::Vector3 redraw = SpawnPlacement::InEllipse(kCentre, 0.0f, range);
        widest = std::max(widest, std::abs(Dx(redraw)));
        highestRedraw = std::max(highestRedraw, std::abs(Dy(redraw)));
        const engine::Vector3 first = SpawnPlacement::InDisk(kCentre, 0.0f, range);
        EXPECT_LE(std::hypot(Dx(first), Dy(first)), range + 1e-3f);
        highestFirst = std::max(highestFirst, std::abs(Dy(first)));
    }
    EXPECT_LE(highestRedraw, 0.75f * range + 1e-3f);
    // 21 of the possible 22.5. Without this lower bound, a shape much flatter than three quarters
    // would pass too.
    EXPECT_GT(highestRedraw, 0.7f * range);
    EXPECT_GT(widest, 0.95f * range);
    // 27 is beyond the ellipse's 22.5, so only a full circle can reach it.
    EXPECT_GT(highestFirst, 0.9f * range);  // the first draw is circular
}

// The first draw goes through the same test as the redraws, so an accepted one costs exactly one
// call.
TEST(SpawnPlacement, AFreeCandidateIsTakenAtOnce) {
    int tests = 0;
    SpawnPlacement::AroundRoomPointForObject(kCentre, {1.0f, 3.0f}, false, [&](engine::Vector2) {
        ++tests;
        return true;
    });
    EXPECT_EQ(tests, 1);
}

// Uses the shared scene's pool rows but forbids the enemy pool to grow, so it can be run dry.
class SpawnCaps : public engine::test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        world_test::PoolRows rows;
        rows.enemyFlags = 0;  // may not grow
        world_test::MakePoolAndSpawnControllers(rows);
        world = world_test::MakeWorldController();
        // The controllers get a frame to start before the spawner is fetched and used.
        StepFrames(1);
        spawner = SpawnController::Instance();
    }
    void TearDown() override {
        world_test::ForgetAssets();
        WorldFixture::TearDown();
    }

    WorldController* world = nullptr;
    SpawnController* spawner = nullptr;
};

// Fills the kind up to its maximum of 3, then checks that a further spawn is refused and leaves
// the pool as it was.
TEST_F(SpawnCaps, TheCappedFormsStopAtTheKindsMaximumWithoutTakingACopy) {
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(spawner->SpawnObject(ObjectType::PartsCollectable, {0, 0, 0}, false), nullptr);
    // Idle copies wait under the container, so its child count shows how many are left. A refused
    // spawn that took a copy and kept it would lower it.
    const int idleBefore = PoolController::Instance()
                               ->ObjectPool(ObjectType::PartsCollectable)
                               ->ContainerTransform->transform()
                               .ChildCount();

    EXPECT_EQ(spawner->SpawnObject(ObjectType::PartsCollectable, {0, 0, 0}, false), nullptr);
    EXPECT_EQ(PoolController::Instance()
                  ->ObjectPool(ObjectType::PartsCollectable)
                  ->ContainerTransform->transform()
                  .ChildCount(),
              idleBefore);
    EXPECT_EQ(world->GetActiveObjectCount(ObjectType::PartsCollectable), 3);

    // An explicit cap overrides the record's.
    EXPECT_NE(spawner->SpawnObject(ObjectType::PartsCollectable, {0, 0, 0}, 4, false), nullptr);
    EXPECT_EQ(spawner->SpawnObject(ObjectType::PartsCollectable, {0, 0, 0}, 4, false), nullptr);
}

TEST_F(SpawnCaps, AnEmptyPoolThatMayNotGrowGivesNothingAndSaysSoForRoomEnemies) {
    AreaSpawnPointData point;
    // Four spawns empty the enemy pool. The point has no transform and -1 asks for no offset, as
    // only the copies matter here.
    for (int i = 0; i < 4; ++i)
        ASSERT_NE(spawner->SpawnEntityWithoutInitialize(EntityType::TinkerRobotT0, point, -1.0f), nullptr);
    // Opened after the successful spawns, so the message found can only come from the refused one.
    engine::LogCapture log;
    EXPECT_EQ(spawner->SpawnEntityWithoutInitialize(EntityType::TinkerRobotT0, point, -1.0f), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "Entity game object is null <TinkerRobotT0>!"));
    EXPECT_EQ(spawner->SpawnEntity(EntityType::Any, {0, 0, 0}), nullptr);
}

// The form taking a room's spawn point does not look at the kind's maximum.
TEST_F(SpawnCaps, ARoomPieceStandsAroundItsPointAndIsNotCapped) {
    engine::GameObject* anchor = engine::GameObject::Create("Point");
    anchor->transform().SetPosition({50, 60, 0});
    AreaSpawnPointData point;
    point._spawnPointTransform = &anchor->transform();
    point.SpawnpointRadiusRange = {1.0f, 2.0f};
    // One more than the maximum of 3 that stops the capped forms above.
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* piece = spawner->SpawnObject(ObjectType::PartsCollectable, point);
        ASSERT_NE(piece, nullptr);
        const engine::Vector3 p = piece->transform().Position();
        const float distance = std::hypot(p.x - 50.0f, p.y - 60.0f);
        EXPECT_LE(distance, 2.0f + 1e-4f);
        EXPECT_TRUE(piece->ActiveSelf());
    }
    EXPECT_EQ(world->GetActiveObjectCount(ObjectType::PartsCollectable), 4);
}

// One row of the table at the end: a record's level kind and level entries, and the maximum the
// spawner should read from them.
struct MaxCountCase {
    const char* name;
    SpawnTypes::ObjectSpawnLevelType levelType;
    std::vector<std::pair<int, int>> levels;  // level key -> MaxAmount
    int expected;
};

class SpawnMaxCount : public engine::test::WorldFixture,
                      public ::testing::WithParamInterface<MaxCountCase> {};

// Every record has a default of 7, a number no level entry uses, so an answer of 7 means the
// default was taken.
TEST_P(SpawnMaxCount, ComesFromTheKindsRecord) {
    const MaxCountCase& c = GetParam();
    auto records = std::make_shared<ObjectAsset>();
    ObjectData record;
    record.ObjectSpawnLevelType = c.levelType;
    record.DefaultObjectInfoData.MaxAmount = 7;
    for (const auto& [level, amount] : c.levels)
        record.LevelObjectInfoDataDictionary[level].MaxAmount = amount;
    records->ObjectDictionary[ObjectType::Missile] = record;
    ObjectAsset::Provide(records);
    auto* spawner = engine::GameObject::Create("Spawner")->AddComponent<SpawnController>();
    EXPECT_EQ(spawner->GetObjectMaxCount(ObjectType::Missile), c.expected);
    EXPECT_EQ(spawner->GetObjectMaxCount(ObjectType::Block), 0);  // no record
    // The provided asset is shared state, so it is dropped before another test can read it.
    ObjectAsset::Forget();
}

class SpawnRecords : public engine::test::WorldFixture {};

// Replaces the records after the spawner has seen them. A spawner still holding on to the first
// set would reset the wrong records.
TEST_F(SpawnRecords, AReloadedObjectAssetLeavesTheSpawnerNoStaleRecord) {
    auto first = std::make_shared<ObjectAsset>();
    first->ObjectDictionary[ObjectType::Missile].DefaultObjectInfoData.SpawnRate = 4.0f;
    ObjectAsset::Provide(first);
    auto* spawner = engine::GameObject::Create("Spawner")->AddComponent<SpawnController>();
    StepFrames(1);  // Start: the spawner's set-up walks the records

    auto reloaded = std::make_shared<ObjectAsset>();
    // Not zero, so the zero expected below can only come from the reset.
    reloaded->ObjectDictionary[ObjectType::Missile].DefaultObjectInfoData.SpawnRate = 9.0f;
    ObjectAsset::Provide(reloaded);
    first.reset();  // the old records are gone
    spawner->Reset();

    EXPECT_EQ(reloaded->ObjectDictionary[ObjectType::Missile].DefaultObjectInfoData.SpawnRate, 0.0f)
        << "the reset reached the records in force";
    ObjectAsset::Forget();
}

// With level entries, only key 0 counts: {-1: 1, 0: 3} gives 3, while {-1: 1, 2: 3} has no key 0
// and falls back to 7. The Default kind ignores its entry for 0, and a kind outside the
// enumeration gives 0. The names become part of the test names, so they must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpawnMaxCount,
    ::testing::Values(
        MaxCountCase{"Default", SpawnTypes::ObjectSpawnLevelType::Default, {{0, 2}}, 7},
        MaxCountCase{"LevelZero", SpawnTypes::ObjectSpawnLevelType::Level, {{-1, 1}, {0, 3}}, 3},
        MaxCountCase{"LevelWithoutZero", SpawnTypes::ObjectSpawnLevelType::Level, {{-1, 1}, {2, 3}}, 7},
        MaxCountCase{"UnknownLevelKind", static_cast<SpawnTypes::ObjectSpawnLevelType>(5), {}, 0}),
    [](const ::testing::TestParamInfo<MaxCountCase>& param) { return std::string(param.param.name); });

}  // namespace
