// Conveyor belts: items ride from the spawn point to the despawn point and are recycled, only
// while the player is in one of the belt's rooms; the player standing on a belt is pushed along.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "player/PlayerController.h"
#include "support/WorldFixture.h"
#include "world/devices/ConveyorController.h"
#include "world/devices/ConveyorObjectView.h"
#include "world_objects_scene.h"

namespace {

using RoomType = RoomTypes::RoomType;

// Fifty steps make a second; at the default speed of 1 an item moves 0.02 units a frame.
constexpr float kStep = 0.02f;

// The defaults describe a belt eight units long with four items at its start, so even spacing
// comes out as 8 / 4 = 2. A case overrides just the values it is about.
struct BeltSetup {
    engine::Vector2 from{0.0f, 0.0f};
    engine::Vector2 to{8.0f, 0.0f};
    std::vector<float> itemXs{0.0f, 0.0f, 0.0f, 0.0f};
    float speed = 1.0f;
    bool evenSpace = false;
    bool rotation = false;
    bool pushes = false;
    // Both ends of the range are equal, which fixes the spawn time and lets a case state exact
    // timer values.
    engine::Vector2 interval{0.1f, 0.1f};
};

class Conveyor : public engine::test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        world_objects_test::MakeWorldObjectControllers();
        engine::GameObject* character = engine::GameObject::Create("Player");
        character->SetActive(false);
        character->SetTag("Player");
        // A hundred units up is clear of the belt triggers, so a belt does not touch the player
        // until PlacePlayer moves it.
        character->transform().SetPosition({0.0f, 100.0f, 0.0f});
        // Without gravity the player stays exactly where a case puts it; a fall would carry it
        // through the triggers during the steps.
        character->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0.0f);
        character->AddComponent<engine::CircleCollider2D>();
        player = character->AddComponent<PlayerController>();
        character->SetActive(true);
        StepFrames(1);
    }
    void TearDown() override {
        world_test::ForgetAssets();
        WorldFixture::TearDown();
    }

    // Only the trigger box is moved by `at`. The spawn point, despawn point and items are separate
    // objects placed at the positions in the setup, so two belts at different places can share the
    // same line of travel.
    ConveyorController& Belt(const BeltSetup& setup, engine::Vector2 at = {}) {
        engine::GameObject* object = engine::GameObject::Create("Conveyor");
        // Inactive until the last line, so that the belt goes live with its end points, items and
        // settings already assigned.
        object->SetActive(false);
        object->transform().SetPosition({at.x, at.y, 0.0f});
        object->AddComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
        // The box reaches five units to each side and two up and down: a belt at y = 3 covers y
        // from 1 to 5.
        object->GetComponent<engine::BoxCollider2D>()->SetSize({10.0f, 4.0f});
        auto* belt = object->AddComponent<ConveyorController>();
        engine::GameObject* spawn = engine::GameObject::Create("Spawn Point");
        spawn->transform().SetPosition({setup.from.x, setup.from.y, 0.0f});
        engine::GameObject* despawn = engine::GameObject::Create("Despawn Point");
        despawn->transform().SetPosition({setup.to.x, setup.to.y, 0.0f});
        belt->_spawnPointTransform = &spawn->transform();
        belt->_despawnPointTransform = &despawn->transform();
        for (const float x : setup.itemXs) {
            engine::GameObject* item = engine::GameObject::Create("Item");
            item->transform().SetPosition({x, setup.from.y, 0.0f});
            // The list keeps the order of itemXs, so a case can pick an item by its index in the
            // setup.
            belt->_conveyorObjectType.emplace_back(item->AddComponent<ConveyorObjectView>());
        }
        belt->_conveyorSpeed = setup.speed;
        belt->_initialAllObjectWithEvenSpace = setup.evenSpace;
        belt->_enableObjectRotation = setup.rotation;
        belt->_enableInteractWithEntity = setup.pushes;
        belt->_spawnIntervalRangeVector2 = setup.interval;
        belt->_activeRooms = {RoomType::Room0};
        object->SetActive(true);
        return *belt;
    }

    static float X(const engine::Ref<ConveyorObjectView>& item) {
        return item->ConveyorObjectTransform().Position().x;
    }

    // Moves the body and not the transform, then runs two steps so that the physics can report the
    // triggers entered and left before the caller reads the push.
    void PlacePlayer(engine::Vector2 at) {
        player->gameObject().GetComponent<engine::Rigidbody2D>()->SetPosition(at);
        StepFrames(2, kStep);
    }

    PlayerController* player = nullptr;
};

