// The ability-unlock machine: available only to a player without its upgrade, it fills its bar
// in 1.5 s, walks the character to it and then goes dark for good.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/save/SaveGameController.h"
#include "player/PlayerController.h"
#include "support/WorldFixture.h"
#include "world/devices/RepairAnimationController.h"

namespace {

using Upgrade = HoplinGameDataKeys::PlayerUpgradeType;

// Puts a save controller and a player into the world, then lets each test build the machine when
// it is ready. That order matters: a test that grants the upgrade has to write it to the save
// before calling Machine, which activates the machine and steps a frame. PlayAnimation then starts
// the sequence, and the tests step time to follow the bar and the player's movement.
class RepairAnimation : public engine::test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        save = engine::GameObject::Create("Save")->AddComponent<SaveGameController>();
        engine::GameObject* character = engine::GameObject::Create("Player");
        character->SetActive(false);
        player = character->AddComponent<PlayerController>();
        character->SetActive(true);
        StepFrames(1);
    }

    // Wires the bar, both destinations and the upgrade while the object is inactive, so that they
    // are in place when the machine wakes.
    RepairAnimationController& Machine() {
        engine::GameObject* object = engine::GameObject::Create("Unlock Machine");
        object->SetActive(false);
        auto* machine = object->AddComponent<RepairAnimationController>();
        machine->_progressBarSpriteRenderer =
            engine::GameObject::Create("Bar", &object->transform())->AddComponent<engine::SpriteRenderer>();
        machine->_destinationTransform = &engine::GameObject::Create("Stand")->transform();
        engine::GameObject* onward = engine::GameObject::Create("Onward");
        onward->transform().SetPosition({30.0f, 0.0f, 0.0f});
        machine->_destinationTransform2 = &onward->transform();
        machine->_unlockUpgradeType = Upgrade::SideZapper;
        object->SetActive(true);
        StepFrames(1);
        return *machine;
    }

    SaveGameController* save = nullptr;
    PlayerController* player = nullptr;
};

TEST_F(RepairAnimation, FillsItsBarWalksTheCharacterToItAndPlaysOnlyOnce) {
    RepairAnimationController& machine = Machine();
    ASSERT_TRUE(machine.IsAvailable());
    // Takes effect within the call: the machine is busy, no longer available and holding the
    // player before a single frame passes.
    machine.PlayAnimation();
    EXPECT_TRUE(machine.IsTriggering());
    EXPECT_FALSE(machine.IsAvailable());
    EXPECT_TRUE(player->MovementIsLocked());

    // Half of the 1.5 s fill gives half the width, with some tolerance because time advances in
    // whole frames. The next step brings the total to 1.55 s, where the width must equal the full
    // width exactly and not overshoot.
    StepSeconds(0.75f);
    EXPECT_NEAR(machine.ProgressWidth(), machine._fullProgressWidth / 2.0f, 0.1f);
    StepSeconds(0.8f);
    EXPECT_FLOAT_EQ(machine.ProgressWidth(), machine._fullProgressWidth);
    EXPECT_TRUE(player->MovementIsOverride()) << "the character walks up to the machine";

    machine.PlayAnimation();
    EXPECT_TRUE(machine.IsTriggering()) << "a second repair replays nothing";
}

TEST_F(RepairAnimation, APlayerWhoOwnsTheUpgradeFindsItDark) {
    // Written before the machine exists, so it wakes to a save that already holds the upgrade it
    // would unlock.
    save->SaveGameData().SetPlayerUpgrade(Upgrade::SideZapper, HoplinGameDataKeys::LevelType::Level1);
    RepairAnimationController& machine = Machine();
    EXPECT_FALSE(machine.IsAvailable());
    machine.PlayAnimation();
    EXPECT_FALSE(machine.IsTriggering());
    EXPECT_FLOAT_EQ(machine.ProgressWidth(), 0.0f);
}

}  // namespace
