#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/input/Input.h"
#include "foundation/save/SaveGameController.h"
#include "support/NewPlayerHelp.h"
#include "support/RealGame.h"
#include "world/rooms/RoomController.h"

namespace {

// The HUD joystick's resting centre on the 540 x 960 window.
constexpr float kJoystickX = 270.0f;
constexpr float kJoystickY = 750.0f;

struct Point {
    float x = 0.0f;
    float y = 0.0f;
};

// The real game from the start scene, headless, steered only by pointer input; it reads the
// character through the status line as a test script would.
class PlayerRoad : public ::testing::Test {
protected:
    void SetUp() override { Start(); }
    void TearDown() override { game_.Stop(); }

    void Start() {
        ASSERT_TRUE(game_.Start()) << game_.app().StatusLine();
        engine::test::FinishNewPlayerHelp();
        Step(30);
    }

    void Restart() {
        game_.Stop();
        Start();
    }

    void Step(int frames) { game_.Step(frames); }

    // A thumb on the joystick that slides `distance` pixels in (dx, dy), holds for `holdFrames`
    // and lifts.
    void Drag(float dx, float dy, int holdFrames) {
        constexpr int kSlideFrames = 10;
        engine::Input::PushPointerDown(0, {kJoystickX, kJoystickY});
        Step(1);
        for (int i = 1; i <= kSlideFrames; ++i) {
            const float t = static_cast<float>(i) / kSlideFrames;
            engine::Input::PushPointerMove(0, {kJoystickX + dx * t, kJoystickY + dy * t});
            Step(1);
        }
        Step(holdFrames);
        engine::Input::PushPointerUp(0, {kJoystickX + dx, kJoystickY + dy});
        Step(2);
    }

    std::string StatusField(const std::string& key) const { return game_.StatusField(key); }

    Point PlayerPosition() const {
        Point p;
        const std::string text = StatusField("player");
        EXPECT_EQ(std::sscanf(text.c_str(), "%f,%f", &p.x, &p.y), 2) << game_.app().StatusLine();
        return p;
    }

    // What the game itself stores once the first room's tutorial ends, written as a forced save.
    static void CompleteFirstRoomTutorial() {
        RoomController* rooms = RoomController::Instance();
        ASSERT_NE(rooms, nullptr);
        rooms->Tutorial().SetTutorialDone();
        rooms->UnlockRoom(RoomTypes::RoomType::Room1, false);
        SaveGameController::Instance()->SaveGame(true);
    }

    engine::test::RealGame game_{"hoplin-player-road"};
};

TEST_F(PlayerRoad, FromAFreshDataFolderTheJoystickWalksTheCharacterAroundTheFirstRoom) {
    EXPECT_EQ(StatusField("room"), "Room0");
    const Point start = PlayerPosition();

    Drag(0.0f, -60.0f, 60);  // up the screen
    const Point afterUp = PlayerPosition();
    EXPECT_NEAR(afterUp.x, start.x, 0.5f);
    EXPECT_GT(afterUp.y, start.y + 15.0f) << "about a second at full speed";

    Drag(60.0f, 0.0f, 30);  // to the right
    const Point afterRight = PlayerPosition();
    EXPECT_GT(afterRight.x, afterUp.x + 8.0f);
    EXPECT_NEAR(afterRight.y, afterUp.y, 0.5f);

    Step(30);
    const Point resting = PlayerPosition();
    EXPECT_NEAR(resting.x, afterRight.x, 0.2f) << "the character stops when the thumb lifts";
    EXPECT_NEAR(resting.y, afterRight.y, 0.2f);
    EXPECT_EQ(StatusField("room"), "Room0");
}

TEST_F(PlayerRoad, AfterTheTutorialTheCharacterWalksThroughTheGateAndIsFoundThereAfterARestart) {
    CompleteFirstRoomTutorial();
    Restart();
    ASSERT_EQ(StatusField("room"), "Room0");

    // From the first room's spawn point straight up through the gate in its top wall.
    Drag(0.0f, -60.0f, 60 * 14);
    EXPECT_EQ(StatusField("room"), "Room1") << game_.app().StatusLine();
    const Point beyond = PlayerPosition();
    EXPECT_GT(beyond.y, 130.0f + 22.0f) << "past the gate's own area, in the second room";

    // The position is saved every three seconds; a little more lets the deferred write land.
    Step(60 * 5);
    const Point saved = PlayerPosition();
    Restart();
    EXPECT_EQ(StatusField("room"), "Room1");
    const Point restored = PlayerPosition();
    EXPECT_NEAR(restored.x, saved.x, 0.2f);
    EXPECT_NEAR(restored.y, saved.y, 0.2f);
}

}  // namespace
