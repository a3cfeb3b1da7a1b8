/*
 * Loads brain settings and graphs from JSON and keeps them in one process-wide map keyed by brain
 * type. Two routes fill the map: the content check stores brains that read without a problem, and
 * Find reads the others on first request. Both go through ReadBrainFile and ReadSettings, which
 * gather faults as text and leave logging to the caller. A failed read in Find stays as a null
 * entry, so it is not tried again until Clear. FindProblems reads the files afresh and leaves the
 * map alone.
 */
#include "entities/EntityBehaviour/EntityBrainLibrary.h"

#include <map>
#include <memory>
#include <set>

#include "devtools/logging/Debug.h"
#include "engine/reflect/JsonSerialize.h"
#include "engine/reflect/JsonText.h"
#include "engine/util/DataFolder.h"
#include "engine/util/Files.h"
#include "entities/EntityBehaviour/StateMachine/BehaviourGraphFile.h"
#include "entities/EntityBehaviour/StateMachine/EntityBehaviourStateMachine.h"
#include "foundation/assets/AssetController.h"
#include "foundation/assets/ContentValidation.h"

namespace {

using BrainType = EntityBrainLibrary::BehaviourBrainType;

struct Entry {
    std::unique_ptr<EntityBehaviourData> settings;  // null when the file did not read
};

std::map<BrainType, Entry>& Cache() {
    static std::map<BrainType, Entry> cache;
    return cache;
}

// The brain table's row when the assets are loaded, else the brain's own name: tests and tools
// read the brain files without the asset controller, by design.
std::string FileNameOf(BrainType brainType) {
    if (const AssetController* assets = AssetController::Instance()) {
        const std::string* name = assets->EntityBrainAsset.GetBrainSettingsName(brainType);
        // An empty name stands for a brain without a row: ReadBrainFile reports it without
        // touching the disk, and FindProblems skips it.
        return name != nullptr ? *name : std::string();
    }
    return std::string(engine::EnumName(brainType));
}

std::filesystem::path SettingsFolder() {
    return engine::ContentFolder::Path() / "data" / "EntityBehaviourData";
}

bool ReadBrainFile(const std::string& name, EntityBehaviourData& settings,
                   std::vector<std::string>& problems) {
    std::string text;
    if (name.empty() || !engine::ReadTextFile(SettingsFolder() / (name + ".json"), text)) {
        problems.push_back("behaviour settings " + name + ".json are missing");
        return false;
    }
    return EntityBrainLibrary::ReadSettings(text, name, settings, problems);
}

// Start-up content checks: every brain the table names reads and its graph is whole. A brain
// that reads without a problem is kept for its first Find, which would read the same file again
// and have nothing to log; one with problems is left to Find, which logs them as it reads.
void CheckBrains(const AssetController& assets, std::vector<std::string>& missing) {
    // Find takes its names from the live controller, so results read through another set of assets
    // must not enter the cache.
    const bool namesFromThese = AssetController::Instance() == &assets;
    for (const auto& [type, name] : assets.EntityBrainAsset.BrainData) {
        auto settings = std::make_unique<EntityBehaviourData>();
        // ReadBrainFile can succeed and still add problems, so the count is compared as well as
        // the result.
        const std::size_t problemsBefore = missing.size();
        const bool read = ReadBrainFile(name, *settings, missing);
        if (read && missing.size() == problemsBefore && namesFromThese && !Cache().contains(type)) {
            Cache()[type].settings = std::move(settings);
        }
    }
}

[[maybe_unused]] const bool registered = (ContentValidation::AddCheck(CheckBrains), true);

}  // namespace

// False only when the text is not a JSON object. Faults in the fields or the graph are added to
// `problems` and the result is still true, so callers that need a faultless brain must check both.
bool EntityBrainLibrary::ReadSettings(const std::string& text, const std::string& brainName,
                                      EntityBehaviourData& settings, std::vector<std::string>& problems) {
    std::string error;
    const std::optional<engine::Json> json = engine::ParseJsonText(text, &error);
    if (!json || !json->is_object()) {
        problems.push_back("behaviour settings " + brainName + " are not JSON: " + error);
        return false;
    }
    // Read before the graph, because the missing-graph test below depends on the StructureType
    // these fields may set.
    if (const auto fields = json->find("Settings"); fields != json->end()) {
        engine::ReadContext context;
        engine::FromJson(*fields, settings, &context);
        for (const std::string& problem : context.errors) {
            problems.push_back("behaviour settings " + brainName + ": " + problem);
        }
    }
    if (const auto graph = json->find("Graph"); graph != json->end()) {
        BehaviourGraphFile::ReadResult read = BehaviourGraphFile::Read(*graph, brainName);
        problems.insert(problems.end(), read.problems.begin(), read.problems.end());
        settings._entityBehaviourStateMachine = std::move(read.graph);
    } else if (settings.StructureType == EntityBehaviourData::Structure::EntityBehaviour) {
        problems.push_back("behaviour settings " + brainName + " are driven by a graph but have none");
    }
    return true;
}

const EntityBehaviourData* EntityBrainLibrary::Find(BehaviourBrainType brainType) {
    auto& cache = Cache();
    if (const auto found = cache.find(brainType); found != cache.end()) {
        return found->second.settings.get();
    }
    // The entry goes in before the read. If the read fails it stays null, and later calls return
    // that null without reading or logging again.
    Entry& entry = cache[brainType];
    auto settings = std::make_unique<EntityBehaviourData>();
    std::vector<std::string> problems;
    const bool read = ReadBrainFile(FileNameOf(brainType), *settings, problems);
    for (const std::string& problem : problems) {
        Debug::LogWarning(problem);
    }
    if (read) {
        entry.settings = std::move(settings);
    }
    return entry.settings.get();
}

std::vector<std::string> EntityBrainLibrary::FindProblems() {
    std::vector<std::string> problems;
    std::set<std::string> seen;
    for (const auto& entry : engine::EnumEntries<BehaviourBrainType>()) {
        const std::string name = FileNameOf(entry.value);
        // Brains may share a file; the set makes each name read once, so its faults are listed
        // once.
        if (!name.empty() && seen.insert(name).second) {
            EntityBehaviourData settings;
            ReadBrainFile(name, settings, problems);
        }
    }
    return problems;
}

// Destroys the settings, so pointers handed out by Find earlier must not be used afterwards.
void EntityBrainLibrary::Clear() {
    Cache().clear();
}
