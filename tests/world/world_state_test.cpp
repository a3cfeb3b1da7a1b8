// The world's game states: the order of exit, reset and entry, the entry waits, the events and
// what each state's clearing flags give back to the pools.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "support/WorldFixture.h"
#include "world/WorldController.h"
#include "world/spawning/SpawnController.h"
#include "world_test_scene.h"

namespace {

using GameState = WorldTypes::GameStateType;
using Phase = WorldTypes::StatePhaseType;
using Animation = WorldTypes::GameStateAnimationType;
using Flags = WorldTypes::GameStateClearingFlags;

// Watches state changes through the order of strings in events. MakeRecordingWorld hooks every
// state's enter, running and exit events, and each test clears the log after start-up to see its
// own changes alone. The last two tests use real pools instead and look at which things come back.
class WorldStates : public engine::test::WorldFixture {
protected:
    // The assets are forgotten before the base class takes the world down, so those provided by
    // one test do not reach the next.
    void TearDown() override {
        world_test::ForgetAssets();
        WorldFixture::TearDown();
    }

    // A world controller whose three states record their events in `events`.
    WorldController* MakeRecordingWorld(GameState initial = GameState::GameNotPlaying) {
        // Kept inactive until the initial state and the listeners are set; the first change
        // happens once the controller starts, and its events would otherwise be missed.
        engine::GameObject* holder = engine::GameObject::Create("WorldController");
        holder->SetActive(false);
        world = holder->AddComponent<WorldController>();
        world->_InitialGameState = initial;
        Record(world->_gameNotPlayingConfiguration, "NotPlaying");
        Record(world->_gamePlayingConfiguration, "Playing");
        Record(world->_gameOverConfiguration, "Over");
        world->_oneTimeSetupEvent.AddListener([this] { events.push_back("OneTimeSetup"); });
        holder->SetActive(true);
        return world;
    }

    // Empties both sets of clearing flags, so a change in these tests gives nothing back on their
    // account and leaves just its events to observe.
    void Record(WorldController::StateConfiguration& configuration, const std::string& name) {
        configuration._enterClearingFlags = static_cast<Flags>(0);
        configuration._exitClearingFlags = static_cast<Flags>(0);
        // The listeners copy the name, because they run long after the reference passed in has
        // ended.
        configuration._stateEnterEvent.AddListener([this, name] { events.push_back(name + ".Enter"); });
        configuration._stateRunningEvent.AddListener([this, name] { events.push_back(name + ".Running"); });
        configuration._stateExitEvent.AddListener([this, name] { events.push_back(name + ".Exit"); });
    }

