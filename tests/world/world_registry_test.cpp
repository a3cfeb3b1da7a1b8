// The registry of pooled things out in the world and the elliptical area scan.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/WorldFixture.h"
#include "world/WorldController.h"
#include "world_test_scene.h"

namespace {

using world_test::EntityType;
using world_test::ObjectType;

// Tests the controller's bookkeeping by calling it directly, with plain objects in place of pooled
// ones. The controller keeps a list of the things themselves and, beside it, counts that follow
// the add and remove calls; several tests read both to show where they part.
class WorldRegistry : public engine::test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        world = world_test::MakeWorldController();
    }

    // Made anew in SetUp for each test; the object it sits on belongs to the world.
    WorldController* world = nullptr;
};

// Entities and objects are counted apart: the piece does not raise the entity count of 2. A kind
// that was never added reads as 0.
TEST_F(WorldRegistry, AddingCountsPerKindAndMovesTheThingUnderItsContainer) {
    engine::GameObject* a = engine::GameObject::Create("A");
    engine::GameObject* b = engine::GameObject::Create("B");
    engine::GameObject* piece = engine::GameObject::Create("Piece");
    world->AddEntityToWorld(EntityType::TinkerRobotT0, *a);
    world->AddEntityToWorld(EntityType::TinkerRobotT0, *b);
    world->AddObjectToWorld(ObjectType::PartsCollectable, *piece);

    EXPECT_EQ(world->GetActiveEntityCount(), 2);
    EXPECT_EQ(world->GetActiveEntityCount(EntityType::TinkerRobotT0), 2);
    EXPECT_EQ(world->GetActiveEntityCount(EntityType::GuardRobotT3), 0);
    EXPECT_EQ(world->GetActiveObjectCount(ObjectType::PartsCollectable), 1);
    EXPECT_EQ(a->transform().Parent(), world->EntityContainerTransform());
    EXPECT_EQ(piece->transform().Parent(), world->ObjectContainerTransform());
}

// The argumentless GetActiveEntityCount reads the list, while NumberOfActiveEntity and the count
// per kind follow the calls. A caller that removes the wrong thing therefore makes them disagree.
TEST_F(WorldRegistry, RemovingFollowsTheCallsEvenForAThingThatIsNotListed) {
    engine::GameObject* a = engine::GameObject::Create("A");
    engine::GameObject* stranger = engine::GameObject::Create("Stranger");
    world->AddEntityToWorld(EntityType::TinkerRobotT0, *a);

    // The stranger is not in the list, so the list stays at 1, yet both counts go from 1 to 0.
    world->RemoveEntityFromWorld(EntityType::TinkerRobotT0, *stranger);
    EXPECT_EQ(world->GetActiveEntityCount(), 1);  // the list still holds A
    EXPECT_EQ(world->NumberOfActiveEntity(), 0);
    EXPECT_EQ(world->GetActiveEntityCount(EntityType::TinkerRobotT0), 0);

    // A is found and the list empties, but the kind's count had already reached 0 and now goes to
    // -1: it is not held at zero.
    world->RemoveEntityFromWorld(EntityType::TinkerRobotT0, *a);
    EXPECT_EQ(world->GetActiveEntityCount(), 0);
    EXPECT_EQ(world->GetActiveEntityCount(EntityType::TinkerRobotT0), -1);
}

// Dropping and clearing differ in what they look at: dropping goes by whether a thing is active,
// clearing takes everything.
TEST_F(WorldRegistry, ClearingEmptiesEveryCountAndDroppingKeepsWhatIsStillOut) {
    engine::GameObject* out = engine::GameObject::Create("Out");
    engine::GameObject* back = engine::GameObject::Create("Back");
    world->AddObjectToWorld(ObjectType::PartsCollectable, *out);
    world->AddObjectToWorld(ObjectType::ZapperBeam, *back);
    // Switched off without telling the controller, as the drop is meant to find it. The beam's
    // count must then fall from 1 to 0 along with the list entry.
    back->SetActive(false);

    world->DropInactiveObjectsFromWorld();
    EXPECT_EQ(world->GetActiveObjectCount(), 1);
    EXPECT_EQ(world->GetActiveObjectCount(ObjectType::PartsCollectable), 1);
    EXPECT_EQ(world->GetActiveObjectCount(ObjectType::ZapperBeam), 0);

    world->ClearAllObjectFromWorld();
    EXPECT_EQ(world->GetActiveObjectCount(), 0);
    EXPECT_EQ(world->NumberOfActiveObject(), 0);
    EXPECT_EQ(world->GetActiveObjectCount(ObjectType::PartsCollectable), 0);
    EXPECT_TRUE(out->ActiveSelf());  // the things themselves are left alone
}

