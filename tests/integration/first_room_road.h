#pragma once

// A new player's first steps in the first room, by a thumb on the joystick only: the zapper fitted
// at the tutorial device, the guards zapped until the bucket is full, and the walk through the gate
// to the furnace.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/NullAudio.h"
#include "engine/input/Input.h"
#include "engine/util/TemporaryFolder.h"
#include "integration/banking_game.h"
#include "integration/thumb_steering.h"

namespace banking_test {

class FirstRoomRoad {
public:
    static constexpr int kFramesPerSecond = 60;
    // Where the first room's two guard packs wander, below the spawn point.
    static constexpr Point kGuardGround{-40.0f, -85.0f};
    // The gate in the first room's top wall, the doorway beyond it and the front of the furnace.
    static constexpr Point kBeforeGate{0.0f, 110.0f};
    static constexpr Point kBeyondGate{0.0f, 165.0f};
    static constexpr Point kFurnaceFront{48.0f, 172.0f};

    FirstRoomRoad(BankingGame& game, ThumbSteering& thumb) : game_(game), thumb_(thumb) {}

    // Steps until the field shows the value; false when it never did within the limit.
    bool StepUntil(const std::string& key, const std::string& value, int limitFrames) {
        for (int frame = 0; frame < limitFrames && game_.StatusField(key) != value; ++frame)
            game_.Step(1);
        return game_.StatusField(key) == value;
    }

    // The device stands to the left of the spawn point: the thumb pushes left until the device
    // takes hold, lifts, and the character waits out the fitting and the lock after it.
    void FitZapperAtTheDevice() {
        const float x = ThumbSteering::kJoystickX;
        const float y = ThumbSteering::kJoystickY;
        engine::Input::PushPointerDown(0, {x, y});
        game_.Step(1);
        engine::Input::PushPointerMove(0, {x - ThumbSteering::kThumbReach, y});
        ASSERT_TRUE(StepUntil("zapper", "installing", 5 * kFramesPerSecond)) << game_.StatusLine();
        engine::Input::PushPointerUp(0, {x - ThumbSteering::kThumbReach, y});
        ASSERT_TRUE(StepUntil("zapper", "fitted", 8 * kFramesPerSecond)) << game_.StatusLine();
        game_.Step(2 * kFramesPerSecond);
    }

    // Stands among the guards, stepping back whenever one shoves the character away, until the
    // bucket is full: the zapper picks its targets and the drops fly in by themselves.
    void HuntGuardsUntilTheBucketIsFull(Point ground = kGuardGround) {
        for (int round = 0; round < 120 && game_.StatusField("cargo") != "3/3"; ++round) {
            thumb_.WalkTo(ground, 3.0f, 3);
            game_.Step(kFramesPerSecond / 2);
        }
        ASSERT_EQ(game_.StatusField("cargo"), "3/3") << game_.StatusLine();
    }

    // Through the gate the met guard objective opened, to the furnace; the pieces carried there.
    int WalkToTheFurnace() {
        thumb_.WalkTo(kBeforeGate);
        thumb_.WalkTo(kBeyondGate, 4.0f);
        EXPECT_EQ(game_.StatusField("room"), "Room1")
            << "the gate opened once the guards fell: " << game_.StatusLine();
        const int carried = thumb_.CarriedPieces();
        thumb_.WalkTo(kFurnaceFront);
        return carried;
    }

private:
    BankingGame& game_;
    ThumbSteering& thumb_;
};

// A new player's game in a fresh data folder of its own, heard through the null audio, with the
// how-to-play panel played through: the joystick is the thumb's from the first step.
class FreshGameTest : public ::testing::Test {
protected:
    explicit FreshGameTest(const char* folderName) : dataFolder_(folderName) {}

    void SetUp() override {
        engine::Audio::UseNull();
        engine::AudioMixer::Main().Reset();
        game_.Start();
        thumb_.PlayThroughHowToPlay();
    }
    void TearDown() override {
        game_.Stop();
        engine::Audio::UseNull();
    }

    void Step(int frames) { game_.Step(frames); }
    std::string Field(const std::string& key) const { return game_.StatusField(key); }
    std::string Status() const { return game_.StatusLine(); }

    engine::TemporaryFolder dataFolder_;
    BankingGame game_{dataFolder_.Path()};
    ThumbSteering thumb_{game_};
    FirstRoomRoad road_{game_, thumb_};
};

}  // namespace banking_test
