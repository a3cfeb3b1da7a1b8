/*
 * Wraps a node's OnStart, OnUpdate and OnStop into one step that starts it when needed and stops
 * it in the step that leaves it.
 */
#include "entities/EntityBehaviour/StateMachine/StateNode.h"

#include "entities/EntityBehaviour/EntityBehaviour.h"

StateNode* StateNode::UpdateState(EntityBehaviour& entity) {
    if (!Started) {
        OnStart(entity);
        Started = true;
    }
    StateNode* next = OnUpdate(entity);
    lastStepFoundNoNode_ = next == nullptr;
    if (next == nullptr) {
        // Null keeps the node in force, so only the flag tells this from choosing to stay.
        next = this;
    }
    NextState = next;
    if (NextState != this) {
        OnStop(entity);
        // Makes a later visit run OnStart again.
        Started = false;
    }
    return NextState;
}

void StateNode::InvokeAction(EntityBehaviour& entity, const std::string& methodName) {
    engine::Component* component = entity.EntityComponent();
    if (component == nullptr || methodName.empty()) {
        return;
    }
    component->Invoke(methodName, 0.0f);
}
