// What the spawner does with a spawned thing's behaviour: the target it gives it once placed,
// the spawn-probability draw, and the objects it leaves where it was despawned.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/util/Random.h"
#include "player/PlayerController.h"
#include "support/WorldFixture.h"
#include "world/spawning/SpawnedBehaviour.h"
#include "world_test_scene.h"

namespace {

using world_test::EntityType;
using world_test::ObjectType;
using TargetType = SpawnTargetTypes::TargetPositionType;
using Patrol = SpawnTargetTypes::PatrolType;
using Point = SpawnTargetTypes::WaypointType;

// The settings every test behaviour reports, and the set-ups they received.
struct Settings {
    // Read through the getters at the moment of each call, so a change reaches copies that are
    // already spawned as well as later ones.
    SpawnTarget target;
    SpawnAfterDespawn afterDespawn;
    float probability = 1.0f;
};
// Shared by every behaviour in these tests. SetUp puts it back to its defaults, so nothing a test
// writes here leaks into the next one.
Settings settings;

// One recorded set-up. The transform overload fills only `transform` and the point overload fills
// only `point`, so the pair also tells which overload the spawner chose.
struct SetupCall {
    engine::Transform* transform = nullptr;
    std::optional<engine::Vector3> point;
};
// Kept in call order; tests clear it before the spawn they look at, so an index counts from that
// spawn.
std::vector<SetupCall> setups;

// Stands in for a real behaviour: it answers the spawner's questions from `settings` and moves
// nothing. `Kind` is the object or entity enumeration, so one template serves both families.
template <class Kind>
class RecordingBehaviour : public SpawnedBehaviour<Kind> {
public:
    SpawnTarget GetSpawnTarget() const override { return settings.target; }
    SpawnAfterDespawn GetSpawnAfterDespawn() const override { return settings.afterDespawn; }
    float ProbabilityToSpawnAnObject() const override { return settings.probability; }
    // Keeps the address of the target, so a test can compare identity; two transforms at the same
    // position would still be told apart.
    void Setup(Kind, engine::Transform& target) override { setups.push_back({&target, std::nullopt}); }
    void Setup(Kind, engine::Vector3 target) override { setups.push_back({nullptr, target}); }
};

// The component half lets a prefab carry it and the behaviour half is what the spawner talks to.
// It has no fields of its own, so the visitor below is left unused.
class TestMover : public engine::Component, public RecordingBehaviour<WorldController::ObjectType> {
    HOPLIN_COMPONENT(TestMover)
public:
    template <class V>
    void Fields(V& /*v*/) {}
};
// The prefab text in ProvideTables names this type as a string, so the registration and that
// string have to agree.
HOPLIN_REGISTER_COMPONENT(TestMover);

// The entity counterpart of TestMover, with set-ups landing in the same `setups` list.
class TestWalker : public engine::Component, public RecordingBehaviour<WorldController::EntityType> {
    HOPLIN_COMPONENT(TestWalker)
public:
    template <class V>
    void Fields(V& /*v*/) {}
};
HOPLIN_REGISTER_COMPONENT(TestWalker);

// The mover's prefab carries a recording behaviour; the piece's prefab has none, which makes it
// the kind for checking what happens without one.
constexpr ObjectType kMover = ObjectType::Missile;
constexpr ObjectType kPiece = ObjectType::PartsCollectable;
constexpr EntityType kWalker = EntityType::TinkerRobotT0;

// Registers the prefabs first, then the pool rows that refer to them by name, then the object
// records with their caps. `pieceCap` becomes the maximum number of active pieces.
void ProvideTables(int pieceCap) {
    engine::PrefabLibrary::Register("TestMover", engine::Json::parse(R"({"name": "TestMover", "components": [
            {"type": "TestPooledObject"}, {"type": "TestMover"}]})"));
    engine::PrefabLibrary::Register("TestWalker",
                                    engine::Json::parse(R"({"name": "TestWalker", "components": [
            {"type": "EnemyView"}, {"type": "TestWalker"}]})"));
    engine::PrefabLibrary::Register(
        "TestPiece",
        engine::Json::parse(R"({"name": "TestPiece", "components": [{"type": "TestPooledObject"}]})"));

    auto tables = std::make_shared<PoolCollection>();
    PooledEntityData walker;
    walker.ObjectPrefab = {"TestWalker"};
    walker.Type = kWalker;
    walker.ConfigurationFlags = PooledFlags::All;
    // Smaller than the three walkers one test keeps active at once, so that test also depends on
    // the flags above letting the pool grow.
    walker.Amount = 2;
    tables->PooledEntityDictionary.insert_or_assign(walker.Type, walker);
    // Both object kinds get the same flags and amount, so they differ only in prefab and in the
    // cap their record sets.
    const auto addObject = [&](ObjectType type, const char* prefab) {
        PooledObjectData row;
        row.ObjectPrefab = {prefab};
        row.Type = type;
        row.ConfigurationFlags = PooledFlags::All;
        row.Amount = 2;
        tables->PooledObjectDictionary.insert_or_assign(type, row);
    };
    addObject(kMover, "TestMover");
    addObject(kPiece, "TestPiece");
    PoolCollection::Provide(tables);

    auto records = std::make_shared<ObjectAsset>();
    ObjectData record;
    record.ObjectType = kMover;
    // Roomy enough that no test here reaches it; a refused mover therefore points to the
    // probability draw and not to the cap.
    record.DefaultObjectInfoData.MaxAmount = 10;
    records->ObjectDictionary[kMover] = record;
    // The same local record is reused for the second kind. Only the type and the cap are
    // overwritten, so a field added for the mover above would carry over to the piece.
    record.ObjectType = kPiece;
    record.DefaultObjectInfoData.MaxAmount = pieceCap;
    records->ObjectDictionary[kPiece] = record;
    ObjectAsset::Provide(records);
}

