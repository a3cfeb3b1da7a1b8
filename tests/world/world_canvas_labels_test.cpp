// Labels that the game spawns under the world canvas (experience gained, a pull block's "Too
// Heavy") stand where they are spawned, from a pool's first copy on: a copy's rectangle lays
// itself out when the copy first wakes, and must keep the world position it was given before.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "entities/Enemy/ExperienceLabelView.h"
#include "entities/Enemy/WorldCanvasSpawning.h"
#include "world/objects/PopUpTextLabelView.h"
#include "world/game_scene_fixture.h"

namespace {

using ObjectType = WorldTypes::ObjectType;

class WorldCanvasLabels : public world_test::GameSceneFixture {};

TEST_F(WorldCanvasLabels, ASpawnedLabelStandsAtItsWorldPositionFromThePoolsFirstCopyOn) {
    ASSERT_NE(WorldCanvasTransform(), nullptr);
    // Far from the canvas's origin, and more than the pool's first copies, so fresh ones are met.
    const engine::Vector2 spots[] = {{30.0f, 170.0f}, {-25.0f, -60.0f}, {12.0f, 420.0f},  {-40.0f, 95.0f},
                                     {44.0f, 8.0f},   {0.0f, 250.0f},   {-18.0f, 333.0f}, {27.0f, -90.0f}};
    for (const engine::Vector2 at : spots) {
        SCOPED_TRACE(testing::Message() << "experience at " << at.x << ", " << at.y);
        ExperienceLabelView* label = SpawnOnWorldCanvas<ExperienceLabelView>(ObjectType::ExperienceLabel, at);
        ASSERT_NE(label, nullptr);
        label->Initialized(5.0);
        StepFrames(1);
        // It waits its delay where it was put.
        EXPECT_NEAR(label->transform().Position().x, at.x, 0.01f);
        EXPECT_NEAR(label->transform().Position().y, at.y, 0.01f);
    }
    // A pull block shows at most one at a time: the first three copies.
    for (const engine::Vector2 at : {spots[0], spots[1], spots[3]}) {
        SCOPED_TRACE(testing::Message() << "pop-up at " << at.x << ", " << at.y);
        PopUpTextLabelView* label = SpawnOnWorldCanvas<PopUpTextLabelView>(ObjectType::PopUpTextLabel, at);
        ASSERT_NE(label, nullptr);
        label->Initialized("Too Heavy", {1.0f, 0.04f, 0.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, 0.0f);
        StepFrames(1);
        // It has begun to rise from there (its x keeps inside the camera's width).
        EXPECT_NEAR(label->transform().Position().y, at.y, 0.5f);
    }
}

}  // namespace
