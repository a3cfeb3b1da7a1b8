#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/core/Singleton.h"
#include "engine/input/Input.h"
#include "engine/runtime/Application.h"
#include "engine/util/DataFolder.h"
#include "engine/util/MainThreadQueue.h"
#include "engine/util/Preferences.h"
#include "engine/util/TemporaryFolder.h"
#include "foundation/loading/LoadSceneController.h"
#include "foundation/save/SaveGameController.h"
#include "platform/Services.h"
#include "player/PlayerConcerns.h"
#include "support/StatusField.h"
#include "world/RoomController.h"
#include "world/WorldController.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr int kFrameLimit = 60 * 60;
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
    void TearDown() override {
        Stop();
        engine::Preferences::ResetForTests();
    }

    void Start() {
        engine::DataFolder::SetPath(dataFolder_.Path());
        engine::Preferences::ResetForTests();
        engine::SingletonRegistry::ResetAll();
        engine::SceneManager::Reset();
        PlayerConcerns::ResetAll();
        engine::ApplicationOptions options;
        options.headless = true;
        options.seed = 1;
        options.seedSet = true;
        app_ = std::make_unique<engine::Application>(options);
        platform::Services::Start(platform::ServiceSettings{});
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(engine::Application::kDefaultStartScene));
        int frames = 0;
        while (frames < kFrameLimit && !Playing()) {
            app_->StepFrame(kFrameSeconds);
            ++frames;
        }
        ASSERT_LT(frames, kFrameLimit) << app_->StatusLine();
        Step(30);
    }

    // Quits as the application would (pending saves are written), then forgets everything.
    void Stop() {
        if (!app_)
            return;
        app_->Shutdown();
        app_.reset();
        platform::Services::Stop();
        engine::SingletonRegistry::ResetAll();
        engine::SceneManager::Reset();
        engine::MainThread::Drain();
        engine::Input::Reset();
    }

    void Restart() {
        Stop();
        Start();
    }

    static bool Playing() {
        const WorldController* world = WorldController::Instance();
        return world && world->GamePlaying() && !LoadSceneController::Instance();
    }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i)
            app_->StepFrame(kFrameSeconds);
    }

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

    std::string StatusField(const std::string& key) const {
        return engine::test::StatusField(app_->StatusLine(), key);
    }

    Point PlayerPosition() const {
        Point p;
        const std::string text = StatusField("player");
        EXPECT_EQ(std::sscanf(text.c_str(), "%f,%f", &p.x, &p.y), 2) << app_->StatusLine();
        return p;
    }

    // What the game itself stores once the first room's tutorial ends, written as a forced save.
    static void CompleteFirstRoomTutorial() {
        RoomController* rooms = RoomController::Instance();
        ASSERT_NE(rooms, nullptr);
        rooms->SetTutorialDone();
        rooms->UnlockRoom(RoomTypes::RoomType::Room1, false);
        SaveGameController::Instance()->SaveGame(true);
    }

    engine::TemporaryFolder dataFolder_{"hoplin-player-road"};
    std::unique_ptr<engine::Application> app_;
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
    EXPECT_EQ(StatusField("room"), "Room1") << app_->StatusLine();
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
