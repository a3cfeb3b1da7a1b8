// What a player and a maintainer see of a played run: the first room's end as the player meets
// it (the hint, the HUD coming back), a log that names only what is wrong, and each once, over
// ten thousand frames of play, and a knock-out's warning closed by a tap.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Text.h"
#include "engine/util/LogCapture.h"
#include "entities/Enemy/EnemyView.h"
#include "integration/banking_game.h"
#include "integration/first_room_road.h"
#include "integration/saved_game.h"
#include "integration/thumb_steering.h"
#include "player/PlayerController.h"
#include "ui/Hud/BuffUIButtonView.h"
#include "ui/data/UIGameTypes.h"
#include "world/rooms/RoomController.h"

namespace {

using banking_test::FirstRoomRoad;
using banking_test::Point;

constexpr int kFramesPerSecond = FirstRoomRoad::kFramesPerSecond;
constexpr int kPlayedFrames = 10000;
// The furnace room's floor, bottom to top.
constexpr float kFurnaceRoomBottom = 130.0f;
constexpr float kFurnaceRoomTop = 390.0f;

// The text the character's hint line shows now.
std::string HintText() {
    std::vector<engine::ui::Text*> texts;
    engine::World::Get().FindObjectsOfType(texts, true);
    for (const engine::ui::Text* text : texts) {
        if (text->gameObject().Name() == "Hint")
            return text->GetText();
    }
    return {};
}

// The headless screen a screenshot reads, for as long as the case runs.
struct DrawnScreen {
    DrawnScreen() { engine::RenderSystem::Get().SetBackend(&backend); }
    ~DrawnScreen() { engine::RenderSystem::Get().SetBackend(nullptr); }
    DrawnScreen(const DrawnScreen&) = delete;
    DrawnScreen& operator=(const DrawnScreen&) = delete;
    engine::NullRenderBackend backend{540, 960};
};

class HonestRun : public banking_test::FreshGameTest {
protected:
    HonestRun() : FreshGameTest("hoplin-honest-run") {}

    // Declared after the game, so it hears the game's start-up too.
    const engine::LogCapture log_;
};

TEST_F(HonestRun, TheFirstRoomsEndShowsItsHintAndTheHudAndTenThousandFramesLogNothingWrong) {
    EXPECT_EQ(Field("hud"), std::to_string(static_cast<int>(UIGameTypes::UIGameComponentsType::JoyStick)))
        << "during the tutorial only the joystick shows: " << Status();

    road_.FitZapperAtTheDevice();
    road_.HuntGuardsUntilTheBucketIsFull();
    road_.WalkToTheFurnace();
    ASSERT_TRUE(road_.StepUntil("tutorial", "done", 5 * kFramesPerSecond)) << Status();
    EXPECT_NE(HintText().find("Well done! The next room is open"), std::string::npos) << HintText();
    EXPECT_EQ(Field("hud"), std::to_string(UIGameTypes::kAfterTutorialParts)) << Status();
    // The tutorial's end throws a disco party; its buff button counts it down.
    Step(kFramesPerSecond / 2);
    if (const char* keep = std::getenv("HOPLIN_FIRST_ROOM_END_SCREENSHOT")) {
        const DrawnScreen screen;
        engine::RenderSystem::Get().Install(engine::World::Get());
        Step(1);
        EXPECT_TRUE(engine::WriteScreenshot(keep));
    }
    const BuffUIButtonView* disco = RoomController::Instance()->GetDiscoBuff();
    ASSERT_NE(disco, nullptr);
    EXPECT_TRUE(disco->gameObject().ActiveInHierarchy());
    EXPECT_EQ(disco->BuffID(), BuffTypes::BuffType::DiscoParty);

    // Play on in the furnace room: its robots come and go, fight and respawn.
    while (engine::Time::FrameCount() < kPlayedFrames) {
        thumb_.WalkTo({-40.0f, 200.0f}, 6.0f, 2);
        Step(kFramesPerSecond);
    }

    std::map<std::string, int> warnings;
    for (const engine::LoggedMessage& message : log_.Messages()) {
        EXPECT_NE(message.type, engine::LogType::Error) << message.text;
        if (message.type == engine::LogType::Warning)
            ++warnings[message.text];
    }
    for (const auto& [text, count] : warnings)
        EXPECT_EQ(count, 1) << "a warning repeated " << count << " times: " << text;
}

// A character in the furnace room with its robots, started from a save with the first room done.
class KnockOut : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = saved_game::SaveWithTheTutorialDone({0.0f, 200.0f, 0.0f}, RoomTypes::RoomType::Room1);
    }

    std::string saved_;
};

TEST_F(KnockOut, AKnockOutShowsTheWarningUntilATapAfterItsShowTime) {
    engine::TemporaryFolder folder("hoplin-knock-out");
    banking_test::BankingGame game(folder.Path());
    engine::DataFolder::SetPath(folder.Path());
    saved_game::WriteSave(saved_);
    const DrawnScreen screen;
    game.Start();
    engine::RenderSystem::Get().Install(engine::World::Get());
    banking_test::ThumbSteering thumb(game);
    // One point of health left, so the first blow knocks the character out.
    PlayerController* player = PlayerController::Instance();
    ASSERT_NE(player, nullptr);
    player->RestoreHealth(1.0f - player->CurrentHealth());
    ASSERT_EQ(game.StatusField("health"), "1") << game.StatusLine();

    // From robot to robot of the furnace room until one of those that strike lands a hit.
    for (int round = 0; round < 400 && game.StatusField("warning") == "hidden"; ++round) {
        std::vector<EnemyView*> enemies;
        engine::World::Get().FindObjectsOfType(enemies);
        std::vector<Point> inRoom;
        for (const EnemyView* enemy : enemies) {
            const engine::Vector3 at = enemy->transform().Position();
            if (at.y > kFurnaceRoomBottom && at.y < kFurnaceRoomTop)
                inRoom.push_back({at.x, at.y});
        }
        if (!inRoom.empty())
            thumb.WalkTo(inRoom[static_cast<std::size_t>(round / 8) % inRoom.size()], 3.0f, 2);
        game.Step(kFramesPerSecond / 4);
    }
    ASSERT_EQ(game.StatusField("warning"), "shown") << game.StatusLine();
    EXPECT_EQ(game.StatusField("room"), "Room1") << "carried back to the furnace room";
    // A tap during the show time is lost; after it the tap closes the pop-up.
    const engine::Vector2 anywhere{270.0f, 300.0f};
    engine::Input::PushPointerDown(0, anywhere);
    game.Step(1);
    engine::Input::PushPointerUp(0, anywhere);
    game.Step(kFramesPerSecond * 2);
    ASSERT_EQ(game.StatusField("warning"), "tappable") << game.StatusLine();
    // The frame as the player sees it, the black fade of the carry over; HOPLIN_KNOCK_OUT_SCREENSHOT
    // keeps a copy to look at.
    const char* keep = std::getenv("HOPLIN_KNOCK_OUT_SCREENSHOT");
    EXPECT_TRUE(
        engine::WriteScreenshot(keep ? std::filesystem::path(keep) : folder.Path() / "knock_out.png"));
    engine::Input::PushPointerDown(0, anywhere);
    game.Step(1);
    engine::Input::PushPointerUp(0, anywhere);
    game.Step(kFramesPerSecond * 3 / 2);
    EXPECT_EQ(game.StatusField("warning"), "hidden") << game.StatusLine();
    EXPECT_GT(std::stoi(game.StatusField("health")), 1) << "back at full health: " << game.StatusLine();
}

}  // namespace
