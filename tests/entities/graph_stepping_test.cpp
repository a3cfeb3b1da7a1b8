// Behaviour graphs: private copies, stepping order, interrupts, commands, choices, the action
// and basic nodes, and a step that finds no node.
#include <gtest/gtest.h>

#include "engine/util/LogCapture.h"
#include "entities/EntityBehaviour/StateMachine/BasicState.h"
#include "entities/EntityBehaviour/StateMachine/ControlStates.h"
#include "entity_test_support.h"
#include "support/WorldFixture.h"

namespace {

using entity_test::CurrentGuid;
using entity_test::Graph;
using entity_test::GraphSettings;
using entity_test::MakeEntity;

// Adds a stopwatch in node changes to the world fixture; the graphs themselves stand as JSON text
// beside the tests that use them.
class GraphStepping : public engine::test::WorldFixture {
protected:
    // Steps frames until the entity's current node is `guid`; the seconds that took, or -1.
    float SecondsUntil(const entity_test::TestEntity& entity, const std::string& guid, float limit) {
        // Time is counted in steps of 1/60 s, so a result is exact to one frame. The node is
        // checked before each step: an entity already there gives 0, and one that arrives only
        // with the step that reaches the limit gives -1.
        float seconds = 0.0f;
        while (seconds < limit) {
            if (CurrentGuid(entity) == guid) {
                return seconds;
            }
            StepFrames(1);
            seconds += 1.0f / 60.0f;
        }
        return -1.0f;
    }
};

// Equal x and y pin the duration range to exactly 1 s, which keeps the timing predictable. The
// node "second" has no edges, so an entity that gets there stays.
constexpr const char* kTwoTimedNodes = R"({"Nodes": [
    {"Kind": "StartingState", "GUID": "start", "Edges": {"Default": "first"}},
    {"Kind": "BasicState", "GUID": "first", "Fields": {"_stateDurationRange": {"x": 1, "y": 1},
                                                       "_onStartAction": "Begin"},
     "Edges": {"StateDuration": "second"}},
    {"Kind": "BasicState", "GUID": "second"}]})";

TEST_F(GraphStepping, EntitiesOfOneTemplateStepTheirOwnCopiesAndLeaveTheTemplateUntouched) {
    const auto graph = Graph(kTwoTimedNodes);
    const EntityBehaviourData settings = GraphSettings(graph);
    const auto stepping = MakeEntity(settings);
    const auto resting = MakeEntity(settings);
    // MakeEntity turns updating on, so it has to be turned off before the first step for this
    // entity to stay unstepped.
    resting.driver->EnableUpdate(false);

    // Enough for the 1 s node and the few steps around it. The resting entity already has "start"
    // as its current node without having started it, while the template has no current node at
    // all: the position is set in the copy.
    StepSeconds(1.5f);
    EXPECT_EQ(CurrentGuid(stepping), "second");
    EXPECT_EQ(CurrentGuid(resting), "start");
    EXPECT_FALSE(resting.driver->StateMachine()->Started);
    // Nodes are compared by address: the same GUID must lead to different objects in the copy and
    // in the template.
    EXPECT_NE(stepping.driver->StateMachine()->GetStateByGUID("first"), graph->GetStateByGUID("first"));
    EXPECT_FALSE(graph->Started);
    EXPECT_EQ(graph->CurrentNode, nullptr);
    for (const auto& node : graph->Nodes()) {
        EXPECT_FALSE(node->Started) << node->GUID;
    }
    // The copy's edges point into the copy and its root is the copied starting node.
    const EntityBehaviourStateMachine& copy = *stepping.driver->StateMachine();
    EXPECT_EQ(copy.RootNode, copy.GetStateByGUID("start"));
    EXPECT_EQ(copy.GetStateByGUID("first")->Children().Get(NodeTransitionType::StateDuration),
              copy.GetStateByGUID("second"));
}