TEST_F(Conveyor, EvenlySpacedItemsStartTwoUnitsApartAndStayFourOnTheBelt) {
    BeltSetup setup;
    setup.evenSpace = true;
    // 20 units a second for 150 steps of 0.02 s is 60 units, seven and a half lengths of the belt,
    // so items pass the end many times.
    setup.speed = 20.0f;
    ConveyorController& belt = Belt(setup);
    StepFrames(1, kStep);
    EXPECT_FLOAT_EQ(belt.SpaceBetween(), 2.0f);
    EXPECT_FLOAT_EQ(belt.Direction().x, 1.0f);

    StepFrames(150, kStep);  // several laps
    ASSERT_EQ(belt.ActiveObjects().size(), 4u);
    EXPECT_TRUE(belt.WaitingObjects().empty());
    for (const auto& item : belt.ActiveObjects()) {
        EXPECT_TRUE(item->gameObject().ActiveSelf());
        EXPECT_GE(X(item), 0.0f);
        EXPECT_LE(X(item), 8.0f);
    }
}

TEST_F(Conveyor, EvenSpacingStartsTheItemsAlongTheBelt) {
    BeltSetup setup;
    setup.evenSpace = true;
    // At speed zero the positions read are the starting ones. The items were all created at x = 0,
    // so the spread 0, 2, 4, 6 comes from the belt itself.
    setup.speed = 0.0f;
    ConveyorController& belt = Belt(setup);
    StepFrames(1, kStep);
    std::vector<float> xs;
    for (const auto& item : belt.ActiveObjects())
        xs.push_back(X(item));
    EXPECT_EQ(xs, (std::vector<float>{0.0f, 2.0f, 4.0f, 6.0f}));
}

TEST_F(Conveyor, AnItemPastTheEndWaitsHiddenUntilTheNextDueSpawn) {
    BeltSetup setup;
    // One step of 0.02 takes the first item to 8.01, past the end at 8, and the second to 3.02.
    setup.itemXs = {7.99f, 3.0f};
    setup.interval = {1.0f, 1.0f};
    setup.rotation = true;
    ConveyorController& belt = Belt(setup);
    // Kept by reference because the item changes lists when it despawns and could not be found by
    // its place among the active ones.
    const engine::Ref<ConveyorObjectView> first = belt._conveyorObjectType[0];
    StepFrames(1, kStep);

    ASSERT_EQ(belt.ActiveObjects().size(), 1u);
    ASSERT_EQ(belt.WaitingObjects().size(), 1u);
    EXPECT_FALSE(first->gameObject().ActiveSelf());
    EXPECT_NEAR(X(belt.ActiveObjects()[0]), 3.02f, 1e-4f) << "the item after a despawned one moves as well";

    // 1.2 s covers the one-second interval and leaves the returned item about 0.2 s of travel,
    // hence an x below 1.
    StepFrames(60, kStep);  // past the one-second spawn interval
    EXPECT_EQ(belt.ActiveObjects().size(), 2u);
    EXPECT_TRUE(belt.WaitingObjects().empty());
    EXPECT_TRUE(first->gameObject().ActiveSelf());
    EXPECT_LT(X(first), 1.0f) << "it came back at the spawn point";
    // Euler angles are read here as 0 to 360, so a tilt between -75 and 75 degrees shows up as at
    // most 75 or at least 360 - 75 = 285.
    const float tilt = first->ConveyorObjectTransform().LocalEulerAngles().z;
    EXPECT_TRUE(tilt <= 75.0f + 1e-3f || tilt >= 285.0f - 1e-3f) << tilt;
}

