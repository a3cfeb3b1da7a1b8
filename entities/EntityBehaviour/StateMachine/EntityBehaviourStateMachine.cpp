/*
 * Copies template graphs, steps the copies and passes outside signals to their nodes. A copy is
 * made by cloning the nodes in order and then pointing the clones' edges at each other, which
 * relies on equal indices in both graphs. OnUpdate hands the step to CurrentNode and takes the
 * node it returns as the new one. Interrupts replace CurrentNode directly, while commands and
 * choices only set flags that the waiting node reads in a later step.
 */
#include "entities/EntityBehaviour/StateMachine/EntityBehaviourStateMachine.h"

#include <functional>
#include <typeinfo>

#include "devtools/logging/Debug.h"
#include "entities/EntityBehaviour/StateMachine/ControlStates.h"

namespace {

// For each node, the index of the first node with its GUID (the node a look-up by that GUID
// finds). GUIDs are compared by hash first, so only true twins are compared in full.
std::vector<std::size_t> FirstNodeOfEachGuid(const std::vector<std::unique_ptr<StateNode>>& nodes) {
    std::vector<std::size_t> hashes;
    hashes.reserve(nodes.size());
    for (const auto& node : nodes) {
        hashes.push_back(std::hash<std::string>{}(node->GUID));
    }
    std::vector<std::size_t> first(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        // A node is its own first unless an earlier twin turns up: GUIDs a, b, a give 0, 1, 0.
        first[i] = i;
        for (std::size_t j = 0; j < i; ++j) {
            if (hashes[j] == hashes[i] && nodes[j]->GUID == nodes[i]->GUID) {
                first[i] = j;
                break;
            }
        }
    }
    return first;
}

}  // namespace

std::unique_ptr<EntityBehaviourStateMachine> EntityBehaviourStateMachine::CreateEntityBehaviourStateMachine()
    const {
    auto copy = std::make_unique<EntityBehaviourStateMachine>();
    copy->GraphName = GraphName;
    copy->reportedNodeWithoutNext_ = reportedNodeWithoutNext_;
    copy->Started = Started;
    copy->nodes_.reserve(nodes_.size());
    for (const auto& node : nodes_) {
        // One clone for each node, in the same order, and all of them before RelinkNodes, which
        // pairs the two lists by index.
        copy->nodes_.push_back(node->Clone());
    }
    RelinkNodes(*copy);
    // Has to follow RelinkNodes, which finds the copy's RootNode; before that it is null.
    copy->CurrentNode = copy->RootNode;
    return copy;
}

void EntityBehaviourStateMachine::RelinkNodes(EntityBehaviourStateMachine& copiedStateMachine) const {
    const std::vector<std::size_t> firstOfGuid = FirstNodeOfEachGuid(nodes_);
    const auto& copies = copiedStateMachine.nodes_;
    // The node of the target's GUID in the copy: clones sit at their template's index.
    const auto copyOf = [&](const StateNode& target) {
        for (std::size_t i = 0; i < nodes_.size(); ++i) {
            // Matched by address, as GUIDs may repeat; the result is then the clone of the first
            // twin.
            if (nodes_[i].get() == &target) {
                return copies[firstOfGuid[i]].get();
            }
        }
        // Reached for a target that is not among this graph's own nodes; null if the copy has no
        // such GUID either.
        return copiedStateMachine.GetStateByGUID(target.GUID);
    };
    copiedStateMachine.RootNode = nullptr;
    for (std::size_t i = 0; i < copies.size(); ++i) {
        StateNode& copy = *copies[i];
        // A later twin takes the edges of the first node with its GUID: for a, b, a the clone at
        // index 2 is relinked like node 0.
        copy.RelinkEdgesLike(*nodes_[firstOfGuid[i]], copyOf);
        // The kind is final: comparing types answers what a cast would, without its search.
        if (typeid(copy) == typeid(StartingState)) {
            copiedStateMachine.RootNode = &copy;
        }
    }
}

StateNode* EntityBehaviourStateMachine::OnUpdate(EntityBehaviour& entity) {
    if (!Started) {
        // The first step begins at RootNode, whatever CurrentNode was set to before it.
        CurrentNode = RootNode;
        Started = true;
    }
    if (CurrentNode == nullptr) {
        return nullptr;
    }
    // Kept because CurrentNode may change in the next line, and the flag tested below belongs to
    // the node that ran.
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

// Takes the first interrupt node with this id and leaves the graph as it is when there is none.
// The interrupt's own actions wait for the next OnUpdate.
void EntityBehaviourStateMachine::CallInterupt(std::string_view id) {
    for (const auto& node : nodes_) {
        auto* interrupt = dynamic_cast<InterruptState*>(node.get());
        if (interrupt == nullptr || interrupt->ID != id) {
            continue;
        }
        if (CurrentNode != nullptr) {
            // The outgoing node is left outside UpdateState here, so the OnStop call made there
            // does not cover it.
            CurrentNode->ForceStop();
        }
        CurrentNode = interrupt;
        return;
    }
}

void EntityBehaviourStateMachine::SendCommandToNodes(std::string_view id) {
    // Only the current node is asked, so a command for another node is dropped. The cast of a null
    // CurrentNode gives null and nothing happens.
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
    // The front node need not be RootNode, since nodes keep the order they were added in.
    CurrentNode = nodes_.empty() ? nullptr : nodes_.front().get();
}

StateNode& EntityBehaviourStateMachine::AddNode(std::unique_ptr<StateNode> node) {
    // Needs a non-null node. The reference is taken before the move empties the pointer and stays
    // valid, because the vector moves only the pointers when it grows.
    StateNode& added = *node;
    nodes_.push_back(std::move(node));
    if (RootNode == nullptr && dynamic_cast<StartingState*>(&added) != nullptr) {
        RootNode = &added;
    }
    return added;
}
