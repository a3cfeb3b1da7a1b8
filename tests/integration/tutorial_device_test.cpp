// The first room's installation device, played from a fresh data folder through the loading scene
// by pointer input only, read through the status line as a test script would.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "bench/support/HeadlessGame.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/runtime/Application.h"
#include "foundation/loading/LoadSceneController.h"
#include "support/StatusField.h"
#include "world/WorldController.h"

namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kFrameLimit = 60 * kFramesPerSecond;
// The HUD joystick's resting centre on the 540 x 960 window.
constexpr float kJoystickX = 270.0f;
constexpr float kJoystickY = 750.0f;

class TutorialDeviceRun : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(engine::Application::kDefaultStartScene));
        int frames = 0;
        while (frames < kFrameLimit && !Playing()) {
            game_.Step();
            ++frames;
        }
        ASSERT_LT(frames, kFrameLimit) << Status();
        Step(30);
    }
    void TearDown() override { engine::Input::Reset(); }

    static bool Playing() {
        const WorldController* world = WorldController::Instance();
        return world && world->GamePlaying() && !LoadSceneController::Instance();
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i)
            game_.Step();
    }
    std::string Status() { return game_.app().StatusLine(); }
    std::string Field(const std::string& key) { return engine::test::StatusField(Status(), key); }
    float PlayerX() {
        float x = 0.0f;
        float y = 0.0f;
        EXPECT_EQ(std::sscanf(Field("player").c_str(), "%f,%f", &x, &y), 2) << Status();
        return x;
    }

    // A thumb that slides the joystick `dx` pixels sideways and holds there.
    void ThumbDown(float dx) {
        engine::Input::PushPointerDown(0, {kJoystickX, kJoystickY});
        Step(1);
        for (int i = 1; i <= 10; ++i) {
            engine::Input::PushPointerMove(0, {kJoystickX + dx * static_cast<float>(i) / 10.0f, kJoystickY});
            Step(1);
        }
        thumbX_ = kJoystickX + dx;
    }
    void ThumbUp() {
        engine::Input::PushPointerUp(0, {thumbX_, kJoystickY});
        Step(2);
    }
    // Steps while the thumb holds, until the field shows the value; the frames it took, or -1.
    int StepUntil(const std::string& key, const std::string& value, int limit) {
        for (int frame = 0; frame < limit; ++frame) {
            if (Field(key) == value)
                return frame;
            Step(1);
        }
        return -1;
    }

    bench::HeadlessGame game_;
    float thumbX_ = kJoystickX;
};

TEST_F(TutorialDeviceRun, WalkingIntoTheDeviceLocksTheCharacterFitsTheZapperAndFreesItAfterwards) {
    EXPECT_EQ(Field("zapper"), "missing") << "a new player arrives without a zapper";
    EXPECT_EQ(Field("tutorial"), "open");
    EXPECT_EQ(Field("room"), "Room0");

    // The device stands to the left of the spawn point.
    ThumbDown(-60.0f);
    ASSERT_GE(StepUntil("zapper", "installing", 5 * kFramesPerSecond), 0) << Status();
    const float lockedAt = PlayerX();
    Step(kFramesPerSecond);
    EXPECT_NEAR(PlayerX(), lockedAt, 0.1f) << "locked in place while the thumb still pushes";

    const int installing = StepUntil("zapper", "fitted", 8 * kFramesPerSecond);
    ASSERT_GE(installing, 0) << Status();
    EXPECT_NEAR(installing + kFramesPerSecond, 6.8f * kFramesPerSecond, 0.1f * kFramesPerSecond)
        << "the timed installation lasts 6.8 s";
    ThumbUp();

    // Still locked for a moment after the installation, then free to walk away.
    ThumbDown(60.0f);
    Step(kFramesPerSecond);
    EXPECT_NEAR(PlayerX(), lockedAt, 0.1f) << "the lock holds 1.5 s after the installation";
    Step(kFramesPerSecond);
    EXPECT_GT(PlayerX(), lockedAt + 5.0f) << Status();
    ThumbUp();

    // Walking back in fits nothing again.
    ThumbDown(-60.0f);
    Step(3 * kFramesPerSecond);
    ThumbUp();
    EXPECT_EQ(Field("zapper"), "fitted");
    EXPECT_LT(PlayerX(), lockedAt) << "nothing holds the character now: " << Status();
    EXPECT_EQ(Field("tutorial"), "open") << "the tutorial goes on after the installation";
}

}  // namespace