class SpawnBehaviourTest : public engine::test::WorldFixture {
protected:
    // The tables are provided before the controllers are created, and the frame at the end lets
    // the components start before a test spawns anything.
    void SetUp() override {
        WorldFixture::SetUp();
        settings = Settings{};
        setups.clear();
        ProvideTables(3);
        engine::GameObject::Create("PoolController")->AddComponent<PoolController>();
        engine::GameObject* holder = engine::GameObject::Create("SpawnController");
        // Far from each position the tests use, so anything placed relative to the spawner and not
        // to the requested point would miss its expected place by hundreds of units.
        holder->transform().SetPosition({-500.0f, -500.0f, 0.0f});
        spawner = holder->AddComponent<SpawnController>();
        world = world_test::MakeWorldController();
        StepFrames(1);
    }
    // The provided tables and records outlive a single scene, so they are dropped here before the
    // base fixture takes the scene down.
    void TearDown() override {
        world_test::ForgetAssets();
        WorldFixture::TearDown();
    }

    // Makes a bare object to serve as a target, parent or spawn point. The scene owns it; the
    // returned reference is good only while that object lives.
    engine::Transform& Anchor(const char* name, engine::Vector3 position) {
        engine::GameObject* anchor = engine::GameObject::Create(name);
        anchor->transform().SetPosition(position);
        return anchor->transform();
    }

    SpawnController* spawner = nullptr;
    WorldController* world = nullptr;
};