// Becoming current and starting are two separate steps: after step 1 "first" is current but not
// started, after step 2 it is started. The third step shows that its start action ran once and is
// not repeated.
TEST_F(GraphStepping, TheStartingNodeHandsOverInTheFirstStepAndTheNextNodeStartsInTheSecond) {
    const auto entity = MakeEntity(GraphSettings(Graph(kTwoTimedNodes)));
    StepFrames(1);
    EXPECT_EQ(CurrentGuid(entity), "first");
    EXPECT_FALSE(entity.driver->StateMachine()->GetStateByGUID("first")->Started);
    StepFrames(1);
    EXPECT_TRUE(entity.driver->StateMachine()->GetStateByGUID("first")->Started);
    StepFrames(1);
    EXPECT_EQ(entity.recorder->Count("Begin"), 1);
}

// Two nodes hold the id "Go", and the one listed first has to win. The 9 s of "running" outlast
// the tests, so an entity found in "late" would have taken the second interrupt node or a timeout
// by mistake.
constexpr const char* kInterrupts = R"({"Nodes": [
    {"Kind": "StartingState", "GUID": "start", "Edges": {"Default": "running"}},
    {"Kind": "BasicState", "GUID": "running", "Fields": {"_onEndAction": "Finish", "_stateDurationRange": {"x": 9, "y": 9}},
     "Edges": {"StateDuration": "late"}},
    {"Kind": "InterruptState", "GUID": "first_go", "Fields": {"ID": "Go", "_onStartAction": "Begin", "_onEndAction": "Act"},
     "Edges": {"CommandReceived": "went"}},
    {"Kind": "InterruptState", "GUID": "second_go", "Fields": {"ID": "Go"}, "Edges": {"CommandReceived": "late"}},
    {"Kind": "BasicState", "GUID": "went"},
    {"Kind": "BasicState", "GUID": "late"}]})";

TEST_F(GraphStepping, AnInterruptJumpsToTheFirstNodeOfItsIdWithoutTheLeftNodesEndAction) {
    const auto entity = MakeEntity(GraphSettings(Graph(kInterrupts)));
    StepFrames(3);
    ASSERT_EQ(CurrentGuid(entity), "running");
    EntityBehaviourStateMachine& machine = *entity.driver->StateMachine();

    // The jump happens inside the call, before any step: the interrupt node is current at once and
    // the left node is already marked as not started.
    machine.CallInterupt("Go");
    EXPECT_EQ(CurrentGuid(entity), "first_go");
    EXPECT_FALSE(machine.GetStateByGUID("running")->Started);
    // An interrupt node needs no further command. One step takes it along its CommandReceived
    // edge, and its own start and end actions each run once, unlike the end action of the node
    // that was cut off.
    StepFrames(1);
    EXPECT_EQ(CurrentGuid(entity), "went");
    StepFrames(2);
    EXPECT_EQ(entity.recorder->Count("Begin"), 1);
    EXPECT_EQ(entity.recorder->Count("Act"), 1);
    EXPECT_EQ(entity.recorder->Count("Finish"), 0);
}

TEST_F(GraphStepping, AnInterruptNoNodeHoldsLeavesTheCurrentNodeRunningWithItsTimers) {
    const auto entity = MakeEntity(GraphSettings(Graph(kInterrupts)));
    StepSeconds(1.0f);
    EntityBehaviourStateMachine& machine = *entity.driver->StateMachine();
    const auto* running = dynamic_cast<const BasicState*>(machine.GetStateByGUID("running"));
    // About 1 s by now. Had the unknown id restarted the node, the timer would read only about 0.1
    // s after the six further frames, and the comparison would fail.
    const float elapsed = running->StateTimeElapsed();
    machine.CallInterupt("go");  // ids are case-sensitive
    StepFrames(6);
    EXPECT_EQ(CurrentGuid(entity), "running");
    EXPECT_GT(running->StateTimeElapsed(), elapsed);
}

// Only ChoiceB is wired on the choice node, so the test can send it a choice that leads nowhere.
constexpr const char* kWaiting = R"({"Nodes": [
    {"Kind": "StartingState", "GUID": "start", "Edges": {"Default": "command"}},
    {"Kind": "WaitForCommandState", "GUID": "command", "Fields": {"ID": "Open"}, "Edges": {"CommandReceived": "choice"}},
    {"Kind": "WaitForChoiceState", "GUID": "choice", "Fields": {"ID": "Pick"}, "Edges": {"ChoiceB": "b"}},
    {"Kind": "BasicState", "GUID": "b"}]})";

