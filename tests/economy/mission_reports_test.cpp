// The world's devices reporting to the mission chain: a block coming to rest on a floor switch, a
// disco party starting, and a power portal's check asking the missions to look again.
#include <gtest/gtest.h>

#include "economy/Missions/MissionAsset.h"
#include "economy/Missions/MissionController.h"
#include "economy/data/MissionSaveData.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/assets/AssetController.h"
#include "foundation/save/SaveGameController.h"
#include "mission_rows.h"
#include "support/WorldFixture.h"
#include "world/devices/PowerPortalController.h"
#include "world/devices/PowerPortalView.h"
#include "world/devices/PullObjectView.h"
#include "world/devices/SwitchView.h"
#include "world/rooms/RoomController.h"

namespace {

using ID = MissionTypes::MissionIDType;
using Kind = MissionCompleteCondition::ConditionType;
using Condition = SwitchView::SwitchActivateConditions;

using mission_test::Row;

// Adds builders for pull missions, blocks and switches to the shared fixture. A landing passes
// from the switch's trigger handler to the mission controller, and the tests read the result from
// the save record.
class MissionReports : public mission_test::MissionFixture {
protected:
    // A pull mission for blocks with the tag, onto a switch at the point.
    void AddPullMission(ID id, const char* tag, engine::Vector2 at) {
        // The count stays at the helper's 1, so a single fitting block completes the mission.
        MissionData pull = Row(Kind::MoveObject);
        pull.CompleteCondition.ConditionObjectTag = tag;
        pull.CompleteCondition.ConditionPosition = at;
        table->SetMissionData(id, pull);
    }

    PullObjectView* Block(const char* tag, engine::Vector2 at) {
        engine::GameObject* object = engine::GameObject::Create("Block");
        // Inactive until the components and fields are in place, so whatever runs on activation
        // already finds the block's tag; the switch below is built the same way.
        object->SetActive(false);
        // The engine tag is the same for all blocks. What the mission compares is _pullObjectTag,
        // set below, so a "Crate" block differs there and not here.
        object->SetTag("Block");
        object->transform().SetPosition({at.x, at.y, 0.0f});
        // Without gravity the block stays where it was put while frames pass.
        object->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0.0f);
        object->AddComponent<engine::BoxCollider2D>();
        auto* block = object->AddComponent<PullObjectView>();
        block->_pullObjectTag = tag;
        object->SetActive(true);
        return block;
    }

    SwitchView* Switch(engine::Vector2 at) {
        engine::GameObject* object = engine::GameObject::Create("Switch");
        object->SetActive(false);
        object->transform().SetPosition({at.x, at.y, 0.0f});
        auto* floorSwitch = object->AddComponent<SwitchView>();
        floorSwitch->_activateConditionsType = Condition::FulfillNumberOfBlocks;
        // One block completes the switch, which then takes no more.
        floorSwitch->_requiredNumberOfBlock = 1;
        object->SetActive(true);
        return floorSwitch;
    }

    static void Land(SwitchView& floorSwitch, PullObjectView& block) {
        // Calls the trigger handler directly instead of waiting for physics to report the overlap.
        // The block must have its BoxCollider2D, since the pointer is dereferenced unchecked.
        floorSwitch.OnTriggerEnter2D(*block.GetComponent<engine::BoxCollider2D>());
    }
};

// Changes one thing at a time: first the place is wrong, then the tag, then both fit, and last the
// same block lands again.
TEST_F(MissionReports, ABlockOnTheSwitchCountsForThePullMissionAimedThereOnly) {
    AddPullMission(ID::ID50, "Block", {40.0f, 10.0f});
    MakeCurrent({ID::ID50});
    StepFrames(1);

    SwitchView* elsewhere = Switch({0.0f, 0.0f});
    // The tag fits, so the distance from (0, 0) to the mission's point (40, 10) is all that keeps
    // this landing from counting.
    Land(*elsewhere, *Block("Block", {0.5f, 0.0f}));
    EXPECT_EQ(Record(ID::ID50)->CurrentCounter, 0) << "a switch away from the mission's point";

    // A switch takes blocks only until it is complete, so each landing gets a switch of its own.
    Land(*Switch({40.0f, 10.0f}), *Block("Crate", {40.0f, 10.5f}));
    EXPECT_EQ(Record(ID::ID50)->CurrentCounter, 0) << "a block with another tag";

    // Half a unit off the switch's centre still counts. The block is kept in a variable because
    // the same object lands a second time below.
    PullObjectView* block = Block("Block", {40.5f, 10.0f});
    Land(*Switch({40.0f, 10.0f}), *block);
    EXPECT_TRUE(Record(ID::ID50)->IsCompleted) << "the block came to rest on the mission's switch";
    // A fresh switch would accept the block, so the counter can stay at 1 only if the block itself
    // is remembered as counted.
    Land(*Switch({40.0f, 10.0f}), *block);
    EXPECT_EQ(Record(ID::ID50)->CurrentCounter, 1) << "one block counts once";
}

TEST_F(MissionReports, AStartedDiscoPartyCompletesTheDiscoMission) {
    table->SetMissionData(ID::ID51, Row(Kind::ActivateDisco));
    MakeCurrent({ID::ID51});
    auto* rooms = engine::GameObject::Create("Rooms")->AddComponent<RoomController>();
    StepFrames(1);
    ASSERT_FALSE(Record(ID::ID51)->IsCompleted);

    // The two waits lie on both sides of the delay: 0.05 seconds is before the tenth of a second,
    // 0.05 + 0.1 = 0.15 is after it.
    rooms->StartNewDiscoEvent();
    StepSeconds(0.05f);
    EXPECT_FALSE(Record(ID::ID51)->IsCompleted) << "the party starts after a tenth of a second";
    StepSeconds(0.1f);
    EXPECT_TRUE(Record(ID::ID51)->IsCompleted);
}

// An upgrade written straight into the save does not complete the mission by itself. The portal
// controller's check makes the missions compare their conditions with the save again.
TEST_F(MissionReports, APowerPortalsCheckHasTheMissionsLookAgain) {
    MissionData upgrade = Row(Kind::PlayerUpgrade);
    upgrade.CompleteCondition.PlayerUpgradeType = HoplinGameDataKeys::PlayerUpgradeType::RepairPower;
    upgrade.CompleteCondition.ConditionLevel = HoplinGameDataKeys::LevelType::Level1;
    table->SetMissionData(ID::ID52, upgrade);
    MakeCurrent({ID::ID52});
    auto* portals = engine::GameObject::Create("Portals")->AddComponent<PowerPortalController>();
    StepFrames(1);
    // Met in the save without a report of its own.
    save->SaveGameData().SetPlayerUpgrade(HoplinGameDataKeys::PlayerUpgradeType::RepairPower,
                                          HoplinGameDataKeys::LevelType::Level1);
    // Shows that the condition is met but unnoticed, so that the completion below can be credited
    // to the portal's check.
    ASSERT_FALSE(Record(ID::ID52)->IsCompleted);

    portals->CheckMission();
    EXPECT_TRUE(Record(ID::ID52)->IsCompleted);
}

}  // namespace
