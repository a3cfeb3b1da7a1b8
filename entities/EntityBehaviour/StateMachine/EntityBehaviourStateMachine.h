#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "entities/EntityBehaviour/StateMachine/StateNode.h"

// A behaviour graph: typed nodes joined by typed edges. The graph a brain's settings name is a
// template that is never stepped; each entity steps its own copy. Outside code steers a copy
// only by interrupt, command and choice ids.
class EntityBehaviourStateMachine {
public:
    EntityBehaviourStateMachine() = default;
    EntityBehaviourStateMachine(const EntityBehaviourStateMachine&) = delete;
    EntityBehaviourStateMachine& operator=(const EntityBehaviourStateMachine&) = delete;

    // Called on the template: a private copy whose edges point into the copy and whose root is
    // the copied starting node.
    std::unique_ptr<EntityBehaviourStateMachine> CreateEntityBehaviourStateMachine() const;

    // One step of the node in force; the result is the node in force afterwards.
    StateNode* OnUpdate(EntityBehaviour& entity);

    void CallInterupt(std::string_view id);
    void SendCommandToNodes(std::string_view id);
    void SendChoiceToNodes(std::string_view id, bool choiceASelected);

    StateNode* GetStateByGUID(std::string_view guid) const;
    bool ContainsNodeWithGUID(const StateNode& node) const { return GetStateByGUID(node.GUID) != nullptr; }
    void DrawStateGizmos(EntityBehaviour& entity);

    // Resuming after the entity was enabled again: stepping goes on at the first node.
    void ResumeAtFirstNode();

    // Takes ownership; nodes keep the order they are added in.
    StateNode& AddNode(std::unique_ptr<StateNode> node);
    const std::vector<std::unique_ptr<StateNode>>& Nodes() const { return nodes_; }

    // The graph's name in messages (its brain's name).
    std::string GraphName;
    StateNode* RootNode = nullptr;
    bool Started = false;
    StateNode* CurrentNode = nullptr;

private:
    // `copiedStateMachine` holds a clone of each of this graph's nodes, in the same order.
    void RelinkNodes(EntityBehaviourStateMachine& copiedStateMachine) const;
    void ReportNodeWithoutNext(const StateNode& node);

    std::vector<std::unique_ptr<StateNode>> nodes_;
    // Shared by a template and its copies, so a faulty graph is reported once, not per entity.
    std::shared_ptr<bool> reportedNodeWithoutNext_ = std::make_shared<bool>(false);
};