TEST_F(GraphStepping, CommandsAndChoicesReleaseOnlyTheCurrentWaitingNodeOfTheirId) {
    const auto entity = MakeEntity(GraphSettings(Graph(kWaiting)));
    EntityBehaviourStateMachine& machine = *entity.driver->StateMachine();
    StepFrames(1);
    ASSERT_EQ(CurrentGuid(entity), "command");
    // The node is current after one step but starts only in the next. A command sent in between is
    // not kept for later, so a sender has to wait until the node has started.
    machine.SendCommandToNodes("Open");  // before the node has started: lost
    StepFrames(3);
    EXPECT_EQ(CurrentGuid(entity), "command");

    machine.SendChoiceToNodes("Open", false);  // not a choice node
    machine.SendCommandToNodes("Close");       // another id
    StepFrames(2);
    EXPECT_EQ(CurrentGuid(entity), "command");
    machine.SendCommandToNodes("Open");
    StepFrames(2);
    EXPECT_EQ(CurrentGuid(entity), "choice");

    // An unwired choice neither moves the entity nor uses up the wait: the same node still answers
    // the next choice.
    machine.SendChoiceToNodes("Pick", true);  // only ChoiceB is wired
    StepFrames(3);
    EXPECT_EQ(CurrentGuid(entity), "choice");
    machine.SendChoiceToNodes("Pick", false);
    StepFrames(2);
    EXPECT_EQ(CurrentGuid(entity), "b");
}

// The fields text is pasted into the node's "Fields" object right after "_actionName", so it must
// be a list of JSON members without braces and without a leading comma.
struct ActionCase {
    const char* name;
    const char* fields;
    int expectedActs;
    float leavesAfter;  // seconds of node time, or -1 for never (within the limit)
};

TEST_F(GraphStepping, PerformActionModesCountTheirActionsAndLeaveWhenTheyShould) {
    // Three actions of 1 s with 2 s between them take 1 + 2 + 1 + 2 + 1 = 7 s, with no delay
    // before the first or after the last. The 20 s durations lie beyond the 10 s limit, so
    // "timeout" cannot interfere. The last case neither calls "Act" nor leaves when its 1 s
    // duration runs out.
    const ActionCase cases[] = {
        {"single action of 2 s", R"("_eventPerformanceMode": "Single", "_actionDuration": 2,
          "_stateDurationRange": {"x": 20, "y": 20})",
         1, 2.0f},
        {"three actions of 1 s, 2 s apart",
         R"("_eventPerformanceMode": "FiniteRepeating", "_numberOfActionsToPerform": 3,
          "_actionDuration": 1, "_actionDelayRange": {"x": 2, "y": 2}, "_stateDurationRange": {"x": 20, "y": 20})",
         3, 7.0f},
        {"waiting for a finish that never comes", R"("_eventPerformanceMode": "WaitForFinishCallback",
          "_stateDurationRange": {"x": 1, "y": 1})",
         0, -1.0f},
    };
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string json = std::string(R"({"Nodes": [
            {"Kind": "StartingState", "GUID": "start", "Edges": {"Default": "act"}},
            {"Kind": "PerformActionState", "GUID": "act", "Fields": {"_actionName": "Act", )") +
                                 c.fields +
                                 R"(}, "Edges": {"ActionsFinished": "done", "StateDuration": "timeout"}},
            {"Kind": "BasicState", "GUID": "done"}, {"Kind": "BasicState", "GUID": "timeout"}]})";
        const auto entity = MakeEntity(GraphSettings(Graph(json)));
        StepFrames(2);  // "act" starts in the second step
        const float left = SecondsUntil(entity, "done", 10.0f);
        // Two more steps would bring to light an action performed after the node was left.
        StepFrames(2);
        EXPECT_EQ(entity.recorder->Count("Act"), c.expectedActs);
        if (c.leavesAfter < 0.0f) {
            EXPECT_EQ(CurrentGuid(entity), "act");
        } else {
            EXPECT_NEAR(left, c.leavesAfter, 0.2f);  // each action begins one step after its delay ends
        }
        // Removed so that this case's entity does not go on stepping beside the next one.
        engine::World::Get().Destroy(entity.object);
        StepFrames(1);
    }
}

