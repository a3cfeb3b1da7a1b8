// The brains of the default content: every file reads whole, and an entity with a real brain
// moves through its graph and answers the enemy's interrupts.
#include <gtest/gtest.h>

#include <set>

#include "entities/EntityBehaviour/EntityBrainLibrary.h"
#include "entity_test_support.h"
#include "support/WorldFixture.h"

namespace {

using entity_test::CurrentGuid;
using entity_test::MakeEntity;

class BrainContent : public engine::test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The library is static and outlives a test's world, so it is emptied before a test's
        // first lookup.
        EntityBrainLibrary::Clear();
    }
};

TEST_F(BrainContent, EveryBrainFileReadsWithAWholeGraph) {
    // Comparing with an empty list, not just testing for emptiness, makes a failure print the
    // problems found.
    EXPECT_EQ(EntityBrainLibrary::FindProblems(), std::vector<std::string>{});
    for (const auto& brain : engine::EnumEntries<EntityBehaviourData::BehaviourBrainType>()) {
        SCOPED_TRACE(brain.name);
        const EntityBehaviourData* settings = EntityBrainLibrary::Find(brain.value);
        ASSERT_NE(settings, nullptr);
        ASSERT_NE(settings->StateMachineTemplate(), nullptr);
        // A lookup can succeed and still hand back another brain's settings; the brain type stored
        // in them rules that out.
        EXPECT_EQ(settings->EntityBehaviourBrainType, brain.value);
    }
}

TEST_F(BrainContent, ANormalEnemyWandersRestsAndAnswersItsInterrupts) {
    EnemyBehaviourData tuning;  // the first room's guards
    tuning.SpawnRange = 3.0f;
    tuning.WanderRange = 6.0f;
    tuning.IdleSpeed = 0.6f;
    tuning.RetreatSpeed = 1.4f;
    tuning.SameDirectionProb = 1.0f;
    tuning.RetreatDurMin = 1.0f;
    tuning.RetreatDurMax = 2.5f;
    const EntityBehaviourData* settings =
        EntityBrainLibrary::Find(EntityBehaviourData::BehaviourBrainType::Normal);
    ASSERT_NE(settings, nullptr);
    const auto entity = MakeEntity(*settings, {}, &tuning);

    std::set<std::string> visited;
    float travelled = 0.0f;
    engine::Vector3 last = entity.object->transform().Position();
    // 720 frames are twelve seconds at 60 frames a second. Stepping one at a time lets the set of
    // visited nodes catch even a short stay.
    for (int frame = 0; frame < 60 * 12; ++frame) {
        StepFrames(1);
        visited.insert(CurrentGuid(entity));
        const engine::Vector3 now = entity.object->transform().Position();
        // Step lengths are summed because a wanderer turns back inside its area: its distance from
        // the start could stay small however far it walked.
        travelled += (now - last).Magnitude();
        last = now;
    }
    EXPECT_TRUE(visited.contains("wander"));
    EXPECT_TRUE(visited.contains("idle"));
    EXPECT_GT(travelled, 20.0f);

    entity.driver->StateMachine()->CallInterupt("SetRetreat");
    // An interrupt is given a few frames to take effect before the current node is read.
    StepFrames(3);
    EXPECT_EQ(CurrentGuid(entity), "retreat");
    entity.driver->StateMachine()->CallInterupt("SetDead");
    StepFrames(3);
    EXPECT_EQ(CurrentGuid(entity), "dead");
    EXPECT_FLOAT_EQ(entity.body->Velocity().SqrMagnitude(), 0.0f);
}

}  // namespace
