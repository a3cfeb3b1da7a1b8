/*
 * Tests how the player moves and where it starts. The first group writes joystick axes straight
 * into the shared configuration and calls MovementStep itself, so a result depends on one step and
 * no frame comes between. The second group derives from it but runs real frames with a pushed
 * touch, to check when the physics step runs and what a lock does. The last group uses its own
 * fixture with save data and a room controller, and covers the choice of the starting position and
 * its regular saving.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "foundation/save/SaveGameController.h"
#include "player_test_scene.h"
#include "support/WorldFixture.h"

namespace {

using Room = RoomTypes::RoomType;
using Action = PlayerTypes::PlayerActionType;
using Facing = PlayerTypes::PlayerFacing;

constexpr float kSpeed = 17.0f;  // base move speed 1 without tables

// Counts the reports and drops the position, so tests can tell how many steps counted as walking.
struct MissionSpy : PlayerConcerns::Missions {
    void CheckAndAddObjective(engine::Vector2 /*position*/) override { ++reports; }
    int reports = 0;
};

class PlayerMovementTest : public engine::test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        PlayerConcerns::ResetAll();
        PlayerConcerns::InstallPanels(&panels_);
        PlayerConcerns::InstallMissions(&missions_);
        // The flags are cleared so that the axes are tested without extra joystick modes.
        // Joystick, controller and player are built in this order, as the later ones work with the
        // earlier.
        JoystickConfiguration config;
        config.ConfigurationFlags = JoystickTypes::JoystickConfigurationFlags::None;
        joystick_ = player_test::MakeJoystick(config, {270.0f, 200.0f});
        player_test::MakeInputController(joystick_);
        player_ = player_test::MakePlayer();
    }
    void TearDown() override {
        PlayerConcerns::ResetAll();
        WorldFixture::TearDown();
    }

    // Joystick axes as the movement step reads them; no frame runs in between.
    void Hold(float x, float y) {
        JoystickConfiguration& config = *joystick_->Configuration();
        config.PlayerIsTouchingJoystick = x != 0.0f || y != 0.0f;
        config.XAxis = x;
        config.YAxis = y;
    }

    player_test::TestPanels panels_;
    MissionSpy missions_;
    QuorvinJoystick* joystick_ = nullptr;
    PlayerController* player_ = nullptr;
};

// Axes give a direction and not a speed: (0.3, 0.4) has length 0.5 and is scaled to (0.6, 0.8), so
// the velocity is 10.2 and 13.6 at full speed 17. The rows must stay in order, because the idle
// row expects the facing left by the row before it.
TEST_F(PlayerMovementTest, TheJoystickSetsTheVelocityFacingAndActionFlags) {
    struct Step {
        engine::Vector2 axes;
        engine::Vector2 velocity;
        Facing facing;
        Action action;
    };
    const Step steps[] = {
        {{0.0f, 1.0f}, {0.0f, kSpeed}, Facing::Right, Action::Walking},  // no x: right
        {{-0.5f, 0.0f}, {-kSpeed, 0.0f}, Facing::Left, Action::Walking},
        {{0.0f, 0.0f}, {0.0f, 0.0f}, Facing::Left, Action::Idle},  // standing keeps the last facing
        {{0.3f, 0.4f}, {0.6f * kSpeed, 0.8f * kSpeed}, Facing::Right, Action::Walking},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "axes " << step.axes.x << "," << step.axes.y);
        Hold(step.axes.x, step.axes.y);
        player_->MovementStep();
        EXPECT_NEAR(player_->PlayerControlVector().x, step.velocity.x, 1e-4f);
        EXPECT_NEAR(player_->PlayerControlVector().y, step.velocity.y, 1e-4f);
        EXPECT_EQ(player_->PlayerFacingType(), step.facing);
        EXPECT_EQ(player_->PlayerCurrentAction(), step.action);
        // Facing is shown by mirroring the root transform, so its x scale must change sign
        // together with the facing type.
        EXPECT_FLOAT_EQ(player_->_playerRootTransform->LocalScale().x,
                        step.facing == Facing::Right ? 1.0f : -1.0f);
    }
    EXPECT_EQ(missions_.reports, 3) << "every walking step reports the position";
}

// The destination is 0.49 units away, just inside the limit. The step that notices the arrival
// already follows the joystick: without input the player stands, and with the stick up it moves at
// 17. An x velocity of zero shows that nothing of the walk is left.
TEST_F(PlayerMovementTest, AForcedWalkEndsWithinHalfAUnitAndThatStepTakesTheJoystick) {
    engine::GameObject* destination = engine::GameObject::Create("Destination");
    destination->transform().SetPosition({0.49f, 0.0f, 0.0f});
    struct Case {
        engine::Vector2 axes;
        float velocityY;
    };
    for (const Case& c : {Case{{0.0f, 0.0f}, 0.0f}, Case{{0.0f, 1.0f}, kSpeed}}) {
        player_->OverrideMovement(&destination->transform());
        ASSERT_TRUE(player_->MovementIsOverride());
        Hold(c.axes.x, c.axes.y);
        player_->MovementStep();
        EXPECT_FALSE(player_->MovementIsOverride());
        EXPECT_FLOAT_EQ(player_->PlayerControlVector().x, 0.0f);
        EXPECT_FLOAT_EQ(player_->PlayerControlVector().y, c.velocityY);
    }
}

