// The return to the loading scene once the first room is done, in the same run: the second game
// scene must look and behave as a fresh start with the tutorial done, whatever the first one
// left in the state that outlives scenes (the shared night material among it).
#include <gtest/gtest.h>

#include <string>

#include "bench/support/HeadlessGame.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Material.h"
#include "engine/runtime/Application.h"
#include "foundation/loading/LoadSceneController.h"
#include "foundation/save/SaveGameController.h"
#include "player/PlayerController.h"
#include "ui/UIGame.h"
#include "world/WorldController.h"
#include "world/lighting/TileController.h"
#include "world/rooms/RoomController.h"

namespace {

// Caps the wait at 3600 steps, so a scene that doesn't reach play fails the assertion in
// LoadAndPlay instead of looping forever.
constexpr int kFrameLimit = 60 * 60;

class SecondGameScene : public ::testing::Test {
protected:
    // A playing world alone isn't enough: the loading scene's controller must be gone too, so
    // frames where both exist still count as loading.
    static bool Playing() {
        const WorldController* world = WorldController::Instance();
        return world && world->GamePlaying() && !LoadSceneController::Instance();
    }

    // Called twice by the test on the same game_, so state outside the scenes carries over into
    // the second call. A fatal assertion in here ends only this helper, not the test that called
    // it.
    void LoadAndPlay() {
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(engine::Application::kDefaultStartScene));
        int frames = 0;
        for (; frames < kFrameLimit && !Playing(); ++frames)
            game_.Step();
        ASSERT_LT(frames, kFrameLimit) << game_.app().StatusLine();
    }

    // The -1 for a missing material fails both uses below, "greater than 0" and "equal to 0". A
    // missing controller is reported with EXPECT because ASSERT can't be used in a function that
    // returns a value.
    static float NightBlend() {
        const TileController* tiles = TileController::Instance();
        EXPECT_NE(tiles, nullptr);
        return tiles && tiles->NightMaterial()
                   ? tiles->NightMaterial()->GetFloat(engine::Material::kGreyscaleBlend)
                   : -1.0f;
    }

    bench::HeadlessGame game_;
};

TEST_F(SecondGameScene, AfterTheFirstRoomTheReturnToTheLoadingSceneStartsFreshAndInDaylight) {
    LoadAndPlay();
    EXPECT_GT(NightBlend(), 0.0f) << "the first room keeps the night until its zapper is fitted";
    // Both references are taken before the reload and tested as booleans after it. Instance()
    // can't show that the old objects went, since by then it is expected to give the second
    // scene's.
    const engine::Ref<RoomController> firstRooms(RoomController::Instance());
    const engine::Ref<PlayerController> firstPlayer(PlayerController::Instance());
    RoomController::Instance()->Tutorial().SetTutorialDone();
    RoomController::Instance()->UnlockRoom(RoomTypes::RoomType::Room1, false);
    // Saved only after the tutorial and the room unlock are set, and before the second load, so
    // the written state has both.
    SaveGameController::Instance()->SaveGame(true);

    LoadAndPlay();
    EXPECT_FLOAT_EQ(NightBlend(), 0.0f) << "a finished first room starts in daylight at once";

    const RoomController* rooms = RoomController::Instance();
    ASSERT_NE(rooms, nullptr);
    EXPECT_FALSE(firstRooms) << "the first scene's room controller is gone";
    EXPECT_FALSE(firstPlayer) << "and its character";
    EXPECT_TRUE(rooms->IsTutorialCompleted());
    EXPECT_EQ(rooms->RoomsInitialized(), rooms->RoomViewCount());
    EXPECT_TRUE(rooms->SceneIsFullyReady());
    EXPECT_EQ(rooms->Tutorial().ShownTextIndex(), -1);
    EXPECT_FALSE(rooms->Disco().AppearanceIsOn());
    EXPECT_FALSE(rooms->_warningPopUp.IsShowing());
    EXPECT_TRUE(rooms->GetRoomView(RoomTypes::RoomType::Room0)->RoomObjectiveMet());

    ASSERT_NE(UIGame::Instance(), nullptr);
    EXPECT_TRUE(UIGame::Instance()->IsDisplayed());
    EXPECT_EQ(UIGame::Instance()->EnabledGameUI(), UIGameTypes::kAfterTutorialParts);
    ASSERT_NE(PlayerController::Instance(), nullptr);
    EXPECT_TRUE(PlayerController::Instance()->ZapperInstalled());
    const std::string status = game_.app().StatusLine();
    // The leading space makes the whole key match, not the tail of a longer one.
    EXPECT_NE(status.find(" warning=hidden"), std::string::npos) << status;
    EXPECT_NE(status.find(" tutorial=done"), std::string::npos) << status;
}

}  // namespace
