// The second room's broken machine from outside: once repairing is unlocked, a character that
// walks up to it holds the repair beam on it until it runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/util/TemporaryFolder.h"
#include "foundation/save/SaveGameController.h"
#include "integration/banking_game.h"
#include "integration/thumb_steering.h"
#include "world/RepairObjectView.h"
#include "world/WorldController.h"

namespace {

using banking_test::Point;

constexpr int kFramesPerSecond = 60;
// The mission whose completion unlocks the repair beam.
constexpr auto kRepairUnlockMission = static_cast<WorldData::MissionIDType>(16);

class Room1MachineRepair : public ::testing::Test {
protected:
    void SetUp() override {
        game_.Start();
        banking_test::BankingGame::CompleteFirstRoomTutorial();
    }

    // The only repairable machine of the default world.
    static const RepairObjectView* Machine() {
        const WorldController* world = WorldController::Instance();
        if (!world || world->RepairObjectList().empty())
            return nullptr;
        return world->RepairObjectList().front();
    }

    // Walks from the first room through the gate to stand just below the machine.
    void WalkUpToTheMachine() {
        thumb_.WalkTo({0.0f, 110.0f});
        thumb_.WalkTo({0.0f, 165.0f}, 4.0f);
        thumb_.WalkTo({-26.0f, 188.0f});
    }

    bool StepUntilActivated(int limitFrames) {
        for (int frame = 0; frame < limitFrames; ++frame) {
            if (Machine() && Machine()->IsActivated())
                return true;
            game_.Step(1);
        }
        return Machine() && Machine()->IsActivated();
    }

    engine::TemporaryFolder dataFolder_{"hoplin-room1-machine"};
    banking_test::BankingGame game_{dataFolder_.Path()};
    banking_test::ThumbSteering thumb_{game_};
};

TEST_F(Room1MachineRepair, TheRepairBeamFindsTheMachineAndRunsItOnceRepairingIsUnlocked) {
    auto& completed = SaveGameController::SavedWorld()->CompletedMissionList;
    completed.push_back(kRepairUnlockMission);
    SaveGameController::Instance()->SaveGame(true);
    game_.Restart();
    ASSERT_NE(Machine(), nullptr);
    ASSERT_FALSE(Machine()->IsActivated()) << "a new world's machine is broken";

    WalkUpToTheMachine();
    EXPECT_TRUE(StepUntilActivated(20 * kFramesPerSecond))
        << "progress " << Machine()->RepairProgress() << ": " << game_.StatusLine();
}

TEST_F(Room1MachineRepair, WithoutTheUnlockingMissionTheMachineStaysBroken) {
    game_.Restart();
    WalkUpToTheMachine();
    game_.Step(5 * kFramesPerSecond);
    ASSERT_NE(Machine(), nullptr);
    EXPECT_EQ(Machine()->RepairProgress(), 0.0f) << game_.StatusLine();
}

}  // namespace