// Runs one spawn per target kind and compares the single recorded set-up with the transform or
// point expected for it.
TEST_F(SpawnBehaviourTest, ASpawnedObjectHeadsForTheTargetItsSettingsName) {
    engine::GameObject* player = engine::GameObject::Create("Player");
    player->AddComponent<PlayerController>();
    engine::Transform& chased = Anchor("Chased", {1, 1, 0});
    engine::Transform& waypoint = Anchor("Waypoint", {9, 9, 0});
    ObjectSpawnPointData spawnPoint;
    // Has to match the number written to `SpawnPointType` in the loop, or the spawn point row
    // would find no point to head for.
    spawnPoint._objectSpawnPointType = SpawnTypes::ObjectSpawnPointType::ObjectSpawnPoint3;
    spawnPoint._objectSpawnPointTransform = &Anchor("Point", {30, 40, 0});
    // A zero range leaves no room for a random offset, so the target is exactly (30, 40) and can
    // be compared directly.
    spawnPoint.ObjectSpawnPointRadiusRange = {0.0f, 0.0f};
    spawner->_objectSpawnPointDataList.push_back(spawnPoint);

    // Each waypoint carries both a transform and a vector, and all the coordinates differ. The
    // result then shows which list and which half was used: (9, 9), (7, 8) or (1, 2).
    const SpawnTarget::Waypoint worldFirst{&waypoint, {7, 8}};
    const SpawnTarget::Waypoint localFirst{&waypoint, {1, 2}};
    struct Case {
        const char* name;
        TargetType type;
        Patrol patrol;
        Point point;
        // Exactly one of these two is set in each row, mirroring the two set-up overloads.
        engine::Transform* expectedTransform;
        std::optional<engine::Vector3> expectedPoint;
    };
    // In the last row the mover spawns at (3, 4) and the expected target is still (1, 2), not the
    // sum (4, 6): a local vector is handed over as written.
    const Case cases[] = {
        {"player", TargetType::Player, Patrol::WorldPosition, Point::Transform, &player->transform(), {}},
        {"transform", TargetType::Transform, Patrol::WorldPosition, Point::Transform, &chased, {}},
        {"spawn point", TargetType::SpawnPoint, Patrol::WorldPosition, Point::Transform, nullptr,
         engine::Vector3{30, 40, 0}},
        {"world vector", TargetType::Position, Patrol::WorldPosition, Point::Vector2, nullptr,
         engine::Vector3{7, 8, 0}},
        {"world transform", TargetType::Position, Patrol::WorldPosition, Point::Transform, nullptr,
         engine::Vector3{9, 9, 0}},
        {"local vector", TargetType::Position, Patrol::LocalPosition, Point::Vector2, nullptr,
         engine::Vector3{1, 2, 0}},
    };
    for (const Case& c : cases) {
        // Cleared for each row so that the size check below counts this spawn alone.
        setups.clear();
        settings.target = SpawnTarget{};
        settings.target.TargetPositionType = c.type;
        // Every source is filled in for every row, so only the type, patrol and point settings
        // decide between them. A wrong choice gives a wrong value, not an empty one.
        settings.target.TargetTransform = &chased;
        settings.target.SpawnPointType =
            static_cast<int>(SpawnTypes::ObjectSpawnPointType::ObjectSpawnPoint3);
        settings.target.Patrol = c.patrol;
        settings.target.PointType = c.point;
        settings.target.FirstWorldWaypoint = worldFirst;
        settings.target.FirstLocalWaypoint = localFirst;

        engine::GameObject* copy = spawner->SpawnObject(kMover, {3, 4, 0}, false);
        ASSERT_NE(copy, nullptr) << c.name;
        EXPECT_TRUE(copy->ActiveSelf()) << c.name;
        // A fatal check, because the lines below index the first entry. It also catches a spawn
        // that sets its target up twice.
        ASSERT_EQ(setups.size(), 1u) << c.name;
        EXPECT_EQ(setups[0].transform, c.expectedTransform) << c.name;
        ASSERT_EQ(setups[0].point.has_value(), c.expectedPoint.has_value()) << c.name;
        if (c.expectedPoint) {
            EXPECT_FLOAT_EQ(setups[0].point->x, c.expectedPoint->x) << c.name;
            EXPECT_FLOAT_EQ(setups[0].point->y, c.expectedPoint->y) << c.name;
        }
        // Hands the copy back, so active movers do not pile up towards the cap from row to row.
        spawner->DespawnObject(kMover, *copy);
    }

    // A local waypoint given by a transform, or an empty list, sets nothing up.
    setups.clear();
    // The local waypoint left by the last row is still present, so it is the transform form that
    // is passed over, not a missing waypoint.
    settings.target.TargetPositionType = TargetType::Position;
    settings.target.Patrol = Patrol::LocalPosition;
    settings.target.PointType = Point::Transform;
    EXPECT_NE(spawner->SpawnObject(kMover, {0, 0, 0}, false), nullptr);
    settings.target.Patrol = Patrol::WorldPosition;
    // The point type is still Transform here, the combination that gave (9, 9) in the table; only
    // the missing waypoint differs.
    settings.target.FirstWorldWaypoint.reset();
    EXPECT_NE(spawner->SpawnObject(kMover, {0, 0, 0}, false), nullptr);
    EXPECT_TRUE(setups.empty());

    // The parented forms place without a target.
    settings.target.TargetPositionType = TargetType::Transform;
    // The target transform is still `chased`, which an unparented spawn would pass on as in the
    // "transform" row. The empty list therefore comes from the parented form itself.
    EXPECT_NE(
        spawner->SpawnObject(kMover, &chased, {0, 0, 0}, SpawnTypes::SpawnPositionType::LocalPosition, false),
        nullptr);
    EXPECT_TRUE(setups.empty());
}

