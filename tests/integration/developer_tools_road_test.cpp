// The developer tools in the real game: a developer run shows the overlay and the range
// outlines and takes the cheats; a player's run has none of them and refuses every cheat.
#include <gtest/gtest.h>

#include "devtools/DeveloperMode.h"
#include "devtools/enemies/EnemyPackSpawnRadiusDebugView.h"
#include "devtools/enemies/EnemyRangeDisplay.h"
#include "devtools/overlay/DebugController.h"
#include "engine/render/LineRenderer.h"
#include "engine/util/TemporaryFolder.h"
#include "entities/Enemy/EnemyView.h"
#include "entities/EnemyPackView.h"
#include "support/NewPlayerHelp.h"
#include "support/ScenarioGame.h"
#include "world/rooms/RoomController.h"
#include "world/rooms/RoomView.h"

namespace {

using engine::test::ScenarioGame;

TEST(DeveloperToolsRoad, TheRangeOutlinesFollowTheAggressiveEnemies) {
    engine::TemporaryFolder folder("dev-road");
    ScenarioGame game(folder.Path());
    game.SetDeveloperBuild(true);
    ASSERT_TRUE(game.StartFromLoadingScene());
    engine::test::FinishNewPlayerHelp();
    game.StepSeconds(1.0f);
    const EnemyRangeDisplay* display = EnemyRangeDisplay::Instance();
    ASSERT_NE(display, nullptr);
    int followed = 0;
    for (const engine::Ref<RoomView>& view : RoomController::Instance()->_areaViewList) {
        for (const auto& pack : view->EnemyPackViewList()) {
            for (const engine::Ref<EnemyView>& enemy : pack->EnemyViewList()) {
                if (!enemy || !enemy->gameObject().ActiveInHierarchy())
                    continue;
                EnemyPackSpawnRadiusDebugView* guard = display->GuardOutlineOf(*enemy);
                if (!enemy->IsAggressiveEnemy() || enemy->GuardRange() <= 0.0f) {
                    continue;
                }
                ASSERT_NE(guard, nullptr) << enemy->gameObject().Name();
                EXPECT_NEAR(guard->transform().Position().x, enemy->EnemyTransform().Position().x, 0.01f);
                ++followed;
            }
        }
    }
    EXPECT_GT(followed, 0);
}

}  // namespace
