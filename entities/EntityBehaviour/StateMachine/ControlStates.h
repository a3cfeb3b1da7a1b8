/*
 * Gives a graph the nodes that start it and let outside code steer it. StartingState and
 * InterruptState try to leave in their first step, while the two waiting kinds stay until OnUpdate
 * sees a flag set by ReceiveCommand or ReceiveChoice. Each constructor declares the edge slots its
 * node can be wired through. StateNode::UpdateState drives OnStart, OnUpdate and OnStop, in that
 * order.
 */
#pragma once

#include <string>

#include "entities/EntityBehaviour/StateMachine/StateNode.h"

// Where stepping begins: hands over along its Default edge in its first step.
class StartingState final : public StateNodeKind<StartingState> {
public:
    StartingState() : StateNodeKind({NodeTransitionType::Default}) {}
    std::string_view Kind() const override { return "StartingState"; }

    template <class V>
    void Fields(V& /*v*/) {}

    void OnStart(EntityBehaviour& /*entity*/) override {}
    void OnStop(EntityBehaviour& /*entity*/) override {}
    // Null when Default is unwired; UpdateState then keeps this node in force and flags the step
    // for the graph to report.
    StateNode* OnUpdate(EntityBehaviour& /*entity*/) override {
        return Children().Get(NodeTransitionType::Default);
    }

protected:
    std::span<const NodeTransitionType> RelinkedEdges() const override;
};

// The target of CallInterupt with its ID: runs its actions and hands over at once.
class InterruptState final : public StateNodeKind<InterruptState> {
public:
    InterruptState() : StateNodeKind({NodeTransitionType::CommandReceived}) {}
    std::string_view Kind() const override { return "InterruptState"; }

    template <class V>
    void Fields(V& v) {
        v("_onStartAction", _onStartAction);
        v("_onEndAction", _onEndAction);
        v("ID", ID);
    }

    // With the edge wired, UpdateState calls this, OnUpdate and OnStop in one step, so both
    // actions are invoked before the next node starts.
    void OnStart(EntityBehaviour& entity) override { InvokeAction(entity, _onStartAction); }
    void OnStop(EntityBehaviour& entity) override { InvokeAction(entity, _onEndAction); }
    StateNode* OnUpdate(EntityBehaviour& /*entity*/) override {
        return Children().Get(NodeTransitionType::CommandReceived);
    }

    std::string _onStartAction;
    std::string _onEndAction;
    // Has to equal the id given to CallInterupt; among equal IDs the node added first is taken.
    std::string ID;

protected:
    std::span<const NodeTransitionType> RelinkedEdges() const override;
};

// Holds the entity still until SendCommandToNodes names this node's ID while it is current.
class WaitForCommandState final : public StateNodeKind<WaitForCommandState> {
public:
    WaitForCommandState() : StateNodeKind({NodeTransitionType::CommandReceived}) {}
    std::string_view Kind() const override { return "WaitForCommandState"; }

    template <class V>
    void Fields(V& v) {
        v("_onStartAction", _onStartAction);
        v("_onEndAction", _onEndAction);
        v("ID", ID);
    }

    void OnStart(EntityBehaviour& entity) override;
    void OnStop(EntityBehaviour& entity) override { InvokeAction(entity, _onEndAction); }
    StateNode* OnUpdate(EntityBehaviour& entity) override;
    // Only sets the flag, which the next OnUpdate reads. OnStart clears it, so a command that
    // comes before the node's first step is dropped.
    void ReceiveCommand() { _receivedCommand = true; }
    bool ReceivedCommand() const { return _receivedCommand; }

    std::string _onStartAction;
    std::string _onEndAction;
    // Compared on the current node alone, so several waiting nodes of a graph may share an ID.
    std::string ID;

protected:
    std::span<const NodeTransitionType> RelinkedEdges() const override;

private:
    // Run state, not visited by Fields; stays true after a command until OnStart runs again.
    bool _receivedCommand = false;
};

// Waits, moving on, until SendChoiceToNodes names this node's ID; then leaves by ChoiceA or B.
class WaitForChoiceState final : public StateNodeKind<WaitForChoiceState> {
public:
    WaitForChoiceState() : StateNodeKind({NodeTransitionType::ChoiceA, NodeTransitionType::ChoiceB}) {}
    std::string_view Kind() const override { return "WaitForChoiceState"; }

    template <class V>
    void Fields(V& v) {
        v("_onStartAction", _onStartAction);
        v("_onEndAction", _onEndAction);
        v("ID", ID);
    }

    void OnStart(EntityBehaviour& entity) override;
    void OnStop(EntityBehaviour& entity) override { InvokeAction(entity, _onEndAction); }
    StateNode* OnUpdate(EntityBehaviour& entity) override;
    // A second choice before the next step replaces the first: true, then false, leaves by
    // ChoiceB.
    void ReceiveChoice(bool choiceASelected) {
        _receivedCommand = true;
        _choiceASelected = choiceASelected;
    }

    std::string _onStartAction;
    std::string _onEndAction;
    std::string ID;

protected:
    std::span<const NodeTransitionType> RelinkedEdges() const override;

private:
    // Tells whether a choice has come at all, since a false _choiceASelected also stands for
    // ChoiceB.
    bool _receivedCommand = false;
    bool _choiceASelected = false;
};
