#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Json.h"

class EntityBehaviourStateMachine;

// Behaviour graphs as content files write them: a list of nodes, each with its kind, GUID,
// editor name and position, its authored fields and its edges as edge kind -> GUID.
//
//   {"Nodes": [{"Kind": "StartingState", "GUID": "start", "Edges": {"Default": "wander"}},
//              {"Kind": "WanderState", "GUID": "wander", "Fields": {...}, "Edges": {...}}]}
namespace BehaviourGraphFile {

struct ReadResult {
    std::shared_ptr<EntityBehaviourStateMachine> graph;
    // Every fault found, one message each; the graph is still made of what could be read.
    std::vector<std::string> problems;
};

ReadResult Read(const engine::Json& json, const std::string& graphName);

}  // namespace BehaviourGraphFile
