// Spawned-object behaviour: movement in each callback (a position-driven object moves after the
// frame's updates too), a follower that ignores the stale point of an earlier use, patrols over
// shared settings, the spawn, idle and despawn actions, and the timed despawn.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/util/LogCapture.h"
#include "support/WorldFixture.h"
#include "world/behaviour/ObjectBehaviour.h"

namespace {

using Settings = ObjectBehaviourData;

// Tests register settings under a name and then build objects that refer to them by that name.
// Both sides work on the same settings object, so a test can change an object's behaviour while it
// runs and read back what the behaviour wrote.
class ObjectBehaviourTest : public engine::test::WorldFixture {
protected:
    void TearDown() override {
        // The library is reached through static calls and outlives the fixture, so names
        // registered by one test would otherwise be visible to the next.
        ObjectBehaviourLibrary::Clear();
        WorldFixture::TearDown();
    }

    std::shared_ptr<Settings> NewSettings(const std::string& name) {
        auto settings = std::make_shared<Settings>();
        // Most objects here have no body, so settings start position-driven. The drop test turns
        // the flag on again together with a real Rigidbody2D.
        settings->UseRigidbody = false;
        ObjectBehaviourLibrary::Register(name, settings);
        return settings;
    }
    // An inactive object carrying the behaviour and a sprite; activate it to bring it to life.
    ObjectBehaviour& NewObject(const std::string& settingsName, engine::Vector3 position = {},
                               bool body = false) {
        engine::GameObject* object = engine::GameObject::Create("object");
        object->SetActive(false);
        object->transform().SetPosition(position);
        object->AddComponent<engine::SpriteRenderer>();
        if (body) {
            auto* rigidbody = object->AddComponent<engine::Rigidbody2D>();
            rigidbody->SetGravityScale(0.0f);
        }
        auto* behaviour = object->AddComponent<ObjectBehaviour>();
        behaviour->_objectBehaviourData = settingsName;
        // Called by hand on the still inactive object, after the settings name is set, so the
        // caller gets a prepared behaviour and decides itself when its life begins.
        behaviour->Awake();
        return *behaviour;
    }
    // Changes the settings it is given and returns the same pointer, so the registered entry is
    // altered, not a copy.
    static std::shared_ptr<Settings> Moving(std::shared_ptr<Settings> settings,
                                            Settings::ObjectMovementBehaviour when) {
        settings->UseTypeMovement = true;
        settings->MoveType = Settings::MovementType::MoveTo;
        settings->MovementBehaviour = when;
        // Equal ends leave one possible speed, so distances can be predicted: 10 units for each
        // second.
        settings->MovementSpeedRange = {10.0f, 10.0f};
        return settings;
    }
};

TEST_F(ObjectBehaviourTest, APositionDrivenObjectMovesTowardsItsPointInEveryMovementCallback) {
    using When = Settings::ObjectMovementBehaviour;
    for (When when : {When::EveryFrame, When::AfterFrameUpdates, When::PhysicsStep}) {
        // The enum's number goes into the name, so each round registers settings of its own and
        // does not disturb the mover of the round before.
        const std::string name = "mover" + std::to_string(static_cast<int>(when));
        Moving(NewSettings(name), when);
        ObjectBehaviour& mover = NewObject(name);
        mover.gameObject().SetActive(true);
        mover.Setup(WorldTypes::ObjectType::Any, engine::Vector3{100.0f, 0.0f, 0.0f});
        // One second at 10 units per second covers a tenth of the way to x = 100, so the mover
        // cannot have arrived. The tolerance of 1 unit allows for 0.1 s of difference between the
        // callbacks.
        StepSeconds(1.0f);
        EXPECT_NEAR(mover.transform().Position().x, 10.0f, 1.0f) << engine::EnumName(when);
        EXPECT_NEAR(mover.transform().Position().y, 0.0f, 0.01f);
    }
}

TEST_F(ObjectBehaviourTest, AFollowerIgnoresThePointOfItsEarlierUse) {
    Moving(NewSettings("follower"), Settings::ObjectMovementBehaviour::EveryFrame);
    ObjectBehaviour& follower = NewObject("follower");
    follower.gameObject().SetActive(true);
    // A point at the object's own position counts as reached at once. If the second Setup left it
    // in force, the follower would think it had arrived and would not set off for the target at x
    // = 50.
    follower.Setup(WorldTypes::ObjectType::Any, engine::Vector3{0.0f, 0.0f, 0.0f});  // where it stands
    engine::GameObject* target = engine::GameObject::Create("target");
    target->transform().SetPosition({50.0f, 0.0f, 0.0f});
    follower.Setup(WorldTypes::ObjectType::Any, target->transform());
    StepSeconds(1.0f);
    EXPECT_GT(follower.transform().Position().x, 8.0f);

    // The gap of 0.05 has to count as arrival. If it did not, closing it would move the follower
    // by far more than the 0.001 allowed below.
    target->transform().SetPosition(follower.transform().Position() + engine::Vector3{0.05f, 0.0f, 0.0f});
    const float x = follower.transform().Position().x;
    StepFrames(3);
    EXPECT_NEAR(follower.transform().Position().x, x, 0.001f) << "it stops at its moving target";
}

TEST_F(ObjectBehaviourTest, APatrolWalksItsWaypointsAndRepeatsThroughTheSharedSettings) {
    auto settings = Moving(NewSettings("patrol"), Settings::ObjectMovementBehaviour::EveryFrame);
    settings->TargetPositionType = Settings::TargetTransformType::Position;
    settings->PointType = Settings::WaypointType::Vector2;
    settings->MovementSpeedRange = {30.0f, 30.0f};
    settings->ArrivalDistance = 0.5f;
    for (engine::Vector2 point : {engine::Vector2{10, 0}, engine::Vector2{10, 10}}) {
        WaypointData waypoint;
        waypoint.WaypointVector2 = point;
        settings->WorldWaypointList.push_back(waypoint);
    }
    ObjectBehaviour& walker = NewObject("patrol");
    walker.gameObject().SetActive(true);
    // No Setup call is needed: activation alone starts the patrol, and the flag is written to the
    // shared settings.
    EXPECT_TRUE(settings->OnPatrol);
    EXPECT_EQ(walker.CurrentWaypoint(), 0);
    // The first leg is 10 units at 30 units per second, about 0.33 s, so after 0.5 s the walker is
    // on its way to the second waypoint.
    StepSeconds(0.5f);
    EXPECT_EQ(walker.CurrentWaypoint(), 1);
    EXPECT_TRUE(settings->WorldWaypointList[0].Checkpoint) << "the mark is in the shared settings";
    StepSeconds(0.5f);
    EXPECT_EQ(walker.CurrentWaypoint(), 0) << "round again after the last waypoint";

    // Changed while the walker is under way. It takes effect because the behaviour reads the
    // shared settings as it goes.
    settings->RepeatPatrol = false;
    StepSeconds(2.0f);
    EXPECT_FALSE(settings->OnPatrol);
    // The tolerance is the arrival distance of 0.5 with a little to spare, as the walker may stop
    // that far from the waypoint.
    EXPECT_NEAR(walker.transform().Position().y, 10.0f, 0.6f) << "it keeps to the last waypoint";
}

TEST_F(ObjectBehaviourTest, SpawnAndDespawnActionsShapeTheObjectAndATimedDespawnEndsIt) {
    auto settings = NewSettings("life");
    settings->SpawnAction = Settings::SpawnActionType::ScaleUp;
    settings->ScaleUpDuration = 0.5f;
    settings->DespawnOverTime = true;
    // Equal ends again fix the value, here a lifetime of exactly 1.0 s.
    settings->RandomDespawnTime = {1.0f, 1.0f};
    settings->DespawnAction = Settings::DespawnActionType::FadeOut;
    settings->FadeOutDuration = 0.5f;
    ObjectBehaviour& object = NewObject("life");
    object.gameObject().SetActive(true);
    StepSeconds(0.25f);
    EXPECT_NEAR(object.transform().LocalScale().x, 0.5f, 0.05f);
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(object.transform().LocalScale().x, 1.0f);
    // This brings the total to 1.8 s. The lifetime counts from the end of the 0.5 s scale-up, so
    // the fade runs from about 1.5 s to 2.0 s and is roughly half done. Counted from activation,
    // it would have been over by 1.5 s.
    StepSeconds(1.25f);
    const auto* sprite = object.gameObject().GetComponent<engine::SpriteRenderer>();
    EXPECT_NEAR(sprite->GetColor().a, 0.5f, 0.1f) << "fading out after its lifetime";
    StepSeconds(0.4f);
    EXPECT_FALSE(object.gameObject().ActiveSelf()) << "gone once faded";
    // The alpha is back at 1 while the object is inactive, so reactivating it does not bring back
    // a transparent sprite.
    EXPECT_FLOAT_EQ(sprite->GetColor().a, 1.0f) << "its look is restored for its next use";
}

TEST_F(ObjectBehaviourTest, WithoutALifetimeTheObjectStaysAsItsSpawnActionLeftIt) {
    auto settings = NewSettings("stay");
    // A despawn action alone does not end an object. With no timed despawn requested, the scale
    // must still be 1 after two seconds.
    settings->DespawnAction = Settings::DespawnActionType::ScaleDown;
    ObjectBehaviour& object = NewObject("stay");
    object.gameObject().SetActive(true);
    StepSeconds(2.0f);
    EXPECT_TRUE(object.gameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(object.transform().LocalScale().x, 1.0f);
}

TEST_F(ObjectBehaviourTest, TheIdleBlinkFollowsTheGradientUpAndDown) {
    auto settings = NewSettings("blink");
    settings->IdleAction = Settings::IdleActionType::Blink;
    settings->IdleBlinkSpeed = 1.0f;
    // Black to white makes the red channel equal to the position on the gradient, and the single
    // alpha key keeps the sprite opaque throughout.
    settings->IdleBlinkGradient = engine::Gradient(
        {{engine::Color{0, 0, 0, 1}, 0.0f}, {engine::Color{1, 1, 1, 1}, 1.0f}}, {{1.0f, 0.0f}});
    ObjectBehaviour& object = NewObject("blink");
    object.gameObject().SetActive(true);
    const auto* sprite = object.gameObject().GetComponent<engine::SpriteRenderer>();
    StepSeconds(0.5f);
    EXPECT_NEAR(sprite->GetColor().r, 0.5f, 0.05f);
    // At 1.5 s in total, the blink has passed white at 1.0 s and come halfway back, so red is 0.5
    // again.
    StepSeconds(1.0f);
    EXPECT_NEAR(sprite->GetColor().r, 0.5f, 0.05f) << "on its way back down";
}

TEST_F(ObjectBehaviourTest, ADropLaunchesUpwardsAndStopsAtItsGroundDepth) {
    auto settings = NewSettings("drop");
    settings->UseRigidbody = true;
    settings->SpawnAction = Settings::SpawnActionType::Drop;
    settings->BurstSpeed = 20.0f;
    settings->DropGravityScale = 10.0f;
    settings->GroundDepth = 3.0f;
    ObjectBehaviour& object = NewObject("drop", {0.0f, 10.0f, 0.0f}, true);
    object.gameObject().SetActive(true);
    // Time enough for the object to rise, turn and fall past its ground depth.
    StepSeconds(3.0f);
    const engine::Rigidbody2D* body = object.Rigidbody2D();
    ASSERT_NE(body, nullptr);
    EXPECT_FLOAT_EQ(body->GravityScale(), 0.0f);
    EXPECT_FLOAT_EQ(body->Velocity().Magnitude(), 0.0f);
    // The ground is the start height less the depth, 10 - 3 = 7. The object stops once it is at or
    // below that, and the 2 units down to 5 allow for how far it can fall before the stop is
    // noticed.
    EXPECT_LE(object.transform().Position().y, 7.0f);
    EXPECT_GT(object.transform().Position().y, 5.0f);

    // The capture has to exist before the object is activated, since the error is logged as the
    // spawn action runs.
    engine::LogCapture log;
    // These settings keep UseRigidbody false from NewSettings, which a drop cannot work with. The
    // returned pointer is not kept, because the object finds the same settings by name.
    NewSettings("drop without body")->SpawnAction = Settings::SpawnActionType::Drop;
    NewObject("drop without body").gameObject().SetActive(true);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "should use rigidbody"));
}

}  // namespace
