// The robots of the default world play the idle action their brain asks for: a "Punch" brain's
// robot finds the scale steps it builds on in its own prefab and plays them.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "entities/EntityBehaviour/EntityBehaviour.h"
#include "support/WorldFixture.h"
#include "ui/TransformSequenceAnimator.h"

namespace {

using IdleAction = EntityBehaviourData::IdleActionType;

class EnemyIdleAction : public engine::test::WorldFixture {};

TEST_F(EnemyIdleAction, EveryPunchBrainedRobotOfTheWorldPlaysItsPunch) {
    engine::SceneManager::LoadSceneNow("Game");
    StepFrames(10);
    std::vector<EntityBehaviour*> entities;
    engine::World::Get().FindObjectsOfType(entities);
    std::vector<EntityBehaviour*> punchers;
    for (EntityBehaviour* entity : entities) {
        const EntityBehaviourData* settings = entity->BehaviourSettings();
        if (settings && settings->IdleAction == IdleAction::Punch)
            punchers.push_back(entity);
    }
    ASSERT_FALSE(punchers.empty()) << "the world's robots include punch-brained ones";
    for (EntityBehaviour* entity : punchers)
        entity->StartIdleAction();
    StepSeconds(0.1f);
    for (const EntityBehaviour* entity : punchers) {
        const auto* animator = entity->gameObject().GetComponentInChildren<TransformSequenceAnimator>(true);
        ASSERT_NE(animator, nullptr) << entity->gameObject().Name() << " has no idle animator";
        EXPECT_TRUE(animator->Enabled()) << entity->gameObject().Name();
        EXPECT_TRUE(animator->Animating()) << entity->gameObject().Name() << " plays its punch";
    }
}

}  // namespace
