/*
 * Keeps the ordered list of sorting layer names, where a name's index is its draw position. The
 * first lookup reads the list from sorting_layers.json through Loaded; SetNames replaces it or
 * drops it so that it is read again. Both ways of filling it go through EnsureDefault, on which
 * PositionOf's fallback relies.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <optional>
#include <set>

#include "engine/reflect/JsonText.h"
#include "engine/util/DataFolder.h"
#include "engine/util/Files.h"
#include "engine/util/Log.h"

namespace engine {
namespace {

struct LayerTable {
    std::optional<std::vector<std::string>> names;
    std::set<std::string, std::less<>> reportedUnknown;
    std::uint64_t generation = 1;
};

LayerTable& Table() {
    static LayerTable table;
    return table;
}

std::vector<std::string> ReadContentLayers() {
    std::vector<std::string> names;
    const auto path = ContentFolder::Path() / "sorting_layers.json";
    std::string text;
    if (ReadTextFile(path, text)) {
        std::string error;
        const auto json = ParseJsonText(text, &error);
        if (json && json->contains("layers") && (*json)["layers"].is_array()) {
            for (const auto& name : (*json)["layers"]) {
                // Entries that are not strings take no position, so later names move down by one.
                if (name.is_string())
                    names.push_back(name.get<std::string>());
            }
        } else {
            Log::Error("sorting_layers.json has no \"layers\" list" + (error.empty() ? "" : ": " + error));
        }
    }
    return names;
}

// A missing kDefault goes to the front: {Back, Front} then has Back at 1 and Front at 2. One
// already listed keeps its place, and layers before it get lower positions.
void EnsureDefault(std::vector<std::string>& names) {
    if (std::find(names.begin(), names.end(), SortingLayers::kDefault) == names.end())
        names.insert(names.begin(), SortingLayers::kDefault);
}

const std::vector<std::string>& Loaded() {
    LayerTable& table = Table();
    if (!table.names) {
        table.names = ReadContentLayers();
        EnsureDefault(*table.names);
    }
    return *table.names;
}

}  // namespace

int SortingLayers::PositionOf(std::string_view name) {
    const auto& names = Loaded();
    if (const auto found = std::find(names.begin(), names.end(), name); found != names.end())
        return static_cast<int>(found - names.begin());
    // The insertion succeeds only the first time, so each unknown name warns once until SetNames
    // clears the set.
    if (Table().reportedUnknown.emplace(name).second)
        Log::Warning("Unknown sorting layer '" + std::string(name) + "'; drawn as Default");
    // Recurses just once, because the loaded list contains kDefault.
    return PositionOf(kDefault);
}

bool SortingLayers::Exists(std::string_view name) {
    const auto& names = Loaded();
    return std::find(names.begin(), names.end(), name) != names.end();
}

const std::vector<std::string>& SortingLayers::Names() {
    return Loaded();
}

std::uint64_t SortingLayers::Generation() {
    return Table().generation;
}

void SortingLayers::SetNames(std::vector<std::string> names) {
    LayerTable& table = Table();
    table.reportedUnknown.clear();
    ++table.generation;
    // An empty list means forget the names: the next lookup reads the file again. Elements reached
    // through Names() must not be used across this call.
    if (names.empty()) {
        table.names.reset();
        return;
    }
    EnsureDefault(names);
    table.names = std::move(names);
}

}  // namespace engine
