// Faults of the original behaviour mended here: per-entity patrol progress, no despawn action
// on a living entity, turns that keep the body's own tilt.
#include <gtest/gtest.h>

#include "entity_test_support.h"
#include "support/WorldFixture.h"

namespace {

using entity_test::MakeEntity;
using Settings = EntityBehaviourData;

class DriverMends : public engine::test::WorldFixture {
protected:
    // The waypoints lie at x 5, 10 and 15 on the line y 0, and both speed bounds are 30, so the
    // speed is fixed. From the origin the first point is about 0.17 s away and the last 0.5 s; the
    // step lengths in the patrol tests rest on these numbers.
    static Settings PatrolSettings(bool repeat) {
        Settings settings;
        settings.MovementBehaviour = Settings::EntityMovementBehaviour::EveryFrame;
        settings.TargetPositionType = Settings::TargetTransformType::Position;
        settings.PointType = Settings::WaypointType::Vector2;
        settings.RepeatPatrol = repeat;
        settings.MovementSpeedRange = {30.0f, 30.0f};
        settings.ArrivalDistance = 0.5f;
        for (const float x : {5.0f, 10.0f, 15.0f}) {
            WaypointData waypoint;
            waypoint.WaypointVector2 = {x, 0.0f};
            settings.WorldWaypointList.push_back(waypoint);
        }
        return settings;
    }
};

TEST_F(DriverMends, EntitiesOfOneBrainKeepTheirOwnPatrolProgress) {
    const Settings settings = PatrolSettings(false);
    const auto walker = MakeEntity(settings);
    const auto waiter = MakeEntity(settings, {-50.0f, 0.0f});
    // Only the updates are turned off. The waiter still gets OnStartMovement below, so it is on
    // patrol but makes no progress of its own, and a checkpoint appearing on it could only have
    // come from the walker.
    waiter.driver->EnableUpdate(false);
    walker.driver->OnStartMovement();
    waiter.driver->OnStartMovement();
    StepSeconds(0.3f);
    // This has to hold first: had the walker not passed its first point, the waiter's untouched
    // checkpoint would prove nothing.
    ASSERT_TRUE(walker.driver->BehaviourSettings()->WorldWaypointList[0].Checkpoint);
    EXPECT_FALSE(waiter.driver->BehaviourSettings()->WorldWaypointList[0].Checkpoint);
    EXPECT_EQ(waiter.driver->CurrentWaypoint(), 0);
    EXPECT_TRUE(waiter.driver->BehaviourSettings()->OnPatrol);
}

TEST_F(DriverMends, PatrolsEndAtTheLastPointOrStartOverAsTheyAreSet) {
    struct Case {
        bool repeat;
        bool onPatrolAtEnd;
        int waypointAtEnd;
    };
    for (const Case c : {Case{false, false, 2}, Case{true, true, 0}}) {
        SCOPED_TRACE(c.repeat ? "repeating" : "once");
        const auto entity = MakeEntity(PatrolSettings(c.repeat));
        entity.driver->OnStartMovement();
        // At 30 units per second 0.55 s covers 16.5 units, just past the last point at 15. The way
        // back to the first point takes about 0.3 s more, so a much longer step would raise the
        // waypoint index above 0 again.
        StepSeconds(c.repeat ? 0.55f : 2.0f);  // a repeating patrol is back at its first point by then
        EXPECT_EQ(entity.driver->BehaviourSettings()->OnPatrol, c.onPatrolAtEnd);
        EXPECT_EQ(entity.driver->CurrentWaypoint(), c.waypointAtEnd);
        // Only the single patrol has a resting place to check. The tolerance of 0.6 is a little
        // wider than the arrival distance of 0.5, as the entity may stop short of the point.
        if (!c.repeat) {
            EXPECT_NEAR(entity.object->transform().Position().x, 15.0f, 0.6f);
        }
        engine::World::Get().Destroy(entity.object);
        StepFrames(1);
    }
}

TEST_F(DriverMends, WithoutALifeTimeTheDespawnActionWaitsForTheDespawn) {
    Settings settings;
    settings.SpawnAction = Settings::SpawnActionType::ScaleUp;
    settings.ScaleUpDuration = 0.3f;
    settings.DespawnAction = Settings::DespawnActionType::ScaleDown;
    settings.ScaleDownDuration = 0.3f;
    settings.DespawnOverTime = false;
    const auto entity = MakeEntity(settings);
    entity.object->transform().SetLocalScale({3.0f, 3.0f, 1.0f});
    entity.object->SetActive(false);
    entity.object->SetActive(true);  // the spawn action begins on enabling
    // This is five times either duration, so a scale-down that started by itself after the spawn
    // would have finished by now and would show in the scale.
    StepSeconds(1.5f);
    EXPECT_EQ(entity.object->transform().LocalScale(), engine::Vector3::One());  // not the original scale
    EXPECT_TRUE(entity.object->ActiveSelf());

    entity.driver->Despawn();
    StepSeconds(0.5f);
    EXPECT_NEAR(entity.object->transform().LocalScale().x, 0.0f, 1e-4f);
}

TEST_F(DriverMends, TurningOverTimeKeepsTheBodysTiltAboutXAndY) {
    Settings settings;
    settings.MovementBehaviour = Settings::EntityMovementBehaviour::EveryFrame;
    settings.TargetPositionType = Settings::TargetTransformType::Transform;
    settings.RotationType = Settings::EntityRotationBehaviour::RotateOverTime;
    settings.TurnRateInDegreesPerSecond = 90.0f;
    // With no speed the entity stays at the origin, so the direction to the target does not change
    // while it turns.
    settings.MovementSpeedRange = {0.0f, 0.0f};
    engine::GameObject* target = engine::GameObject::Create("Target");
    target->transform().SetPosition(engine::Vector3{-100.0f, 0.0f, 0.0f});
    const auto entity = MakeEntity(settings, {}, nullptr, &target->transform());
    entity.object->transform().SetLocalEulerAngles({20.0f, 0.0f, 0.0f});
    // A quarter turn at 90 degrees per second takes 1 s. The extra half second shows that the turn
    // stops at 90 and does not run on to 135.
    StepSeconds(1.5f);
    const engine::Vector3 euler = entity.object->transform().LocalEulerAngles();
    EXPECT_NEAR(euler.z, 90.0f, 0.5f);
    EXPECT_NEAR(euler.x, 20.0f, 0.5f);
}

}  // namespace