TEST_F(Conveyor, ADueSpawnWithNoWaitingItemDoesNothingAndStartsTheTimerAgain) {
    BeltSetup setup;
    // Items that do not move cannot reach the end, so the waiting list is empty when the spawn
    // falls due.
    setup.speed = 0.0f;
    setup.itemXs = {2.0f, 4.0f};
    ConveyorController& belt = Belt(setup);
    StepFrames(4, kStep);
    EXPECT_NEAR(belt.SpawnTimer(), 0.08f, 1e-4f);
    // Six steps add up to 0.12 s. A timer that had run on would show that, while one restarted at
    // 0.1 s shows 0.02 at most.
    StepFrames(2, kStep);
    EXPECT_LT(belt.SpawnTimer(), 0.03f) << "the 0.1 s spawn was due";
    EXPECT_EQ(belt.ActiveObjects().size(), 2u);
    EXPECT_TRUE(belt.WaitingObjects().empty());
}

TEST_F(Conveyor, TheBeltStandsStillOutsideItsRooms) {
    BeltSetup setup;
    setup.itemXs = {3.0f};
    ConveyorController& belt = Belt(setup);
    // The room changes before the belt's first frame, so it has not moved at all. In Room0 the 0.4
    // s that follow would take the item to 3.4.
    player->SetCurrentRoomType(RoomType::Room1);
    StepFrames(20, kStep);
    EXPECT_FLOAT_EQ(X(belt.ActiveObjects()[0]), 3.0f);
    EXPECT_FLOAT_EQ(belt.SpawnTimer(), 0.0f);

    player->SetCurrentRoomType(RoomType::Room0);
    StepFrames(10, kStep);
    EXPECT_GT(X(belt.ActiveObjects()[0]), 3.0f);
}

TEST_F(Conveyor, ThePlayerLeavingABeltLosesOnlyThatBeltsPush) {
    BeltSetup right;
    right.pushes = true;
    right.speed = 5.0f;
    right.itemXs = {};
    // The copy keeps the push flag and the empty item list. Only the end point and speed differ,
    // which turns the push to (0, 3) against (5, 0) for the other belt.
    BeltSetup up = right;
    up.to = {0.0f, 8.0f};
    up.speed = 3.0f;
    Belt(right, {0.0f, 0.0f});
    Belt(up, {0.0f, 3.0f});

    // The first box spans y from -2 to 2 and the second from 1 to 5, so at 1.5 the two pushes add
    // up.
    PlacePlayer({0.0f, 1.5f});  // where both belts overlap
    EXPECT_NEAR(player->WorldObjectPush().x, 5.0f, 1e-4f);
    EXPECT_NEAR(player->WorldObjectPush().y, 3.0f, 1e-4f);

    PlacePlayer({0.0f, 4.5f});  // off the first belt, still on the second
    EXPECT_NEAR(player->WorldObjectPush().x, 0.0f, 1e-4f);
    EXPECT_NEAR(player->WorldObjectPush().y, 3.0f, 1e-4f);

    PlacePlayer({0.0f, 60.0f});
    EXPECT_NEAR(player->WorldObjectPush().x, 0.0f, 1e-4f);
    EXPECT_NEAR(player->WorldObjectPush().y, 0.0f, 1e-4f);
}

TEST_F(Conveyor, ABeltThatPushesNothingOrIsSwitchedOffLeavesThePlayerUnpushed) {
    BeltSetup quiet;
    quiet.speed = 5.0f;
    quiet.itemXs = {};
    Belt(quiet);
    PlacePlayer({0.0f, 0.0f});
    EXPECT_NEAR(player->WorldObjectPush().x, 0.0f, 1e-4f);

    BeltSetup pushing = quiet;
    pushing.pushes = true;
    ConveyorController& belt = Belt(pushing, {0.0f, 40.0f});
    PlacePlayer({0.0f, 40.0f});
    // Fatal, because the zero expected below would prove nothing if there had been no push to
    // begin with.
    ASSERT_NEAR(player->WorldObjectPush().x, 5.0f, 1e-4f);
    // The player is still on the belt and no frame is run before the check, so the push has to be
    // withdrawn during the deactivation itself.
    belt.gameObject().SetActive(false);
    EXPECT_NEAR(player->WorldObjectPush().x, 0.0f, 1e-4f) << "no push stays behind a belt that is gone";
}

}  // namespace
