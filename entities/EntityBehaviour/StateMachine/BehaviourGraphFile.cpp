/*
 * Turns the JSON form of a behaviour graph into an EntityBehaviourStateMachine in two passes. Read
 * first makes the nodes through ReadNode and adds them to the graph, then has WireEdges join them
 * by GUID, since an edge may name a node that comes later in the list. The helpers append their
 * messages to one shared problems list, and reading goes on past a faulty node or edge. A caller
 * therefore gets a graph even from a faulty list and has to look at problems to know whether it is
 * whole.
 */
#include "entities/EntityBehaviour/StateMachine/BehaviourGraphFile.h"

#include <functional>
#include <map>
#include <set>

#include "entities/EntityBehaviour/StateMachine/BasicState.h"
#include "entities/EntityBehaviour/StateMachine/ControlStates.h"
#include "entities/EntityBehaviour/StateMachine/EntityBehaviourStateMachine.h"
#include "entities/EntityBehaviour/StateMachine/PerformActionState.h"
#include "entities/EntityBehaviour/States/FollowState.h"
#include "entities/EntityBehaviour/States/IdleState.h"
#include "entities/EntityBehaviour/States/RetreatState.h"
#include "entities/EntityBehaviour/States/WanderState.h"

namespace BehaviourGraphFile {
namespace {

using Factory = std::function<std::unique_ptr<StateNode>()>;

// The lambda returns a unique_ptr<T>, which std::function converts to a unique_ptr<StateNode>, so
// T has to derive from StateNode.
template <class T>
Factory Make() {
    return [] { return std::make_unique<T>(); };
}

// A node kind can be read only if it has an entry here. The table is built once, on the first
// call, so ReadNode may compare an iterator from one call with end() from another.
const std::map<std::string, Factory, std::less<>>& Kinds() {
    static const std::map<std::string, Factory, std::less<>> kinds = {
        {"StartingState", Make<StartingState>()},
        {"InterruptState", Make<InterruptState>()},
        {"WaitForCommandState", Make<WaitForCommandState>()},
        {"WaitForChoiceState", Make<WaitForChoiceState>()},
        {"PerformActionState", Make<PerformActionState>()},
        {"BasicState", Make<BasicState>()},
        {"IdleState", Make<IdleState>()},
        {"WanderState", Make<WanderState>()},
        {"RetreatState", Make<RetreatState>()},
        {"FollowState", Make<FollowState>()},
    };
    return kinds;
}

// Gives the fallback both for an absent key and for a value that is not a string; neither adds a
// message.
std::string StringOr(const engine::Json& json, const char* key, std::string fallback) {
    const auto found = json.find(key);
    return found != json.end() && found->is_string() ? found->get<std::string>() : fallback;
}

// Null is returned only for an unknown kind. Bad fields leave messages in problems, and the node
// is still returned.
std::unique_ptr<StateNode> ReadNode(const engine::Json& entry, std::size_t index, const std::string& where,
                                    std::vector<std::string>& problems) {
    const std::string kind = StringOr(entry, "Kind", "");
    const auto factory = Kinds().find(kind);
    if (factory == Kinds().end()) {
        problems.push_back(where + ": node " + std::to_string(index) + " has unknown kind \"" + kind + "\"");
        return nullptr;
    }
    std::unique_ptr<StateNode> node = factory->second();
    node->GUID = StringOr(entry, "GUID", "");
    node->Name = StringOr(entry, "Name", kind);
    if (const auto position = entry.find("Position"); position != entry.end()) {
        engine::FromJson(*position, node->Position);
    }
    if (const auto fields = entry.find("Fields"); fields != entry.end()) {
        // A context of its own for each node, so the errors below can be tied to this node's GUID,
        // which is already set by now.
        engine::ReadContext context;
        node->ReadFields(*fields, context);
        for (const std::string& error : context.errors) {
            problems.push_back(where + ": node " + node->GUID + ": " + error);
        }
    }
    return node;
}

void WireEdges(const engine::Json& entry, StateNode& node, const EntityBehaviourStateMachine& graph,
               const std::string& where, std::vector<std::string>& problems) {
    const auto edges = entry.find("Edges");
    if (edges == entry.end() || !edges->is_object()) {
        return;
    }
    for (const auto& [edgeName, target] : edges->items()) {
        NodeTransitionType edge{};
        // The name has to be parsed first, as HasKey tests the parsed value. "ChoiceA" on a
        // StartingState parses but is reported and skipped, because that kind declares only
        // Default.
        if (!engine::EnumFromName(edgeName, edge) || !node.Children().HasKey(edge)) {
            problems.push_back(where + ": node " + node.GUID + " has no edge kind " + edgeName);
            continue;
        }
        const std::string guid = target.is_string() ? target.get<std::string>() : "";
        // For a GUID used twice this finds the node that was added first.
        StateNode* const child = graph.GetStateByGUID(guid);
        if (child == nullptr) {
            problems.push_back(where + ": edge " + edgeName + " of node " + node.GUID +
                               " names missing node \"" + guid + "\"");
            continue;
        }
        node.Children().Set(edge, child);
    }
}

}  // namespace

ReadResult Read(const engine::Json& json, const std::string& graphName) {
    ReadResult result;
    result.graph = std::make_shared<EntityBehaviourStateMachine>();
    result.graph->GraphName = graphName;
    const std::string where = "behaviour graph " + graphName;
    const auto nodes = json.find("Nodes");
    if (nodes == json.end() || !nodes->is_array()) {
        // The graph returned here has no nodes and a null RootNode, so stepping it gives null.
        result.problems.push_back(where + " has no node list");
        return result;
    }
    std::set<std::string> guids;
    // Pairs each made node with its entry for the second pass, because entries of unknown kind are
    // skipped and positions in the two lists can differ. The node pointers stay good as the graph
    // grows, since it owns the nodes through unique_ptr.
    std::vector<std::pair<const engine::Json*, StateNode*>> read;
    int starts = 0;
    for (std::size_t i = 0; i < nodes->size(); ++i) {
        const engine::Json& entry = (*nodes)[i];
        std::unique_ptr<StateNode> node = ReadNode(entry, i, where, result.problems);
        if (!node) {
            continue;
        }
        if (!guids.insert(node->GUID).second) {
            // The twin is still added below.
            result.problems.push_back(where + ": GUID \"" + node->GUID + "\" is used twice");
        }
        starts += node->Kind() == "StartingState" ? 1 : 0;
        read.emplace_back(&entry, &result.graph->AddNode(std::move(node)));
    }
    if (starts != 1) {
        result.problems.push_back(where + " has " + std::to_string(starts) +
                                  " starting nodes instead of one");
    }
    for (const auto& [entry, node] : read) {
        WireEdges(*entry, *node, *result.graph, where, result.problems);
    }
    return result;
}

}  // namespace BehaviourGraphFile