TEST_F(GraphStepping, ATargetAtExactlyTheThresholdIsNearButARunOutDurationWinsTheSameStep) {
    struct Case {
        float duration;
        const char* expected;
    };
    // The target stands exactly 5 away in both cases, so the distance condition holds each time.
    // With a duration of 0 both conditions are met in the same step and the timeout is taken; with
    // 10 only the distance is met.
    for (const Case c : {Case{0.0f, "timed_out"}, Case{10.0f, "near"}}) {
        SCOPED_TRACE(c.expected);
        const std::string json = R"({"Nodes": [
            {"Kind": "StartingState", "GUID": "start", "Edges": {"Default": "watch"}},
            {"Kind": "BasicState", "GUID": "watch", "Fields": {"_closerThreshold": 5, "_stateDurationRange": {"x": )" +
                                 std::to_string(c.duration) + R"(, "y": )" + std::to_string(c.duration) +
                                 R"(}},
             "Edges": {"WithinMinimumDistance": "near", "StateDuration": "timed_out"}},
            {"Kind": "BasicState", "GUID": "near"}, {"Kind": "BasicState", "GUID": "timed_out"}]})";
        engine::GameObject* target = engine::GameObject::Create("Target");
        target->transform().SetPosition(engine::Vector3{5.0f, 0.0f, 0.0f});
        const auto entity = MakeEntity(GraphSettings(Graph(json)), {}, nullptr, &target->transform());
        // The first step hands over to "watch" and the second starts it and already judges its
        // conditions.
        StepFrames(2);
        EXPECT_EQ(CurrentGuid(entity), c.expected);
    }
}

TEST_F(GraphStepping, AnIdleNodeEnteredNormallyRunsItsStartActionTwiceInItsFirstStep) {
    const auto entity = MakeEntity(GraphSettings(Graph(R"({"Nodes": [
        {"Kind": "StartingState", "GUID": "start", "Edges": {"Default": "idle"}},
        {"Kind": "IdleState", "GUID": "idle", "Fields": {"_onStartAction": "Begin"}}]})")));
    // The idle node starts in the second of the four steps. The two after it show that the count
    // stays at 2, so the doubling belongs to the start and does not go on with each step.
    StepFrames(4);
    EXPECT_EQ(entity.recorder->Count("Begin"), 2);
}

TEST_F(GraphStepping, AStepThatFindsNoNodeKeepsTheEntityThereAndIsReportedOncePerGraph) {
    const auto graph = Graph(R"({"Nodes": [{"Kind": "StartingState", "GUID": "start"}]})");
    // Has to exist before the first step, since the warning is logged while stepping.
    engine::LogCapture log;
    const auto one = MakeEntity(GraphSettings(graph));
    const auto other = MakeEntity(GraphSettings(graph));
    StepFrames(5);
    EXPECT_EQ(CurrentGuid(one), "start");
    EXPECT_EQ(CurrentGuid(other), "start");
    // The node does start and finish its step, but without an edge the entity has nowhere to go.
    // Two entities stepping five frames still give a single warning, so the report belongs to the
    // graph they share and not to their copies.
    EXPECT_TRUE(one.driver->StateMachine()->GetStateByGUID("start")->Started);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1u);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "led to no node"));
}

// One read collects four different problems instead of stopping at the first. The Default edge is
// reported although its target "a" exists, because a BasicState has no such edge kind.
TEST_F(GraphStepping, AGraphFileReportsEdgesToMissingNodesAndStartsThatAreNotOne) {
    std::vector<std::string> problems;
    Graph(R"({"Nodes": [
        {"Kind": "BasicState", "GUID": "a", "Edges": {"StateDuration": "nowhere", "Default": "a"}},
        {"Kind": "Teleport", "GUID": "b"}]})",
          &problems);
    // Looks for a fragment in the messages, so their order and the rest of their wording may
    // change without breaking the test.
    const auto has = [&](std::string_view fragment) {
        return std::any_of(problems.begin(), problems.end(),
                           [&](const std::string& p) { return p.find(fragment) != std::string::npos; });
    };
    EXPECT_TRUE(has("names missing node \"nowhere\""));
    EXPECT_TRUE(has("has no edge kind Default"));
    EXPECT_TRUE(has("unknown kind \"Teleport\""));
    EXPECT_TRUE(has("0 starting nodes"));
}

}  // namespace