// Returns the speed a test sets, which the movement takes as final units per second. The field can
// change between steps without installing the object again.
struct FastStats : PlayerConcerns::Stats {
    float MoveSpeed(const PlayerController& /*player*/) const override { return speed; }
    float speed = kSpeed;
};

TEST_F(PlayerMovementTest, AForcedWalkEndsWithinOnePhysicsStepOfAFastCharacter) {
    // At 52.5 units a second one 0.02 s step covers 1.05 units: a point 0.8 units off could never
    // be reached within half a unit, and the walk would swing over it for ever.
    FastStats stats;
    PlayerConcerns::InstallStats(&stats);
    engine::GameObject* destination = engine::GameObject::Create("Destination");
    destination->transform().SetPosition({0.0f, 0.8f, 0.0f});
    struct Case {
        float speed;
        bool walking;
    };
    // At 17 one step covers 0.34 units, so the half unit limit applies and 0.8 units are still too
    // far. At 52.5 the step of 1.05 units is longer than the rest of the way, and the walk ends.
    for (const Case& c : {Case{kSpeed, true}, Case{52.5f, false}}) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed);
        stats.speed = c.speed;
        // The first case leaves its walk running, and a running walk ignores a new one, so it is
        // cancelled first.
        player_->CancelOverrideMovement();
        player_->OverrideMovement(&destination->transform());
        Hold(0.0f, 0.0f);
        player_->MovementStep();
        EXPECT_EQ(player_->MovementIsOverride(), c.walking);
        EXPECT_FLOAT_EQ(player_->PlayerControlVector().y, c.walking ? c.speed : 0.0f);
    }
    // The stats object is local to this test, so the pointer to it is withdrawn before it goes out
    // of scope.
    PlayerConcerns::InstallStats(nullptr);
}

TEST_F(PlayerMovementTest, ARunningForcedWalkIgnoresAnotherButADoorwayTakesOver) {
    engine::GameObject* right = engine::GameObject::Create("Right");
    right->transform().SetPosition({10.0f, 0.0f, 0.0f});
    engine::GameObject* left = engine::GameObject::Create("Left");
    left->transform().SetPosition({-10.0f, 0.0f, 0.0f});
    // The second request points the opposite way, so a positive x velocity proves that the first
    // walk was kept.
    player_->OverrideMovement(&right->transform());
    player_->OverrideMovement(&left->transform());
    player_->MovementStep();
    EXPECT_FLOAT_EQ(player_->PlayerControlVector().x, kSpeed);

    player_->_enableAutoDoorway = false;
    player_->_enableHalfAutoDoorway = true;
    // The first point is the entrance below the player, the second the exit above. Stick down
    // therefore heads for y -10, and without input the walk turns to y 10.
    player_->SetDoorway({0.0f, -10.0f}, {0.0f, 10.0f});
    Hold(0.0f, -1.0f);
    player_->MovementStep();
    EXPECT_FLOAT_EQ(player_->PlayerControlVector().y, -kSpeed) << "the joystick picks the entrance";
    Hold(0.0f, 0.0f);
    player_->MovementStep();
    EXPECT_FLOAT_EQ(player_->PlayerControlVector().y, kSpeed) << "without input the exit point";
}

class PlayerStepTest : public PlayerMovementTest {
protected:
    void SetUp() override {
        PlayerMovementTest::SetUp();
        player_test::MakeWorld();
        StepFrames(1);
        // The base fixture calls MovementStep by hand. Here a world, a first frame and the playing
        // state are added so that frames run the step themselves.
        player_test::StartPlaying();
    }
    // A thumb held on the joystick, up.
    void Touch() {
        // The joystick stands at overlay y 200, which is 760 in pointer coordinates counted from
        // the top. The move to 740 is thus 20 pixels up.
        engine::Input::PushPointerDown(0, {270.0f, 760.0f});
        StepFrames(1);
        engine::Input::PushPointerMove(0, {270.0f, 740.0f});
        StepFrames(2);
    }
};

TEST_F(PlayerStepTest, ALockedPlayerWithInputStandsButCountsAsWalking) {
    // Locked before the touch, so the player never gathers speed that would have to be braked.
    player_->LockMovement(false);
    Touch();
    ASSERT_TRUE(joystick_->HasInput());
    StepFrames(1);
    // Taken after the touch has arrived, since the timer may have grown in the frames before it.
    const float idle = player_->IdleTimer();
    StepFrames(3);
    EXPECT_FLOAT_EQ(player_->Rigidbody()->Velocity().y, 0.0f);
    EXPECT_TRUE(player_->HasAction(Action::Walking));
    EXPECT_GT(missions_.reports, 0);
    EXPECT_FLOAT_EQ(player_->IdleTimer(), idle) << "input keeps the idle timer from growing";

    player_->CancelLockMovement();
    // A frame of 1/60 s is shorter than the 0.02 s physics step and may contain none. Two frames
    // last 0.033 s and must contain at least one.
    StepFrames(2);
    EXPECT_FLOAT_EQ(player_->Rigidbody()->Velocity().y, kSpeed);
}

