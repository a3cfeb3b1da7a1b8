// The second room's scenery on the real game scene: the hidden chamber that opens while the
// character is inside, the tank whose liquid rises and falls, and the arch the character walks
// under. The triggers are raised with the character's own collider.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "player/PlayerController.h"
#include "world/game_scene_fixture.h"
#include "world/scenery/HiddenRoomView.h"
#include "world/scenery/LiquidSpriteView.h"
#include "world/scenery/RenderSortingRegionTrigger.h"

namespace {

// Tests three pieces of scenery in the loaded game scene. The chamber and the arch get their
// trigger handlers called directly with the character's collider, and the tank is watched over
// many frames while the character stands near it. A null render backend stands in for a screen, so
// that drawing, and with it the liquid, runs without one.
class RoomScenery : public world_test::GameSceneFixture {
protected:
    // The liquid moves only while it is drawn.
    void BeforeTheScene() override {
        // The backend is set and the render system installed before the scene loads, so what the
        // scene creates finds them in place.
        engine::RenderSystem::Get().SetBackend(&backend_);
        engine::RenderSystem::Get().Install(world());
    }
    void SetUp() override {
        GameSceneFixture::SetUp();
        player = PlayerController::Instance();
        ASSERT_NE(player, nullptr);
    }

    // Puts the character there and lets the physics see it.
    void StandAt(float x, float y) {
        player->PlaceAt({x, y});
        // Placing the character is not enough on its own; several frames pass so that physics and
        // camera can follow.
        StepFrames(6);
    }

    void TearDown() override {
        // The render system holds a pointer to backend_, a member of this fixture, so it is
        // detached before the fixture is destroyed.
        engine::RenderSystem::Get().SetBackend(nullptr);
        GameSceneFixture::TearDown();
    }

    template <class T>
    static T* Only() {
        T* found = engine::World::Get().FindObjectOfType<T>();
        // GoogleTest's ASSERT macros work only in functions that return void, so this records a
        // failure and goes on. Callers must check the result for null themselves.
        EXPECT_NE(found, nullptr);
        return found;
    }

    engine::NullRenderBackend backend_{540, 960};
    PlayerController* player = nullptr;
};

TEST_F(RoomScenery, TheHiddenChamberOpensWhileTheCharacterIsInsideAndClosesBehindIt) {
    HiddenRoomView* chamber = Only<HiddenRoomView>();
    ASSERT_NE(chamber, nullptr);
    engine::Collider2D* body = player->GetComponent<engine::Collider2D>();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(chamber->RoomRevealed());
    chamber->OnTriggerEnter2D(*body);
    EXPECT_TRUE(chamber->RoomRevealed());
    // The revealed flag flips at once, but the mask grows over time; 0.3 seconds are enough to
    // reach full scale.
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(chamber->_hiddenRoomMaskTransform->LocalScale().x, 1.0f) << "the mask has grown";
    chamber->OnTriggerExit2D(*body);
    EXPECT_FALSE(chamber->RoomRevealed());
    // Closing is given 0.6 seconds, after which the scale must be back at exactly 0.
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(chamber->_hiddenRoomMaskTransform->LocalScale().x, 0.0f);
}

TEST_F(RoomScenery, TheTanksLiquidFallsThenRisesWithinItsRange) {
    LiquidSpriteView* liquid = Only<LiquidSpriteView>();
    ASSERT_NE(liquid, nullptr);
    const auto* sprite = liquid->GetComponent<engine::SpriteRenderer>();
    // The height in the scene is the reference for the range checked at the end.
    const float start = liquid->InitialValue();
    ASSERT_GT(start, 0.0f);
    StandAt(80.0f, 262.0f);  // the camera follows the character to the tank
    float lowest = start;
    float highest = start;
    bool rose = false;
    // The size is sampled after each of 360 frames, long enough to see both the lowest and the
    // highest level.
    for (int frame = 0; frame < 60 * 6; ++frame) {
        StepFrames(1);
        lowest = std::min(lowest, sprite->Size().y);
        highest = std::max(highest, sprite->Size().y);
        // Keeps the first sign of filling, because the liquid may be falling again when the loop
        // ends.
        rose = rose || liquid->IsFilling();
    }
    EXPECT_TRUE(rose) << "it turned to rising once down";
    // The liquid moves between 3 below and 2 above its starting height. The tolerance of 0.2 is
    // needed because a frame rarely falls on the exact turning point.
    EXPECT_NEAR(lowest, start - 3.0f, 0.2f);
    EXPECT_NEAR(highest, start + 2.0f, 0.2f);
}

TEST_F(RoomScenery, UnderTheArchTheCharacterDrawsBeneathItsBeam) {
    RenderSortingRegionTrigger* arch = Only<RenderSortingRegionTrigger>();
    ASSERT_NE(arch, nullptr);
    engine::Collider2D* body = player->GetComponent<engine::Collider2D>();
    ASSERT_NE(body, nullptr);
    const auto* group = player->GetComponent<engine::SortingGroup>();
    ASSERT_NE(group, nullptr);
    // The usual order is read before entering, since leaving must restore this value and not some
    // fixed one.
    const int usual = group->SortingOrder();
    arch->OnTriggerEnter2D(*body);
    EXPECT_EQ(group->SortingOrder(), 3);
    EXPECT_LT(group->SortingOrder(), usual) << "under the beam";
    arch->OnTriggerExit2D(*body);
    EXPECT_EQ(group->SortingOrder(), usual);
    EXPECT_EQ(group->SortingLayerName(), "Default");
}

}  // namespace
