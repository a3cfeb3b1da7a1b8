#pragma once

#include <string>
#include <vector>

#include "entities/data/EntityBehaviourData.h"

// The behaviour settings of every brain type, read once from the files the brain table names
// (content/data/EntityBehaviourData/NAME.json: the settings and the brain's graph). Entities
// copy the settings they use; the graph in them is the shared template.
class EntityBrainLibrary {
public:
    using BehaviourBrainType = EntityBehaviourData::BehaviourBrainType;

    // Null (and an error logged once) when the brain has no row or its file does not read.
    static const EntityBehaviourData* Find(BehaviourBrainType brainType);
    // Reads one settings file's text; `problems` gets every fault of its graph.
    static bool ReadSettings(const std::string& text, const std::string& brainName,
                             EntityBehaviourData& settings, std::vector<std::string>& problems);
    // Faults of every brain file the brain table names.
    static std::vector<std::string> FindProblems();
    // Forgets what was read (tests, a content reload).
    static void Clear();
};
