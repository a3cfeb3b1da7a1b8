// The second room's broken machine from outside: once repairing is unlocked, a character that
// walks up to it holds the repair beam on it until it runs; its first run plays the unlock rig
// round it, which names the upgrade it opened on the HUD and hands the character back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "economy/Upgrades/UnlockUpgradeUIView.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "engine/util/TemporaryFolder.h"
#include "foundation/assets/AssetController.h"
#include "foundation/save/SaveGameController.h"
#include "integration/banking_game.h"
#include "integration/thumb_steering.h"
#include "player/PlayerController.h"
#include "world/WorldController.h"
#include "world/devices/RepairAnimationController.h"
#include "world/devices/RepairObjectView.h"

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

    static const RepairAnimationController* UnlockRig() {
        return engine::World::Get().FindObjectOfType<RepairAnimationController>();
    }

    // What the HUD's unlock pop-up says.
    static std::string UnlockPopUpText() {
        const auto* popUp = engine::World::Get().FindObjectOfType<UnlockUpgradeUIView>();
        const engine::ui::Text* text =
            popUp ? popUp->gameObject().GetComponentInChildren<engine::ui::Text>() : nullptr;
        return text ? text->GetText() : std::string{};
    }

    static std::string RepairPowerTitle() {
        const AssetController* assets = AssetController::Instance();
        const UpgradeItemData* item = assets ? assets->UpgradeItemAsset.GetUpgradeItemData(
                                                   HoplinGameDataKeys::PlayerUpgradeType::RepairPower)
                                             : nullptr;
        return item ? assets->HoplinGameDataAsset.GetText(item->TitleStringID) : std::string{};
    }

    bool StepUntilRigDone(int limitFrames) {
        for (int frame = 0; frame < limitFrames; ++frame) {
            if (UnlockRig() && !UnlockRig()->IsTriggering())
                return true;
            game_.Step(1);
        }
        return false;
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

TEST_F(Room1MachineRepair, ItsFirstRunNamesTheUnlockedUpgradeAndHandsTheCharacterBackAlsoAfterAReload) {
    SaveGameController::SavedWorld()->CompletedMissionList.push_back(kRepairUnlockMission);
    SaveGameController::Instance()->SaveGame(true);
    game_.Restart();
    ASSERT_NE(UnlockRig(), nullptr);
    ASSERT_TRUE(UnlockRig()->IsAvailable()) << "a player without repair power upgrades finds the rig ready";
    ASSERT_FALSE(RepairPowerTitle().empty());

    // The repair completes while the thumb still holds the character at the machine, so the
    // show may already run (or have run) when the walk returns: its outcome is what counts.
    WalkUpToTheMachine();
    ASSERT_TRUE(StepUntilRigDone(20 * kFramesPerSecond))
        << "the character reached the onward point: " << game_.StatusLine();
    ASSERT_TRUE(Machine() && Machine()->IsActivated()) << game_.StatusLine();
    EXPECT_EQ(UnlockPopUpText(), RepairPowerTitle()) << "the HUD names the opened upgrade";
    EXPECT_FALSE(UnlockRig()->IsAvailable()) << "the rig plays once";
    EXPECT_FALSE(PlayerController::Instance()->MovementIsLocked());
    EXPECT_TRUE(thumb_.WalkTo({0.0f, 165.0f}, 4.0f)) << "the thumb steers again: " << game_.StatusLine();

    // A reload restores the running machine, which raises its activation again: the rig ignores
    // it, so the character is not taken over at every start.
    SaveGameController::Instance()->SaveGame(true);
    game_.Restart();
    ASSERT_TRUE(Machine() && Machine()->IsActivated());
    game_.Step(kFramesPerSecond);
    EXPECT_FALSE(UnlockRig()->IsTriggering());
    EXPECT_FALSE(PlayerController::Instance()->MovementIsLocked());
    EXPECT_TRUE(thumb_.WalkTo({0.0f, 165.0f}, 4.0f)) << game_.StatusLine();
}

TEST_F(Room1MachineRepair, WithoutTheUnlockingMissionTheMachineStaysBroken) {
    game_.Restart();
    WalkUpToTheMachine();
    game_.Step(5 * kFramesPerSecond);
    ASSERT_NE(Machine(), nullptr);
    EXPECT_EQ(Machine()->RepairProgress(), 0.0f) << game_.StatusLine();
}

}  // namespace
