// The second room's machines in the real content: the charging pad beams to the battery block and
// the connector resting on it, and the conveyor carries a character standing on it to the right
// while its items ride along.
#include <gtest/gtest.h>

#include <string>

#include "bench/support/HeadlessGame.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/runtime/Application.h"
#include "player/Zapper/ZapperBeamView.h"
#include "saved_game.h"
#include "support/StatusField.h"
#include "world/WorldController.h"
#include "world/devices/ChargingPadView.h"
#include "world/devices/ConveyorController.h"
#include "world/devices/ConveyorObjectView.h"

namespace {

constexpr float kRoom1Y = 260.0f;
// On the belt, left of the walk, where the character stands still.
const engine::Vector3 kOnTheBelt{-10.0f, kRoom1Y + 76.0f, 0.0f};

float PlayerX(bench::HeadlessGame& game) {
    return std::stof(engine::test::StatusField(game.app().StatusLine(), "player"));
}

TEST(PadsInTheRealGame, ThePadChargesWhatRestsOnItAndTheBeltCarriesTheCharacter) {
    const std::string saved = saved_game::SaveWithTheTutorialDone(kOnTheBelt, RoomTypes::RoomType::Room1);
    ASSERT_FALSE(saved.empty());

    bench::HeadlessGame game;
    saved_game::WriteSave(saved);
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(engine::Application::kDefaultStartScene));
    saved_game::StepUntilGame(game);
    // The game starts playing once its HUD shows.
    for (int frame = 0; frame < 60 * 60 && !WorldController::Instance()->GamePlaying(); ++frame)
        game.Step();
    ASSERT_EQ(engine::test::StatusField(game.app().StatusLine(), "room"), "Room1") << game.app().StatusLine();

    const ChargingPadView* pad = engine::World::Get().FindObjectOfType<ChargingPadView>();
    ASSERT_NE(pad, nullptr);
    ASSERT_EQ(pad->ActiveBatteries().size(), 1u) << "the battery block rests on the pad";
    ASSERT_EQ(pad->ActiveConnectors().size(), 1u);
    for (const ZapperBeamView* beam :
         {pad->ActiveBatteries()[0].ZapperBeamView.Get(), pad->ActiveConnectors()[0].ZapperBeamView.Get()}) {
        ASSERT_NE(beam, nullptr);
        EXPECT_TRUE(beam->LineShown());
        EXPECT_EQ(beam->BeamType(), ZapperBeamView::ZapperBeamType::Charging);
    }

    const ConveyorController* belt = engine::World::Get().FindObjectOfType<ConveyorController>();
    ASSERT_NE(belt, nullptr);
    const engine::Ref<ConveyorObjectView> item = belt->ActiveObjects().front();
    const float itemX = item->ConveyorObjectTransform().Position().x;
    const float startX = PlayerX(game);
    for (int frame = 0; frame < 60; ++frame)
        game.Step();
    EXPECT_GT(PlayerX(game), startX + 4.0f) << "pushed right without touching the joystick";
    EXPECT_NE(item->ConveyorObjectTransform().Position().x, itemX) << "the items ride along";
    EXPECT_EQ(belt->ActiveObjects().size() + belt->WaitingObjects().size(), 8u);
}

}  // namespace