// Compares the plain form, which takes the target from the settings, with the two forms that are
// given a destination by the caller.
TEST_F(SpawnBehaviourTest, AnEntityGetsItsTargetOrTheDestinationItWasSpawnedWith) {
    engine::Transform& chased = Anchor("Chased", {1, 1, 0});
    engine::Transform& destination = Anchor("Destination", {60, 70, 0});
    settings.target.TargetPositionType = TargetType::Transform;
    settings.target.TargetTransform = &chased;

    ASSERT_NE(spawner->SpawnEntity(kWalker, {0, 0, 0}), nullptr);
    ASSERT_EQ(setups.size(), 1u);
    EXPECT_EQ(setups[0].transform, &chased);

    setups.clear();
    // The settings still name `chased`, so these two calls show that the caller's destination wins
    // over it.
    spawner->SpawnEntityWithTransform(kWalker, {5, 5, 0}, &destination);
    spawner->SpawnEntityWithDestination(kWalker, {5, 5, 0}, {11, 12, 0});
    // One entry for each spawn: the settings' target is not set up in addition to the destination.
    ASSERT_EQ(setups.size(), 2u);
    EXPECT_EQ(setups[0].transform, &destination);
    // Entries follow the order of the spawns, so the second belongs to the point form. It is
    // checked for a value before being read.
    ASSERT_TRUE(setups[1].point.has_value());
    EXPECT_FLOAT_EQ(setups[1].point->x, 11.0f);
    EXPECT_FLOAT_EQ(setups[1].point->y, 12.0f);
    // None of the three walkers was despawned, so all of them count as active.
    EXPECT_EQ(world->GetActiveEntityCount(kWalker), 3);
}

TEST_F(SpawnBehaviourTest, TheSpawnProbabilityIsDrawnOnlyWhenAskedAndALosingCopyGoesBack) {
    // Zero loses every draw, so no seed is needed for a fixed outcome.
    settings.probability = 0.0f;
    EXPECT_EQ(spawner->SpawnObject(kMover, {0, 0, 0}, true), nullptr);
    // A null result alone could hide a copy left active. The count of zero shows that the losing
    // copy is no longer counted.
    EXPECT_EQ(world->GetActiveObjectCount(kMover), 0);
    EXPECT_EQ(spawner->SpawnObject(kMover, &Anchor("Parent", {}), {0, 0, 0},
                                   SpawnTypes::SpawnPositionType::WorldPosition, true),
              nullptr);
    EXPECT_EQ(world->GetActiveObjectCount(kMover), 0);

    // The probability is still zero, so this copy can only appear because the last argument asks
    // for no draw.
    EXPECT_NE(spawner->SpawnObject(kMover, {0, 0, 0}, false), nullptr);
    EXPECT_NE(spawner->SpawnObject<TestMover>(kMover, engine::Vector2{0, 0}), nullptr);  // never drawn
    settings.probability = 1.0f;
    EXPECT_NE(spawner->SpawnObject(kMover, {0, 0, 0}, true), nullptr);
    // The undrawn copy, the typed one and the one that won at probability 1 make three; the two
    // losers add nothing.
    EXPECT_EQ(world->GetActiveObjectCount(kMover), 3);

    // A copy without a behaviour is never filtered.
    EXPECT_NE(spawner->SpawnObject(kPiece, {0, 0, 0}, true), nullptr);
}