TEST_F(PlayerStepTest, OnlyADynamicTutorialLetsThePhysicsStepRun) {
    panels_.panel = UITypes::UIType::Tutorial;
    panels_.tutorial = UITutorialTypes::TutorialType::Static;
    StepFrames(10);
    EXPECT_FLOAT_EQ(player_->IdleTimer(), 0.0f) << "no movement step ran";

    // The panel stays the same and only the kind of tutorial changes, so the growing timer can be
    // put down to that.
    panels_.tutorial = UITutorialTypes::TutorialType::Dynamic;
    StepFrames(10);
    EXPECT_GT(player_->IdleTimer(), 0.0f);
}

// --- Position ---------------------------------------------------------------------------------

class PlayerPositionTest : public engine::test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        PlayerConcerns::ResetAll();
        save_ = engine::GameObject::Create("SaveGameController")->AddComponent<SaveGameController>();
        spawn_ = engine::GameObject::Create("Initial Spawn Point");
        spawn_->transform().SetPosition({-7.0f, -40.0f, 0.0f});
        engine::GameObject* holder = engine::GameObject::Create("RoomController");
        // Kept inactive until the spawn point is assigned, so the controller does not become
        // active without it.
        holder->SetActive(false);
        holder->AddComponent<RoomController>()->_initialSpawnPointTransform = &spawn_->transform();
        holder->SetActive(true);
    }
    void TearDown() override {
        PlayerConcerns::ResetAll();
        WorldFixture::TearDown();
    }
    void CompleteTutorial() {
        TutorialSaveData tutorial;
        tutorial.TutorialCompleted = true;
        save_->SaveGameData().WorldData.SaveTutorialData(Room::Room0, tutorial);
    }

    SaveGameController* save_ = nullptr;
    engine::GameObject* spawn_ = nullptr;
};

// A saved position of zero counts as not set. In that case, or before the tutorial is done, the
// player starts at the spawn point (-7, -40), while the room is read from the save regardless.
TEST_F(PlayerPositionTest, TheSavedPositionIsUsedOnlyWhenSetAndAfterTheTutorial) {
    struct Case {
        const char* name;
        engine::Vector3 saved;
        bool tutorialDone;
        engine::Vector2 expected;
    };
    const Case cases[] = {
        {"saved and tutorial done", {12.0f, 300.0f, 0.0f}, true, {12.0f, 300.0f}},
        {"no saved position", {0.0f, 0.0f, 0.0f}, true, {-7.0f, -40.0f}},
        {"tutorial not done", {12.0f, 300.0f, 0.0f}, false, {-7.0f, -40.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list carries over between cases, and the last case needs the tutorial undone after
        // two in which it was done.
        save_->SaveGameData().WorldData.TutorialDataList.clear();
        if (c.tutorialDone)
            CompleteTutorial();
        save_->SaveGameData().PlayerPosition = c.saved;
        save_->SaveGameData().PlayerRoomPosition = Room::Room1;
        // The player picks its position in its first frame, so the save data above must be written
        // before that. Each case therefore makes a new player.
        PlayerController* player = player_test::MakePlayer();
        StepFrames(1);
        EXPECT_FLOAT_EQ(player->transform().Position().x, c.expected.x);
        EXPECT_FLOAT_EQ(player->transform().Position().y, c.expected.y);
        EXPECT_EQ(player->CurrentRoomType(), Room::Room1) << "the stored room is taken either way";
        EXPECT_EQ(player->PreviousRoomType(), Room::Room1);
        EXPECT_EQ(player->ZapperInstalled(), c.tutorialDone);
        engine::World::Get().Destroy(&player->gameObject());
        // Lets the destruction take effect, so the next case does not start with two players.
        StepFrames(1);
    }
}

TEST_F(PlayerPositionTest, ThePositionIsSavedEveryThreeSecondsOnceTheTutorialIsDone) {
    PlayerController* player = player_test::MakePlayer({5.0f, 6.0f});
    StepFrames(1);
    // With no saved position the first frame moves the player to the spawn point, so it is put
    // back here to give known values to save.
    player->PlaceAt({5.0f, 6.0f});
    StepSeconds(3.1f);
    EXPECT_FLOAT_EQ(save_->SaveGameData().PlayerPosition.x, 0.0f) << "not before the tutorial";

    CompleteTutorial();
    // 3.1 s is longer than the interval, so at least one save falls into it wherever the timer
    // stood when the tutorial was completed.
    StepSeconds(3.1f);
    EXPECT_FLOAT_EQ(save_->SaveGameData().PlayerPosition.x, 5.0f);
    EXPECT_FLOAT_EQ(save_->SaveGameData().PlayerPosition.y, 6.0f);
}

}  // namespace
