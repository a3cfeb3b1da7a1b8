// The movement states: their speeds from the tuning row, the retreat's pauses, the follow's
// arrivals and the idle's stop.
#include <gtest/gtest.h>

#include "entities/EntityBehaviour/States/FollowState.h"
#include "entities/EntityBehaviour/States/RetreatState.h"
#include "entities/EntityBehaviour/States/WanderState.h"
#include "entity_test_support.h"
#include "foundation/pools/PoolController.h"
#include "support/WorldFixture.h"

namespace {

using entity_test::CurrentGuid;
using entity_test::Graph;
using entity_test::GraphSettings;
using entity_test::MakeEntity;

class MovementStates : public engine::test::WorldFixture {
protected:
    // A graph of a starting node and one state of `kind` with the given fields and edges.
    static EntityBehaviourData OneState(const std::string& kind, const std::string& fields,
                                        const std::string& edges = "{}") {
        // The arguments are pasted into the JSON as they are, so `fields` and `edges` must each be
        // a complete JSON object. The GUID "state" is the one State() looks up, and "after" is
        // there as a target for an edge under test.
        return GraphSettings(Graph(R"({"Nodes": [
            {"Kind": "StartingState", "GUID": "start", "Edges": {"Default": "state"}},
            {"Kind": ")" + kind + R"(", "GUID": "state", "Fields": )" +
                                   fields + R"(, "Edges": )" + edges + R"(},
            {"Kind": "BasicState", "GUID": "after"}]})"));
    }

    template <class T>
    static const T& State(const entity_test::TestEntity& entity) {
        // A dynamic_cast to a reference throws std::bad_cast when the node is of another class, so
        // a wrong T fails the test at once. The entity's graph must hold a node with the GUID
        // "state", as those from OneState do.
        return dynamic_cast<const T&>(*entity.driver->StateMachine()->GetStateByGUID("state"));
    }

    engine::Transform& TargetAt(float x, float y) {
        engine::GameObject* target = engine::GameObject::Create("Target");
        target->transform().SetPosition(engine::Vector3{x, y, 0.0f});
        return target->transform();
    }
};

TEST_F(MovementStates, WanderAndRetreatSpeedsComeFromTheTuningRowAndTheEventBonus) {
    struct Case {
        const char* kind;
        float idleSpeed;
        float retreatSpeed;
        float eventBonus;
        float expected;
    };
    // An idle speed of 0 still gives a wander speed of 2, and an event bonus of 0.5 raises it to 2
    // * (1 + 0.5) = 3. A retreat speed of 1 gives 32 without a bonus.
    const Case cases[] = {
        {"WanderState", 0.0f, 0.0f, 0.0f, 2.0f},
        {"WanderState", 0.0f, 0.0f, 0.5f, 3.0f},
        {"RetreatState", 0.0f, 1.0f, 0.0f, 32.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " bonus " + std::to_string(c.eventBonus));
        EnemyBehaviourData tuning;
        tuning.IdleSpeed = c.idleSpeed;
        tuning.RetreatSpeed = c.retreatSpeed;
        // Equal bounds take the chance out of the duration, and 50 s is far longer than the six
        // frames below, so no retreat leg ends while the speed is being read.
        tuning.RetreatDurMin = tuning.RetreatDurMax = 50.0f;
        tuning.WanderRange = 10.0f;  // well inside its area, so the area check does not steer
        const auto entity = MakeEntity(
            OneState(
                c.kind,
                R"({"OverrideByEnemyBehaviour": true, "RetreatDirectionControl": "OverideByEntityBehaviour"})"),
            {}, &tuning, &TargetAt(-20.0f, 0.0f));
        entity.driver->UpdateEventSpeedMultiplier(c.eventBonus);
        entity.driver->SetCurrentDirection({1.0f, 0.0f});
        StepFrames(6);
        // `kind` is a plain character pointer, so it is made a std::string to compare the text and
        // not the address. The choice must match the node's real class or the cast in State()
        // throws.
        const float targeted = std::string(c.kind) == "WanderState"
                                   ? State<WanderState>(entity).TargetedSpeed()
                                   : State<RetreatState>(entity).TargetedSpeed();
        // The speed the state aims for and the speed of the body are checked apart: the first
        // covers the reading of the tuning row, the second that the value reaches the physics
        // body.
        EXPECT_FLOAT_EQ(targeted, c.expected);
        EXPECT_NEAR(entity.body->Velocity().Magnitude(), c.expected, 1e-3f);  // equal bounds: no ramp
        engine::World::Get().Destroy(entity.object);
        StepFrames(1);
    }
}

