/*
 * Steps the two waiting nodes and gives the control nodes their RelinkedEdges lists. OnStart
 * clears a waiting node's flags, a later ReceiveCommand or ReceiveChoice sets them, and OnUpdate
 * returns this until they open a way out.
 */
#include "entities/EntityBehaviour/StateMachine/ControlStates.h"

#include <array>

#include "entities/EntityBehaviour/EntityBehaviour.h"

namespace {
// The spans returned below only view these arrays, so the arrays need static lifetime.
constexpr std::array kDefaultEdge{NodeTransitionType::Default};
constexpr std::array kCommandEdge{NodeTransitionType::CommandReceived};
constexpr std::array kChoiceEdges{NodeTransitionType::ChoiceA, NodeTransitionType::ChoiceB};
}  // namespace

std::span<const NodeTransitionType> StartingState::RelinkedEdges() const {
    return kDefaultEdge;
}

std::span<const NodeTransitionType> InterruptState::RelinkedEdges() const {
    return kCommandEdge;
}

std::span<const NodeTransitionType> WaitForCommandState::RelinkedEdges() const {
    return kCommandEdge;
}

void WaitForCommandState::OnStart(EntityBehaviour& entity) {
    EntitySettings = entity.BehaviourSettings();
    // Drops a command kept from an earlier visit, so that re-entry waits afresh.
    _receivedCommand = false;
    InvokeAction(entity, _onStartAction);
    entity.StopMovement();
}

StateNode* WaitForCommandState::OnUpdate(EntityBehaviour& /*entity*/) {
    StateNode* const next = Children().Get(NodeTransitionType::CommandReceived);
    // With the edge unwired the node goes on waiting; returning null would make the graph report
    // it.
    return _receivedCommand && next != nullptr ? next : this;
}

std::span<const NodeTransitionType> WaitForChoiceState::RelinkedEdges() const {
    return kChoiceEdges;
}

void WaitForChoiceState::OnStart(EntityBehaviour& entity) {
    EntitySettings = entity.BehaviourSettings();
    _receivedCommand = false;
    _choiceASelected = false;
    InvokeAction(entity, _onStartAction);
}

StateNode* WaitForChoiceState::OnUpdate(EntityBehaviour& /*entity*/) {
    if (!_receivedCommand) {
        return this;
    }
    StateNode* const next =
        Children().Get(_choiceASelected ? NodeTransitionType::ChoiceA : NodeTransitionType::ChoiceB);
    return next != nullptr ? next : this;
}
