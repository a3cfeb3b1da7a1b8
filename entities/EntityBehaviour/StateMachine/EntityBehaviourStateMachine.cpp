#include "entities/EntityBehaviour/StateMachine/EntityBehaviourStateMachine.h"

#include "devtools/logging/Debug.h"
#include "entities/EntityBehaviour/StateMachine/ControlStates.h"

std::unique_ptr<EntityBehaviourStateMachine> EntityBehaviourStateMachine::CreateEntityBehaviourStateMachine()
    const {
    auto copy = std::make_unique<EntityBehaviourStateMachine>();
    copy->GraphName = GraphName;
    copy->reportedNodeWithoutNext_ = reportedNodeWithoutNext_;
    copy->Started = Started;
    copy->nodes_.reserve(nodes_.size());
    for (const auto& node : nodes_) {
        copy->nodes_.push_back(node->Clone());
    }
    RelinkNodes(*copy);
    copy->CurrentNode = copy->RootNode;
    return copy;
}

void EntityBehaviourStateMachine::RelinkNodes(EntityBehaviourStateMachine& copiedStateMachine) const {
    copiedStateMachine.RootNode = nullptr;
    for (const auto& node : copiedStateMachine.nodes_) {
        node->RelinkNodes(*this, copiedStateMachine);
        if (dynamic_cast<StartingState*>(node.get()) != nullptr) {
            copiedStateMachine.RootNode = node.get();
        }
    }
}

StateNode* EntityBehaviourStateMachine::OnUpdate(EntityBehaviour& entity) {
    if (!Started) {
        CurrentNode = RootNode;
        Started = true;
    }
    if (CurrentNode == nullptr) {
        return nullptr;
    }
    StateNode* const stepped = CurrentNode;
    CurrentNode = stepped->UpdateState(entity);
    if (stepped->LastStepFoundNoNode()) {
        ReportNodeWithoutNext(*stepped);
    }
    return CurrentNode;
}

void EntityBehaviourStateMachine::ReportNodeWithoutNext(const StateNode& node) {
    if (*reportedNodeWithoutNext_) {
        return;
    }
    *reportedNodeWithoutNext_ = true;
    Debug::LogWarning("Behaviour graph " + GraphName + ": node " + node.GUID +
                      " led to no node; its entities stay on it");
}

void EntityBehaviourStateMachine::CallInterupt(std::string_view id) {
    for (const auto& node : nodes_) {
        auto* interrupt = dynamic_cast<InterruptState*>(node.get());
        if (interrupt == nullptr || interrupt->ID != id) {
            continue;
        }
        if (CurrentNode != nullptr) {
            CurrentNode->ForceStop();
        }
        CurrentNode = interrupt;
        return;
    }
}

void EntityBehaviourStateMachine::SendCommandToNodes(std::string_view id) {
    if (auto* waiting = dynamic_cast<WaitForCommandState*>(CurrentNode);
        waiting != nullptr && waiting->ID == id) {
        waiting->ReceiveCommand();
    }
}

void EntityBehaviourStateMachine::SendChoiceToNodes(std::string_view id, bool choiceASelected) {
    if (auto* waiting = dynamic_cast<WaitForChoiceState*>(CurrentNode);
        waiting != nullptr && waiting->ID == id) {
        waiting->ReceiveChoice(choiceASelected);
    }
}

StateNode* EntityBehaviourStateMachine::GetStateByGUID(std::string_view guid) const {
    for (const auto& node : nodes_) {
        if (node->GUID == guid) {
            return node.get();
        }
    }
    return nullptr;
}

void EntityBehaviourStateMachine::DrawStateGizmos(EntityBehaviour& entity) {
    if (CurrentNode != nullptr) {
        CurrentNode->DrawStateGizmos(entity);
    }
}

void EntityBehaviourStateMachine::ResumeAtFirstNode() {
    CurrentNode = nodes_.empty() ? nullptr : nodes_.front().get();
}

StateNode& EntityBehaviourStateMachine::AddNode(std::unique_ptr<StateNode> node) {
    StateNode& added = *node;
    nodes_.push_back(std::move(node));
    if (RootNode == nullptr && dynamic_cast<StartingState*>(&added) != nullptr) {
        RootNode = &added;
    }
    return added;
}