TEST_F(SpawnBehaviourTest, WhatADespawnLeavesBehindAppearsWhereTheDespawnedThingWas) {
    // Fixes the random offsets of the pieces, so a failure can be repeated.
    engine::Random::Seed(5);
    settings.target.TargetPositionType = TargetType::SpawnPoint;  // no spawn points: heads for (0, 0)
    settings.afterDespawn.SpawnObjectAfterDespawn = true;
    // Above the piece cap of 3 set in SetUp, so the cap and not this amount decides how many
    // appear.
    settings.afterDespawn.Amount = 5;
    settings.afterDespawn.RandomSpawnRadius = {1.0f, 2.0f};
    settings.afterDespawn.ObjectType = kPiece;

    engine::GameObject* walker = spawner->SpawnEntity(kWalker, {100, 200, 0});
    ASSERT_NE(walker, nullptr);
    // What is left behind is read from the behaviour during the despawn, so the settings must be
    // in place by this call.
    spawner->DespawnEntity(kWalker, *walker);
    EXPECT_FALSE(walker->ActiveSelf());
    EXPECT_EQ(world->GetActiveEntityCount(kWalker), 0);

    // Five asked for, three allowed by the pieces' cap; each within the radius range of where
    // the walker stood, none near the spawner.
    std::vector<engine::GameObject*> pieces;
    // The pool's list also holds idle copies and may hold empty references, so only live, active
    // entries are collected.
    for (const engine::Ref<engine::GameObject>& piece :
         PoolController::Instance()->ObjectPool(kPiece)->PooledGameObjectList)
        if (piece && piece->ActiveSelf())
            pieces.push_back(piece.Get());
    ASSERT_EQ(pieces.size(), 3u);
    for (engine::GameObject* piece : pieces) {
        const engine::Vector3 p = piece->transform().Position();
        // Measured from the walker's old place: a piece at (101, 201) is about 1.41 away and
        // passes, while one by the spawner would be hundreds away. The small margin absorbs float
        // rounding.
        const float distance = std::hypot(p.x - 100.0f, p.y - 200.0f);
        EXPECT_LE(distance, 2.0f + 1e-3f);
    }

    // An object's despawn leaves its own objects the same way; switched off, nothing.
    settings.afterDespawn.ObjectType = kMover;
    // A single copy at zero radius keeps the counts below easy to follow.
    settings.afterDespawn.Amount = 1;
    settings.afterDespawn.RandomSpawnRadius = {0.0f, 0.0f};
    engine::GameObject* mover = spawner->SpawnObject(kMover, {-40, 30, 0}, false);
    ASSERT_NE(mover, nullptr);
    // Changed after the spawn and before the despawn, which shows that the switch is read when the
    // object goes.
    settings.afterDespawn.SpawnObjectAfterDespawn = false;
    spawner->DespawnObject(kMover, *mover);
    EXPECT_EQ(world->GetActiveObjectCount(kMover), 0);
    mover = spawner->SpawnObject(kMover, {-40, 30, 0}, false);
    settings.afterDespawn.SpawnObjectAfterDespawn = true;
    spawner->DespawnObject(kMover, *mover);
    // The despawned mover leaves the count and the one it leaves behind joins it: 1 - 1 + 1 = 1.
    ASSERT_EQ(world->GetActiveObjectCount(kMover), 1);
}

}  // namespace
