// The movement driver's shared operations: rest, speed ramps, wall avoidance, the elliptic
// areas and their check's cool-down, retreat turns and the tick kinds.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "entities/EntityBehaviour/StateMachine/BasicState.h"
#include "entity_test_support.h"
#include "support/WorldFixture.h"

namespace {

using entity_test::MakeEntity;
using Settings = EntityBehaviourData;

constexpr int kWallLayer = 9;

class Driver : public engine::test::WorldFixture {
protected:
    static Settings DirectSettings() {
        Settings settings;
        settings.MovementBehaviour = Settings::EntityMovementBehaviour::EveryFrame;
        return settings;
    }

    // A small wall block at `distance` along the direction turned by `degrees` from +x.
    static void BlockAt(float degrees, float distance) {
        engine::GameObject* wall = engine::GameObject::Create("Wall");
        wall->SetLayer(kWallLayer);
        const float a = degrees * 3.14159265f / 180.0f;
        wall->transform().SetPosition(engine::Vector3{distance * std::cos(a), distance * std::sin(a), 0.0f});
        // Rays 15 degrees apart are about 2.6 units apart at distance 10, so a block of this scale
        // covers one ray and leaves its neighbours free.
        wall->transform().SetLocalScale({0.6f, 0.6f, 1.0f});
        wall->AddComponent<engine::BoxCollider2D>();
    }
};

TEST_F(Driver, StoppingABodyAtRestKeepsTheSpeedAndStoppingAMovingOneClearsIt) {
    const auto entity = MakeEntity(DirectSettings());
    entity.driver->SetCurrentMovementSpeed(4.0f);
    entity.driver->StopMovement();
    // The body was already still, so the stop leaves the stored speed alone; only the second stop,
    // with the body moving, zeroes it.
    EXPECT_FLOAT_EQ(entity.driver->CurrentMovementSpeed(), 4.0f);
    entity.body->SetVelocity({1.0f, 0.0f});
    entity.driver->StopMovement();
    EXPECT_FLOAT_EQ(entity.driver->CurrentMovementSpeed(), 0.0f);
    EXPECT_FLOAT_EQ(entity.body->Velocity().SqrMagnitude(), 0.0f);
}

TEST_F(Driver, RampsWithEqualBoundsSetTheSpeedAtOnceAndAnotherNodeRestartsTheRamp) {
    const auto entity = MakeEntity(DirectSettings());
    entity.driver->EnableUpdate(false);
    StepFrames(1);
    const engine::AnimationCurve curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    // Equal bounds leave nothing to ramp, so the one-second duration is ignored and the speed is 7
    // after a single call.
    entity.driver->Accelerate(7.0f, 7.0f, curve, 1.0f, nullptr);
    EXPECT_FLOAT_EQ(entity.driver->CurrentMovementSpeed(), 7.0f);

    entity.driver->SetCurrentMovementSpeed(0.0f);
    const BasicState first;
    const BasicState second;
    for (int i = 0; i < 30; ++i) {  // half a second of a one-second ramp from 0 to 10
        entity.driver->Accelerate(0.0f, 10.0f, curve, 1.0f, &first);
    }
    EXPECT_NEAR(entity.driver->CurrentMovementSpeed(), 5.0f, 0.3f);
    entity.driver->Accelerate(0.0f, 10.0f, curve, 1.0f, &first);  // the same node keeps its ramp
    // Thirty-one calls of a sixtieth of a second each: 31 / 60 * 10 = 5.17. No world step runs in
    // between, since each call advances the ramp by itself.
    EXPECT_NEAR(entity.driver->CurrentMovementSpeed(), 5.17f, 0.3f);
    entity.driver->Accelerate(0.0f, 20.0f, curve, 1.0f, &second);  // restarts from the current speed
    // One frame into the new ramp: 5.17 + (20 - 5.17) / 60 is about 5.41. Keeping the first node's
    // elapsed time would give about 10.7, and restarting from the given 0 about 0.33.
    EXPECT_NEAR(entity.driver->CurrentMovementSpeed(), 5.5f, 0.4f);
}

TEST_F(Driver, AvoidanceTurnsByWhichOfTheFiveRaysHit) {
    struct Case {
        const char* name;
        std::vector<float> blockedRays;  // degrees, + is to the left
        float expectedTurn;
    };
    // Rays run at 0, 15 and 30 degrees to either side. A near hit turns one degree away from its
    // side and a far hit two, the far one replacing the near one: left plus far left gives -2, not
    // -3. Hits on both near rays cancel, unless a far ray breaks the tie.
    const Case cases[] = {
        {"nothing", {}, 0.0f},
        {"only the left ray", {15.0f}, -1.0f},
        {"only the right ray", {-15.0f}, 1.0f},
        {"both near rays, neither far one", {15.0f, -15.0f}, 0.0f},
        {"both near rays and the far left", {15.0f, -15.0f, 30.0f}, -2.0f},
        {"centre and left", {0.0f, 15.0f}, -1.0f},
        {"centre, left and far left", {0.0f, 15.0f, 30.0f}, -2.0f},
        {"only the far right", {-30.0f}, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Blocks of the previous case would otherwise still stand in the way of the rays.
        RestartWorld();
        for (const float ray : c.blockedRays) {
            BlockAt(ray, 10.0f);
        }
        const auto entity = MakeEntity(DirectSettings());
        entity.driver->EnableUpdate(false);
        // No frame is stepped here, so the walls' new positions have to be pushed into the physics
        // world before the rays are cast.
        engine::Physics2D::SyncTransforms();
        entity.driver->SetCurrentDirection({1.0f, 0.0f});
        entity.driver->AvoidanceMovement(12.0f, engine::LayerMask::Of(kWallLayer));
        const engine::Vector2 d = entity.driver->CurrentDirection();
        EXPECT_NEAR(std::atan2(d.y, d.x) * 180.0f / 3.14159265f, c.expectedTurn, 1e-3f);
    }
}

TEST_F(Driver, AreasAreEllipsesOfThreeQuartersHeightAndTheirCheckRestsForAFifthOfASecond) {
    EnemyBehaviourData tuning;
    tuning.SpawnRange = 0.0f;   // spawn radius 10
    tuning.WanderRange = 0.2f;  // wander radius 2
    const auto entity = MakeEntity(DirectSettings(), {2.0f, 0.0f}, &tuning);
    entity.driver->EnableUpdate(true);
    // The entity stands at (2, 0), right on the edge, and the edge counts as inside. At (0, 1.6)
    // it would be inside a circle of radius 2, but the ellipse is only 0.75 * 2 = 1.5 high there.
    EXPECT_TRUE(entity.driver->IsPositionWithinRestrictedRange({0.0f, 0.0f}, 2.0f));
    entity.object->transform().SetPosition(engine::Vector3{0.0f, 1.6f, 0.0f});
    EXPECT_FALSE(entity.driver->IsPositionWithinRestrictedRange({0.0f, 0.0f}, 2.0f));
    EXPECT_NEAR(entity.driver->GetMaxDistanceWithinRange({0.0f, 0.0f}, 2.0f), 1.5f, 1e-4f);

    // Outside its wander area (around the origin: no spawn area given), the check steers back,
    // then answers false until 0.2 s of ticks have passed.
    entity.object->transform().SetPosition(engine::Vector3{0.0f, 30.0f, 0.0f});
    EXPECT_TRUE(entity.driver->RequiredDirectionCorrect());
    EXPECT_LT(entity.driver->CurrentDirection().y, 0.0f);
    // Six frames are 0.1 s, still within the rest; the eight after them bring it to about 0.23 s,
    // past the 0.2 s.
    StepFrames(6);
    EXPECT_FALSE(entity.driver->RequiredDirectionCorrect());
    StepFrames(8);
    EXPECT_TRUE(entity.driver->RequiredDirectionCorrect());
}

TEST_F(Driver, RetreatTurnsReverseExactlyAndKeepTheSameDirection) {
    EnemyBehaviourData reverse;
    reverse.ReverseProb = 1.0f;
    EnemyBehaviourData same;
    same.SameDirectionProb = 1.0f;
    struct Case {
        const EnemyBehaviourData* tuning;
        engine::Vector2 expected;
    };
    for (const Case c : {Case{&reverse, {-0.6f, -0.8f}}, Case{&same, {0.6f, 0.8f}}}) {
        const auto entity = MakeEntity(DirectSettings(), {}, c.tuning);
        // This vector has length 1, so the exact reverse is (-0.6, -0.8) whether or not the result
        // is normalised.
        entity.driver->SetCurrentDirection({0.6f, 0.8f});
        entity.driver->SelectRetreatDirection();
        entity.driver->StartRetreating();
        EXPECT_NEAR(entity.driver->CurrentDirection().x, c.expected.x, 1e-5f);
        EXPECT_NEAR(entity.driver->CurrentDirection().y, c.expected.y, 1e-5f);
    }
}

TEST_F(Driver, AnAfterFrameEntityThatMayNotTickIsStoppedEachFrameAndAnEveryFrameOneCoasts) {
    struct Case {
        Settings::EntityMovementBehaviour tick;
        bool stopped;
    };
    for (const Case c : {Case{Settings::EntityMovementBehaviour::AfterFrame, true},
                         Case{Settings::EntityMovementBehaviour::EveryFrame, false}}) {
        Settings settings = DirectSettings();
        settings.MovementBehaviour = c.tick;
        const auto entity = MakeEntity(settings);
        entity.driver->EnableUpdate(false);
        // With its update off the driver gives the body no speed of its own, so what is left after
        // two frames shows whether the driver cleared it.
        entity.body->SetVelocity({3.0f, 0.0f});
        StepFrames(2);
        EXPECT_EQ(entity.body->Velocity().SqrMagnitude() == 0.0f, c.stopped);
    }
}

TEST_F(Driver, DirectMovementHeadsForTheTargetAndStopsOnArrival) {
    Settings settings = DirectSettings();
    settings.TargetPositionType = Settings::TargetTransformType::Transform;
    settings.MovementSpeedRange = {20.0f, 20.0f};
    settings.ArrivalDistance = 0.5f;
    engine::GameObject* target = engine::GameObject::Create("Target");
    target->transform().SetPosition(engine::Vector3{10.0f, 0.0f, 0.0f});
    const auto entity = MakeEntity(settings, {}, nullptr, &target->transform());
    StepFrames(10);
    // At 20 units a second, ten frames cover about 3.3 of the 10 units, so the entity is still
    // under way.
    EXPECT_GT(entity.body->Velocity().x, 19.0f);
    StepSeconds(1.5f);
    // It stops once within the arrival distance of 0.5, not on the target itself, hence the 0.6.
    EXPECT_NEAR(entity.object->transform().Position().x, 10.0f, 0.6f);
    EXPECT_FLOAT_EQ(entity.body->Velocity().SqrMagnitude(), 0.0f);
}

}  // namespace
