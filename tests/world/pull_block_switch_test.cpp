// Pull blocks dragged by strength over mass, their labels and saved resting place, and floor
// switches combining what stands on them.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/WorldFixture.h"
#include "world/WorldController.h"
#include "world/devices/PullObjectView.h"
#include "world/devices/SwitchView.h"
#include "world/objects/SavableGameObjectView.h"
#include "world_objects_scene.h"

namespace {

using world_objects_test::SavedWorld;
using Condition = SwitchView::SwitchActivateConditions;

// Builds a bare world with the object controllers and a puller, then lets each test make its own
// blocks, switches and colliders. Blocks are dragged by calling Pull and stepping frames, while
// switches are driven by calling their trigger handlers directly, so no test depends on a physics
// overlap. Block and Switch fill in the fields first and activate the object last, because a
// component that wakes earlier would start from its defaults. The blocks' records live in the
// shared saved world, which a test can fill before making a block or read after stopping one.
class PullBlockAndSwitch : public engine::test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        world_objects_test::MakeWorldObjectControllers();
        puller = engine::GameObject::Create("Puller");
        // The puller stands at x = 30 and blocks start near the origin, so a working pull shows as
        // a growing x.
        puller->transform().SetPosition({30.0f, 0.0f, 0.0f});
        StepFrames(1);
    }
    void TearDown() override {
        world_test::ForgetAssets();
        WorldFixture::TearDown();
    }

    // A block of mass 5 on a weightless body, its pull at full speed from the first step.
    PullObjectView* Block(const std::string& id, engine::Vector2 at) {
        engine::GameObject* object = nullptr;
        PullObjectView* block = world_objects_test::MakeSavable<PullObjectView>(id, &object);
        object->SetTag("Block");
        object->transform().SetPosition({at.x, at.y, 0.0f});
        auto* body = object->AddComponent<engine::Rigidbody2D>();
        // Without gravity the pull alone moves the block, so the position checks measure nothing
        // else.
        body->SetGravityScale(0.0f);
        object->AddComponent<engine::BoxCollider2D>();
        block->_mass = 5.0f;
        block->_pullCurveType = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
        object->SetActive(true);
        StepFrames(1);
        return block;
    }

    static int LabelsShown() {
        // Counts active labels in the whole world, not per block; a label that has gone back no
        // longer counts.
        return WorldController::Instance()->GetActiveObjectCount(WorldTypes::ObjectType::PopUpTextLabel);
    }

    // A tagged collider standing for what steps on a switch.
    engine::Collider2D& Thing(const char* tag) {
        engine::GameObject* object = engine::GameObject::Create(tag);
        object->SetTag(tag);
        return *object->AddComponent<engine::BoxCollider2D>();
    }

    // Makes a switch that also locks the blocks it receives. The listeners are attached before
    // activation, so an event fired while the switch wakes would show up in the outcomes too.
    SwitchView* Switch(Condition conditions, int blocks) {
        engine::GameObject* object = engine::GameObject::Create("Switch");
        object->SetActive(false);
        auto* floorSwitch = object->AddComponent<SwitchView>();
        floorSwitch->_activateConditionsType = conditions;
        floorSwitch->_requiredNumberOfBlock = blocks;
        floorSwitch->_lockBlockOnSwitch = true;
        floorSwitch->_onConditionsCompleteEvent.AddListener([this] { outcomes.push_back(true); });
        floorSwitch->_onConditionsExpireEvent.AddListener([this] { outcomes.push_back(false); });
        object->SetActive(true);
        return floorSwitch;
    }

    engine::GameObject* puller = nullptr;
    // One entry per switch event in the order fired, true for complete and false for expired.
    // Switches made in the same test write to the same list.
    std::vector<bool> outcomes;
};