    // Set by MakeRecordingWorld alone; the tests with pools keep their controller in a local
    // variable.
    WorldController* world = nullptr;
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

// Even the first state is reached by a full change: NotPlaying is left, though it was never
// entered, and so becomes the previous state with its phase at End. The one-time setup comes after
// the running event, when the initial state is fully in.
TEST_F(WorldStates, StartLeavesTheNotPlayingStateBeforeEnteringTheInitialOneAndThenRunsTheOneTimeSetup) {
    MakeRecordingWorld(GameState::GamePlaying);
    StepFrames(1);
    EXPECT_EQ(events, (Events{"NotPlaying.Exit", "Playing.Enter", "Playing.Running", "OneTimeSetup"}));
    EXPECT_EQ(world->CurrentGameState(), GameState::GamePlaying);
    EXPECT_EQ(world->PreviousGameState(), GameState::GameNotPlaying);
    EXPECT_TRUE(world->GamePlaying());
    EXPECT_EQ(world->GetStateConfiguration(GameState::GameNotPlaying)->_currentStatePhase, Phase::End);
    EXPECT_EQ(world->GetStateConfiguration(GameState::GamePlaying)->_currentStatePhase, Phase::Running);
}

// Asking for the current state again is handled per method: StartGame and GameOver ignore it,
// ClearGame goes through exit and entry once more.
TEST_F(WorldStates, StartGameWhilePlayingDoesNothingButClearGameReentersNotPlaying) {
    MakeRecordingWorld();
    StepFrames(1);
    events.clear();

    world->StartGame();
    world->StartGame();
    EXPECT_EQ(events, (Events{"NotPlaying.Exit", "Playing.Enter", "Playing.Running"}));

    events.clear();
    world->ClearGame();
    world->ClearGame();
    // The first call leaves Playing; the second leaves and re-enters NotPlaying, which makes six
    // events for two calls.
    EXPECT_EQ(events, (Events{"Playing.Exit", "NotPlaying.Enter", "NotPlaying.Running", "NotPlaying.Exit",
                              "NotPlaying.Enter", "NotPlaying.Running"}));

    events.clear();
    world->GameOver();
    world->GameOver();
    EXPECT_EQ(events, (Events{"NotPlaying.Exit", "Over.Enter", "Over.Running"}));
    // Had the second GameOver been carried out, the previous state would now be GameOver itself.
    EXPECT_EQ(world->PreviousGameState(), GameState::GameNotPlaying);
}

// Entering and running are separate steps: the enter event comes at once, the running event once
// the entry's wait is over.
TEST_F(WorldStates, ATimedEntryRunsAfterItsDurationAndAStateLeftEarlyNeverRuns) {
    MakeRecordingWorld();
    // Changed after the controller woke but before Playing is first entered, which is when the
    // setting matters.
    world->_gamePlayingConfiguration._animationType = Animation::TimedAnimation;
    world->_gamePlayingConfiguration._animationDuration = 0.5f;
    StepFrames(1);
    events.clear();

    world->StartGame();
    EXPECT_EQ(events, (Events{"NotPlaying.Exit", "Playing.Enter"}));
    // 0.3 seconds is short of the 0.5 set above, so the phase is still Start; the second step
    // brings it to 0.6 and the state runs.
    StepSeconds(0.3f);
    EXPECT_EQ(world->GetStateConfiguration(GameState::GamePlaying)->_currentStatePhase, Phase::Start);
    StepSeconds(0.3f);
    EXPECT_EQ(events.back(), "Playing.Running");

    // Three changes without a frame between them: Playing is entered and left again while its wait
    // is pending. The second that follows is longer than the wait, so a leftover wait would show
    // as a second Playing.Running.
    world->ClearGame();
    world->StartGame();
    world->GameOver();
    StepSeconds(1.0f);
    EXPECT_EQ(std::count(events.begin(), events.end(), "Playing.Running"), 1);
    EXPECT_EQ(world->GetStateConfiguration(GameState::GamePlaying)->_currentStatePhase, Phase::End);
}

// The finishing call must belong to the current entry. One made beforehand is not saved up, and no
// number of frames replaces it.
TEST_F(WorldStates, AWaitForCallEntryWaitsForACallThatComesAfterTheChange) {
    MakeRecordingWorld();
    world->_gamePlayingConfiguration._animationType = Animation::WaitForCall;
    StepFrames(1);
    events.clear();

    world->AnimationFinished();  // before the change: cleared by it
    world->StartGame();
    StepFrames(30);
    EXPECT_EQ(events, (Events{"NotPlaying.Exit", "Playing.Enter"}));

    world->AnimationFinished();
    StepFrames(3);
    EXPECT_EQ(events.back(), "Playing.Running");
}

// Puts three things out, one from a loose entity pool, one from a held entity pool and one object,
// then enters a state whose flag names entities. Just the first may come back.
TEST_F(WorldStates, ClearingFlagsGiveBackOnlyTheirKindsAndNeverTheHeldPools) {
    world_test::MakePoolAndSpawnControllers();
    WorldController* controller = world_test::MakeWorldController();
    // The list holds addresses, so the flags are emptied in the controller's own configurations
    // and not in copies. One flag is then set again, which leaves it as the single cause of what
    // returns.
    for (auto* configuration :
         {&controller->_gameNotPlayingConfiguration, &controller->_gamePlayingConfiguration,
          &controller->_gameOverConfiguration}) {
        configuration->_enterClearingFlags = static_cast<Flags>(0);
        configuration->_exitClearingFlags = static_cast<Flags>(0);
    }
    controller->_gameOverConfiguration._enterClearingFlags = Flags::ReturnAllPooledEntities;
    StepFrames(1);
    // Play is entered before anything is spawned, because that entry resets the spawner and would
    // take the loose entity back too early.
    controller->StartGame();

    SpawnController* spawner = SpawnController::Instance();
    engine::GameObject* loose = spawner->SpawnEntity(world_test::EntityType::TinkerRobotT0, {1, 2, 0});
    engine::GameObject* held = spawner->SpawnEntity(world_test::EntityType::GuardRobotT0, {3, 4, 0});
    engine::GameObject* piece =
        spawner->SpawnObject(world_test::ObjectType::PartsCollectable, {0, 0, 0}, false);
    ASSERT_TRUE(loose && held && piece);
    // The piece is out as well but is counted as an object, so the entities number 2.
    EXPECT_EQ(controller->GetActiveEntityCount(), 2);

    // The counts must follow what really came back: the loose kind drops to 0, while the held
    // entity and the piece stay active and stay counted at 1 each.
    controller->GameOver();

    EXPECT_FALSE(loose->ActiveSelf());
    EXPECT_TRUE(held->ActiveSelf());
    EXPECT_TRUE(piece->ActiveSelf());
    EXPECT_EQ(controller->GetActiveEntityCount(world_test::EntityType::TinkerRobotT0), 0);
    EXPECT_EQ(controller->GetActiveEntityCount(world_test::EntityType::GuardRobotT0), 1);
    EXPECT_EQ(controller->GetActiveObjectCount(world_test::ObjectType::PartsCollectable), 1);
}

// Here the spawning comes before StartGame, the reverse of the test above, so that the reset on
// entering play meets things that are already out.
TEST_F(WorldStates, EnteringPlayResetsTheSpawnerButWhatStaysOutStaysCounted) {
    world_test::MakePoolAndSpawnControllers();
    WorldController* controller = world_test::MakeWorldController();
    // With Playing's own entry flags emptied, the loose entity's return cannot be put down to
    // them.
    controller->_gamePlayingConfiguration._enterClearingFlags = static_cast<Flags>(0);
    StepFrames(1);

    SpawnController* spawner = SpawnController::Instance();
    engine::GameObject* loose = spawner->SpawnEntity(world_test::EntityType::TinkerRobotT0, {1, 2, 0});
    engine::GameObject* held = spawner->SpawnEntity(world_test::EntityType::GuardRobotT0, {3, 4, 0});
    ASSERT_TRUE(loose && held);

    controller->StartGame();

    EXPECT_FALSE(loose->ActiveSelf());
    EXPECT_TRUE(held->ActiveSelf());
    // Two were out and one returned. The list, the running total and the count per kind must all
    // say 1: the reset may not simply set them to zero while the held entity is still in the
    // world.
    EXPECT_EQ(controller->GetActiveEntityCount(), 1);
    EXPECT_EQ(controller->NumberOfActiveEntity(), 1);
    EXPECT_EQ(controller->GetActiveEntityCount(world_test::EntityType::GuardRobotT0), 1);
}

}  // namespace