TEST_F(MovementStates, ACertainPauseChanceEndsEveryLegInAPauseAndNoChanceNever) {
    // The two ends of the probability range make the random draw certain, so the test needs no
    // fixed seed.
    for (const float chance : {1.0f, 0.0f}) {
        SCOPED_TRACE(chance);
        EnemyBehaviourData tuning;
        tuning.RetreatSpeed = 0.2f;
        tuning.SameDirectionProb = 1.0f;
        tuning.RetreatDurMin = tuning.RetreatDurMax = 0.2f;
        tuning.PauseProb = chance;
        // A leg lasts 0.2 s but a pause 10 s, so a pause that has begun is still going on when the
        // loop ends. The velocity check after the loop relies on that.
        tuning.PauseDurMin = tuning.PauseDurMax = 10.0f;
        const auto entity = MakeEntity(
            OneState(
                "RetreatState",
                R"({"OverrideByEnemyBehaviour": true, "RetreatDirectionControl": "OverideByEntityBehaviour"})"),
            {}, &tuning, &TargetAt(-20.0f, 0.0f));
        bool paused = false;
        for (int frame = 0; frame < 60; ++frame) {
            StepFrames(1);
            // The flag stays set once a pause has been seen, so it does not matter in which frame
            // the pause begins. With a chance of 0 every one of the 60 frames has to be free of
            // pauses.
            paused = paused || State<RetreatState>(entity).IsPausing();
        }
        EXPECT_EQ(paused, chance > 0.0f);
        if (paused) {
            EXPECT_NEAR(entity.body->Velocity().Magnitude(), 0.0f, 1e-3f);  // a pause brings the speed to 0
        }
        engine::World::Get().Destroy(entity.object);
        StepFrames(1);
    }
}

TEST_F(MovementStates, ARetreatWhosePauseEndsLeavesByItsDurationEdgeAndUsesTheFirstDirectionNext) {
    EnemyBehaviourData tuning;
    tuning.SameDirectionProb = 1.0f;
    tuning.RetreatDurMin = tuning.RetreatDurMax = 0.1f;
    tuning.PauseProb = 1.0f;
    tuning.PauseDurMin = tuning.PauseDurMax = 0.2f;
    // The state's own duration is set to 100 s, so it cannot run out during the test. What is left
    // to take the StateDuration edge is the end of the pause, at about 0.1 s of retreat plus 0.2 s
    // of pause, half of the 0.6 s stepped below.
    const auto entity = MakeEntity(
        OneState("RetreatState",
                 R"({"OverrideByEnemyBehaviour": true, "RetreatDirectionControl": "OverideByEntityBehaviour",
                     "_stateDurationRange": {"x": 100, "y": 100}})",
                 R"({"StateDuration": "after"})"),
        {}, &tuning, &TargetAt(-20.0f, 0.0f));
    StepSeconds(0.6f);
    EXPECT_EQ(CurrentGuid(entity), "after");
    // The flag is read from the driver and not from the state, because the machine has moved on to
    // "after" by now and a later retreat would have to find it there.
    EXPECT_TRUE(entity.driver->UseFirstRetreatDirection());
}