TEST(PullSpeed, TheLimitRunsFromHalfAUnitAtTheMassToTwoHundredFiftyTenAbove) {
    struct Case {
        float strength;
        float limit;
    };
    for (const Case c :
         {Case{4.0f, 0.0f}, Case{5.0f, 0.5f}, Case{10.0f, 125.25f}, Case{15.0f, 250.0f}, Case{40.0f, 250.0f}})
        EXPECT_FLOAT_EQ(PullObjectView::MaxSpeedFor(c.strength, 5.0f), c.limit) << c.strength;
}

// Strength 4 against mass 5 gives a speed limit of 0, so the block must stay put. Ten pulls six
// frames apart would raise ten labels if each refused pull showed its own.
TEST_F(PullBlockAndSwitch, TooWeakAPullMovesNothingAndShowsTooHeavyAtMostOncePerInterval) {
    PullObjectView* block = Block("block", {0.0f, 0.0f});
    for (int zap = 0; zap < 10; ++zap) {
        block->Pull(puller->transform(), 4.0f);
        StepFrames(6);
    }
    EXPECT_FLOAT_EQ(block->MaxSpeed(), 0.0f);
    EXPECT_NEAR(block->transform().Position().x, 0.0f, 1e-4f);
    EXPECT_EQ(LabelsShown(), 1) << "one label in the first second";

    // The wait outlasts both the first label and the interval between labels. A count of 1 after
    // the next pull therefore means a new label, since the old one is no longer active.
    StepSeconds(3.0f);
    block->Pull(puller->transform(), 4.0f);
    EXPECT_EQ(LabelsShown(), 1) << "the first has gone back, a second one is up";
}

// Strength 15 is ten above the mass of 5, which is where the speed limit reaches its top value of
// 250.
TEST_F(PullBlockAndSwitch, AStrongEnoughPullDragsTheBlockTowardThePullerAndItsStopIsSaved) {
    PullObjectView* block = Block("block", {0.0f, 0.0f});
    for (int zap = 0; zap < 10; ++zap) {
        block->Pull(puller->transform(), 15.0f);
        StepFrames(6);
    }
    EXPECT_FLOAT_EQ(block->MaxSpeed(), 250.0f);
    // Read before StopPull, so the saved position can be compared with where the block really was
    // when the pull ended.
    const float moved = block->transform().Position().x;
    EXPECT_GT(moved, 1.0f);
    EXPECT_LT(moved, 30.0f);
    EXPECT_EQ(LabelsShown(), 0);

    // Pulling alone writes nothing; the record is created by StopPull. The empty list also ensures
    // that the front entry read below is this block's.
    EXPECT_TRUE(SavedWorld().SaveableGameObjectDataList.empty()) << "no record before the first stop";
    block->StopPull();
    // A limit of -1 means no pull is running, which differs from the 0 of a pull that is too weak.
    EXPECT_FLOAT_EQ(block->MaxSpeed(), -1.0f);
    const SavableGameObjectData& record = SavedWorld().SaveableGameObjectDataList.front();
    EXPECT_EQ(record.ObjectID, "block");
    EXPECT_NEAR(record.SavedPosition.x, moved, 1e-3f);
}

TEST_F(PullBlockAndSwitch, ABlockStartsWhereItsRecordSaysOrWhereTheSceneHasIt) {
    SavableGameObjectData saved;
    saved.ObjectID = "shared";
    saved.SavedPosition = {12.0f, -4.0f};
    // The record has to be in the list before Block runs, because Block activates the object and
    // steps a frame, and the block takes its saved position then.
    SavedWorld().SaveableGameObjectDataList.push_back(saved);

    PullObjectView* fresh = Block("fresh", {3.0f, 2.0f});
    // Placed at the origin but expected at (12, -4): a record wins over the scene position, while
    // a block without one stays where it was put.
    PullObjectView* restored = Block("shared", {0.0f, 0.0f});
    EXPECT_TRUE(fresh->Initialized());
    EXPECT_NEAR(fresh->transform().Position().x, 3.0f, 1e-4f);
    EXPECT_NEAR(restored->transform().Position().x, 12.0f, 1e-4f);
    EXPECT_NEAR(restored->transform().Position().y, -4.0f, 1e-4f);

    // Out of the way, so the two bodies do not push each other apart.
    restored->gameObject().SetActive(false);
    PullObjectView* twin = Block("shared", {-8.0f, 0.0f});
    EXPECT_NEAR(twin->transform().Position().x, 12.0f, 1e-4f) << "the same id shares one record";
    // Three blocks have woken by now, one of them without a record, and the list still holds only
    // the entry pushed above.
    EXPECT_EQ(SavedWorld().SaveableGameObjectDataList.size(), 1u) << "restoring creates no record";
}

