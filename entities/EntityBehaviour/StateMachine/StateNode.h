#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/math/Vector2.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/ReadContext.h"
#include "entities/EntityBehaviour/StateMachine/ChildDictionary.h"

class EntityBehaviour;
class EntityBehaviourData;
class EntityBehaviourStateMachine;

// One node of a behaviour graph. The authored graph is a template; every entity steps a copy
// (EntityBehaviourStateMachine::CreateEntityBehaviourStateMachine), so the timers and flags a
// node keeps are the entity's own. Nodes find each other by GUID, which survives copying.
class StateNode {
public:
    virtual ~StateNode() = default;

    // The kind's name as graph files write it ("BasicState", ...).
    virtual std::string_view Kind() const = 0;

    virtual void OnStart(EntityBehaviour& entity) = 0;
    virtual void OnStop(EntityBehaviour& entity) = 0;
    virtual StateNode* OnUpdate(EntityBehaviour& entity) = 0;
    virtual void DrawStateGizmos(EntityBehaviour& /*entity*/) {}
    // A new node with this node's fields; its edges still name this node's graph.
    virtual std::unique_ptr<StateNode> Clone() const = 0;
    // On a copy: points the edges this kind relinks at `copyOf(target)` for each target of the
    // same edge of `twin`, the template node it was copied from; an edge the twin leaves unwired
    // is left alone.
    template <class CopyOf>
    void RelinkEdgesLike(const StateNode& twin, const CopyOf& copyOf) {
        for (const NodeTransitionType edge : RelinkedEdges()) {
            if (const StateNode* target = twin.Children().Get(edge)) {
                ChildDictionary_.Set(edge, copyOf(*target));
            }
        }
    }
    // Reads the kind's authored fields from a graph file.
    virtual void ReadFields(const engine::Json& fields, engine::ReadContext& context) = 0;

    // One step: starts the node when it is not started, asks it for the next node and stops it
    // when that is another node. A step that yields no node keeps this node, started.
    StateNode* UpdateState(EntityBehaviour& entity);
    void ForceStop() { Started = false; }

    ChildDictionary& Children() { return ChildDictionary_; }
    const ChildDictionary& Children() const { return ChildDictionary_; }
    // Whether the last step found no node to go on with (see UpdateState).
    bool LastStepFoundNoNode() const { return lastStepFoundNoNode_; }

    StateNode* NextState = nullptr;
    // The owning entity's settings, set when the node starts.
    const EntityBehaviourData* EntitySettings = nullptr;
    std::string Name;
    std::string GUID;
    engine::Vector2 Position;
    bool Started = false;

protected:
    explicit StateNode(ChildDictionary children) : ChildDictionary_(children) {}
    StateNode(const StateNode&) = default;

    // The edge kinds a copy repoints; the others keep naming the template's nodes.
    virtual std::span<const NodeTransitionType> RelinkedEdges() const = 0;

    // Asks the entity's controlling component to run the named method (nothing for an empty
    // name or when there is no component).
    static void InvokeAction(EntityBehaviour& entity, const std::string& methodName);

    ChildDictionary ChildDictionary_;

private:
    bool lastStepFoundNoNode_ = false;
};

// What every concrete kind shares: copying and reading its own fields.
template <class Derived, class Base = StateNode>
class StateNodeKind : public Base {
public:
    std::unique_ptr<StateNode> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    void ReadFields(const engine::Json& fields, engine::ReadContext& context) override;

protected:
    using Base::Base;
};

#include "engine/reflect/JsonSerialize.h"

template <class Derived, class Base>
void StateNodeKind<Derived, Base>::ReadFields(const engine::Json& fields, engine::ReadContext& context) {
    engine::FromJson(fields, static_cast<Derived&>(*this), &context);
}
