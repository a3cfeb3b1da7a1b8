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
    StateNode* OnUpdate(EntityBehaviour& /*entity*/) override {
        return Children().Get(NodeTransitionType::Default);
    }

protected:
    std::span<const NodeTransitionType> RelinkedEdges() const override;
};

// The nodes outside code addresses by ID, with a start and an end action.
class AddressedNode : public StateNode {
public:
    template <class V>
    void Fields(V& v) {
        v("_onStartAction", _onStartAction);
        v("_onEndAction", _onEndAction);
        v("ID", ID);
    }

    void OnStop(EntityBehaviour& entity) override { InvokeAction(entity, _onEndAction); }

    std::string _onStartAction;
    std::string _onEndAction;
    std::string ID;

protected:
    using StateNode::StateNode;
};

// The target of CallInterupt with its ID: runs its actions and hands over at once.
class InterruptState final : public StateNodeKind<InterruptState, AddressedNode> {
public:
    InterruptState() : StateNodeKind({NodeTransitionType::CommandReceived}) {}
    std::string_view Kind() const override { return "InterruptState"; }

    void OnStart(EntityBehaviour& entity) override { InvokeAction(entity, _onStartAction); }
    StateNode* OnUpdate(EntityBehaviour& /*entity*/) override {
        return Children().Get(NodeTransitionType::CommandReceived);
    }

protected:
    std::span<const NodeTransitionType> RelinkedEdges() const override;
};

// Holds the entity still until SendCommandToNodes names this node's ID while it is current.
class WaitForCommandState final : public StateNodeKind<WaitForCommandState, AddressedNode> {
public:
    WaitForCommandState() : StateNodeKind({NodeTransitionType::CommandReceived}) {}
    std::string_view Kind() const override { return "WaitForCommandState"; }

    void OnStart(EntityBehaviour& entity) override;
    StateNode* OnUpdate(EntityBehaviour& entity) override;
    void ReceiveCommand() { _receivedCommand = true; }
    bool ReceivedCommand() const { return _receivedCommand; }

protected:
    std::span<const NodeTransitionType> RelinkedEdges() const override;

private:
    bool _receivedCommand = false;
};

// Waits, moving on, until SendChoiceToNodes names this node's ID; then leaves by ChoiceA or B.
class WaitForChoiceState final : public StateNodeKind<WaitForChoiceState, AddressedNode> {
public:
    WaitForChoiceState() : StateNodeKind({NodeTransitionType::ChoiceA, NodeTransitionType::ChoiceB}) {}
    std::string_view Kind() const override { return "WaitForChoiceState"; }

    void OnStart(EntityBehaviour& entity) override;
    StateNode* OnUpdate(EntityBehaviour& entity) override;
    void ReceiveChoice(bool choiceASelected) {
        _receivedCommand = true;
        _choiceASelected = choiceASelected;
    }

protected:
    std::span<const NodeTransitionType> RelinkedEdges() const override;

private:
    bool _receivedCommand = false;
    bool _choiceASelected = false;
};