TEST_F(PullBlockAndSwitch, BlocksAndThePlayerShareTheRateAndTheCompleteEventFollowsEveryCheck) {
    // The conditions are bit flags, combined through int. Each requested condition weighs the same
    // in the rate, however many blocks it needs.
    SwitchView* floorSwitch =
        Switch(Condition(int(Condition::FulfillNumberOfBlocks) | int(Condition::PlayerOnSwitch)), 2);
    PullObjectView* first = Block("first", {0.0f, 0.0f});
    PullObjectView* second = Block("second", {5.0f, 0.0f});
    engine::Collider2D& player = Thing("Player");

    // One of two blocks fills half of the block condition, and the player then fills the other
    // condition completely: (0.5 + 1) / 2 = 0.75.
    floorSwitch->OnTriggerEnter2D(*first->GetComponent<engine::BoxCollider2D>());
    floorSwitch->OnTriggerEnter2D(player);
    EXPECT_FLOAT_EQ(floorSwitch->FulfilRate(), 0.75f);
    EXPECT_TRUE(first->IsLock()) << "arrived while the switch was not complete";

    floorSwitch->OnTriggerEnter2D(*second->GetComponent<engine::BoxCollider2D>());
    EXPECT_FLOAT_EQ(floorSwitch->FulfilRate(), 1.0f);
    // One event per arrival: expired for the first block, expired for the player, complete for the
    // second block. The exact match also shows that nothing fired when the switch woke or during
    // the frames stepped by Block.
    EXPECT_EQ(outcomes, (std::vector<bool>{false, false, true}));

    // The same block entering twice counts once.
    floorSwitch->OnTriggerEnter2D(*second->GetComponent<engine::BoxCollider2D>());
    EXPECT_EQ(floorSwitch->BlockCount(), 2);

    // A block arriving on a complete switch is left free.
    PullObjectView* late = Block("late", {9.0f, 0.0f});
    floorSwitch->OnTriggerEnter2D(*late->GetComponent<engine::BoxCollider2D>());
    EXPECT_FALSE(late->IsLock());
}

// With a single condition the rate jumps between 0 and 1. Both handlers take effect within the
// call, so no frame is stepped between them.
TEST_F(PullBlockAndSwitch, ASwitchForgetsThePlayerAndTheBotWhenTheyStepOff) {
    SwitchView* playerSwitch = Switch(Condition::PlayerOnSwitch, 0);
    engine::Collider2D& player = Thing("Player");
    playerSwitch->OnTriggerEnter2D(player);
    EXPECT_FLOAT_EQ(playerSwitch->FulfilRate(), 1.0f);
    playerSwitch->OnTriggerExit2D(player);
    EXPECT_FLOAT_EQ(playerSwitch->FulfilRate(), 0.0f);
    EXPECT_FALSE(playerSwitch->PlayerOnSwitch());

    // The first switch has already written its events to the shared list, which must be emptied
    // before the second is judged.
    outcomes.clear();
    SwitchView* botSwitch = Switch(Condition::TerminatorOnSwitch, 0);
    // The tag is what identifies the arrival: a collider tagged PlayerBot satisfies
    // TerminatorOnSwitch.
    engine::Collider2D& bot = Thing("PlayerBot");
    botSwitch->OnTriggerEnter2D(bot);
    botSwitch->OnTriggerExit2D(bot);
    EXPECT_EQ(outcomes, (std::vector<bool>{true, false}));
}

}  // namespace