TEST_F(MovementStates, AFollowThatArrivesStopsOrGoesBackToItsPool) {
    for (const char* arrival : {"Stop", "Destroy"}) {
        SCOPED_TRACE(arrival);
        engine::GameObject* pools = engine::GameObject::Create("Pools");
        // The pool controller must be there before the entity arrives, since the "Destroy" arrival
        // hands the entity back to a pool. It is made in both rounds so that they differ in the
        // arrival type alone.
        pools->AddComponent<PoolController>();
        const auto entity =
            MakeEntity(OneState("FollowState", std::string(R"({"OnArrivalType": ")") + arrival +
                                                   R"(", "ArrivalDistance": 1,
                                                   "MovementSpeedRange": {"x": 10, "y": 10}})"),
                       {}, nullptr, &TargetAt(5.0f, 0.0f));
        StepSeconds(1.5f);
        const bool destroyed = std::string(arrival) == "Destroy";
        // An entity that went back to its pool is inactive but still exists, which is why its
        // object can be read here after the "Destroy" arrival.
        EXPECT_EQ(entity.object->ActiveSelf(), !destroyed);
        if (!destroyed) {
            // The target is at x 5 and the arrival distance is 1, so the entity stops near 4. At
            // 10 units per second a frame of 1/60 s moves it about 0.17, which the tolerance of
            // 0.3 covers.
            EXPECT_NEAR(entity.object->transform().Position().x, 4.0f, 0.3f);
            EXPECT_FLOAT_EQ(entity.body->Velocity().SqrMagnitude(), 0.0f);
        }
        // A fresh world also removes the pools and the target, so the second round does not run
        // with two pool controllers.
        RestartWorld();
    }
}

TEST_F(MovementStates, AFollowThatKeepsItsDirectionCarriesOnPastTheTargetForItsDurationThenTurnsBack) {
    const auto entity = MakeEntity(OneState("FollowState", R"({"MoveAfterArrivalType": "KeepDirection",
        "KeepDirectionDuration": 1, "ArrivalDistance": 0.5, "MovementSpeedRange": {"x": 10, "y": 10}})"),
                                   {}, nullptr, &TargetAt(5.0f, 0.0f));
    StepSeconds(1.2f);  // arrived after about half a second, still going
    // Arrival is at x 4.5, and 1.2 s at 10 units per second leads to about 12, so passing 8 cannot
    // be mere overshoot.
    EXPECT_GT(entity.object->transform().Position().x, 8.0f);
    EXPECT_GT(entity.body->Velocity().x, 0.0f);
    // The kept direction lasts from about 0.45 s to 1.45 s. This step ends at 1.8 s, which leaves
    // the entity time to turn towards the target again.
    StepSeconds(0.6f);
    EXPECT_LT(entity.body->Velocity().x, 0.0f);
}

TEST_F(MovementStates, AnIdleWithoutDecelerationStopsTheBodyOnEntryAndWithItSlowsDown) {
    struct Case {
        const char* fields;
        bool stoppedAtOnce;
    };
    for (const Case c : {Case{R"({"_enableDecelerate": false})", true},
                         Case{R"({"_enableDecelerate": true, "DecelerationDurationInSeconds": 1})", false}}) {
        SCOPED_TRACE(c.fields);
        const auto entity = MakeEntity(OneState("IdleState", c.fields));
        entity.body->SetVelocity({6.0f, 0.0f});
        // The body's velocity and the driver's speed are separate values, so both are set before
        // the state is entered and both are checked afterwards.
        entity.driver->SetCurrentMovementSpeed(6.0f);
        // Three frames are enough to enter the state but far less than the 1 s of deceleration, so
        // in the second case the speed has to lie between 0 and 6.
        StepFrames(3);
        EXPECT_EQ(entity.body->Velocity().SqrMagnitude() == 0.0f, c.stoppedAtOnce);
        EXPECT_EQ(entity.driver->CurrentMovementSpeed() == 0.0f, c.stoppedAtOnce);
        if (!c.stoppedAtOnce) {
            EXPECT_LT(entity.driver->CurrentMovementSpeed(), 6.0f);
        }
        RestartWorld();
    }
}

}  // namespace
