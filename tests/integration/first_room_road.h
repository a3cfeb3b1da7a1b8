#pragma once

// A new player's first steps in the first room, by a thumb on the joystick only: the zapper fitted
// at the tutorial device, the guards zapped until the bucket is full, and the walk through the gate
// to the furnace.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/util/TemporaryFolder.h"
#include "entities/Enemy/EnemyView.h"
#include "integration/banking_game.h"
#include "integration/thumb_steering.h"
#include "player/PlayerController.h"

namespace banking_test {

class FirstRoomRoad {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr float kRoomHeight = 260.0f;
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

    // The nearest standing robot that `wanted` accepts within half a room of the ground, as a
    // player looking at the screen picks one; none when none stands there.
    template <typename Wanted>
    static const EnemyView* NearestRobotView(Point ground, Wanted wanted) {
        const PlayerController* player = PlayerController::Instance();
        if (!player)
            return nullptr;
        const engine::Vector3 at = player->transform().Position();
        std::vector<EnemyView*> enemies;
        engine::World::Get().FindObjectsOfType(enemies);
        const EnemyView* best = nullptr;
        float bestDistance = 1e9f;
        for (const EnemyView* enemy : enemies) {
            const engine::Vector3 p = enemy->transform().Position();
            if (enemy->IsDead() || !wanted(*enemy) || std::abs(p.y - ground.y) > kRoomHeight / 2)
                continue;
            const float distance = std::hypot(p.x - at.x, p.y - at.y);
            if (distance < bestDistance) {
                bestDistance = distance;
                best = enemy;
            }
        }
        return best;
    }

    // Where the nearest wanted robot stands; the ground itself when none stands there.
    template <typename Wanted>
    static Point NearestRobot(Point ground, Wanted wanted) {
        const EnemyView* enemy = NearestRobotView(ground, wanted);
        if (!enemy)
            return ground;
        const engine::Vector3 p = enemy->transform().Position();
        return {p.x, p.y};
    }

    // Goes after the second room's robots beyond the doorway until the bucket is full. A zapped
    // robot backs away to recover, so a character standing still only fills it while something
    // (a disco party's dancing) keeps the robots close; and one that followed a robot back down
    // to the first room's locked gate would be shut out of the furnace.
    void ChaseRobotsBeyondTheGateUntilTheBucketIsFull() {
        const auto beyondTheGate = [](const EnemyView& enemy) {
            return enemy.EnemyRoomType() == RoomTypes::RoomType::Room1 &&
                   enemy.transform().Position().y >= kBeyondGate.y - 5.0f;
        };
        for (int round = 0; round < 200 && game_.StatusField("cargo") != "3/3"; ++round) {
            thumb_.WalkTo(NearestRobot(kBeyondGate, beyondTheGate), 6.0f, 3);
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