// Kind 99 still enters the list, which makes the total 1, but it has no count of its own. Reading
// a kind past either end of the enumeration gives 0.
TEST_F(WorldRegistry, KindsOutsideTheEnumerationReadAsZeroAndCountNothing) {
    engine::GameObject* a = engine::GameObject::Create("A");
    world->AddEntityToWorld(static_cast<EntityType>(99), *a);
    EXPECT_EQ(world->GetActiveEntityCount(), 1);
    EXPECT_EQ(world->GetActiveEntityCount(static_cast<EntityType>(99)), 0);
    EXPECT_EQ(world->GetActiveEntityCount(static_cast<EntityType>(-1)), 0);
}

// The scan sweeps sixteen circles from the centre over an ellipse of width 2r and height 1.5r.
class WorldScan : public WorldRegistry {
protected:
    // Scan masks for this one layer and Body puts its objects on it, so nothing on another layer
    // can turn up in the results.
    static constexpr int kLayer = 3;

    // The body is kinematic, so gravity does not move it from where the test put it. Without
    // withBody the object has a collider alone, which the scan is expected to pass over.
    engine::GameObject* Body(const char* name, engine::Vector2 position, float radius, bool withBody = true) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform().SetPosition({position.x, position.y, 0});
        object->SetLayer(kLayer);
        if (withBody)
            object->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        object->AddComponent<engine::CircleCollider2D>()->SetRadius(radius);
        return object;
    }

    // The transforms are synced by hand because no frame is stepped between placing the objects
    // and scanning. The result is turned into names in the order found.
    std::vector<std::string> Scan(engine::Vector2 centre, float radius) {
        engine::Physics2D::SyncTransforms();
        auto found = world->ScanObjectOptimized(centre, radius, engine::LayerMask::Of(kLayer));
        std::vector<std::string> names;
        for (engine::GameObject* object : *found)
            names.push_back(object->Name());
        // The list is borrowed from a pool and handed back here, so the names have to be copied
        // out before this point.
        ListPool<engine::GameObject*>::Release(std::move(found));
        return names;
    }
};

// Sixteen casts over a full turn are 22.5 degrees apart, so cast 4 points to 90 degrees. The
// result keeps the order of the casts, and the thing touched by all of them must still appear
// once.
TEST_F(WorldScan, AnObjectHitBySeveralCastsIsListedOnceInTheFirstCastsPlace) {
    Body("Ahead", {0, 5}, 1.0f);        // on the cast at 90 degrees
    Body("Right", {8, 0}, 1.0f);        // on the cast at 0 degrees
    Body("Everywhere", {0, 0}, 30.0f);  // touched by every cast
    const std::vector<std::string> names = Scan({0, 0}, 10.0f);
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Everywhere"), 1);
    const auto right = std::find(names.begin(), names.end(), "Right");
    const auto ahead = std::find(names.begin(), names.end(), "Ahead");
    EXPECT_LT(right, ahead);  // cast 0 comes before cast 4
}

// At radius 10 the ellipse reaches 10 sideways and 7.5 upwards. Wide begins at x 8.5 and is
// reached; TooHigh begins at y 8.5 and is not. NoBody mirrors Wide on the left, so the missing
// body is all that keeps it out.
TEST_F(WorldScan, TheEllipseIsFlatterThanItIsWideAndCollidersWithoutABodyAreIgnored) {
    Body("Wide", {9, 0}, 0.5f);
    Body("TooHigh", {0, 9}, 0.5f);  // beyond 0.75 of the radius vertically
    Body("NoBody", {-9, 0}, 0.5f, false);
    EXPECT_EQ(Scan({0, 0}, 10.0f), (std::vector<std::string>{"Wide"}));
}

// The helpers take an angle in degrees and the full width and height: 20 by 15 gives 10 at 0
// degrees and 7.5 at 90. The direction is not a unit vector but carries the length, hence -10 at
// 180 degrees.
TEST_F(WorldScan, EllipseHelpersGiveTheHalfAxesAtTheirAngles) {
    EXPECT_NEAR(WorldController::CalculateRadius(0.0f, 20.0f, 15.0f), 10.0f, 1e-4f);
    EXPECT_NEAR(WorldController::CalculateRadius(90.0f, 20.0f, 15.0f), 7.5f, 1e-4f);
    const engine::Vector2 direction = WorldController::CalculateDirection(180.0f, 20.0f, 15.0f);
    EXPECT_NEAR(direction.x, -10.0f, 1e-4f);
    EXPECT_NEAR(direction.y, 0.0f, 1e-4f);
}

}  // namespace
