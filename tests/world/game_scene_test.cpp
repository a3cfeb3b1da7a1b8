// The real game scene, started directly: nine rooms restored from a fresh save, their packs
// spawned from the pools at their spawn points, and the world in its playing state.
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "support/WorldFixture.h"
#include "world/RoomController.h"
#include "world/RoomEnemyPack.h"
#include "world/RoomView.h"
#include "world/WorldController.h"

namespace {

class GameScene : public engine::test::WorldFixture {};

TEST_F(GameScene, NineRoomsSpawnTheirPacksAndTheWorldPlays) {
    engine::SceneManager::LoadSceneNow("Game");
    StepFrames(10);

    const RoomController* rooms = RoomController::Instance();
    ASSERT_NE(rooms, nullptr);
    EXPECT_EQ(rooms->RoomViewCount(), 9);
    EXPECT_EQ(rooms->RoomsInitialized(), 9);
    ASSERT_NE(WorldController::Instance(), nullptr);
    EXPECT_EQ(WorldController::Instance()->CurrentGameState(), WorldTypes::GameStateType::GamePlaying);

    int packs = 0;
    int spawned = 0;
    for (const auto& view : rooms->_areaViewList) {
        EXPECT_TRUE(view->RoomIsReady()) << engine::EnumName(view->GetRoomType());
        for (const auto& pack : view->EnemyPackViewList()) {
            ++packs;
            spawned += pack->CurrentNumberOfEnemies();
        }
    }
    EXPECT_GT(packs, 0);
    EXPECT_GT(spawned, 0);
}

}  // namespace
