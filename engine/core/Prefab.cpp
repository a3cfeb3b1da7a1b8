#include "engine/core/Prefab.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/SceneBuilder.h"
#include "engine/reflect/JsonReader.h"
#include "engine/util/DataFolder.h"
#include "engine/util/Files.h"
#include "engine/util/Log.h"

namespace engine {
namespace {
// A failed load is remembered as a null entry so that it is reported once.
std::map<std::string, std::optional<Json>, std::less<>>& Cache() {
    static std::map<std::string, std::optional<Json>, std::less<>> cache;
    return cache;
}

std::set<std::string>& ReportedLoops() {
    static std::set<std::string> reported;
    return reported;
}

// Each prefab with its base chain applied, made on its first instantiation, so that pools
// filling many copies do not merge the same descriptions again for each one. Null when the
// chain loops. Registering or clearing prefabs drops them all (a base may have changed).
std::map<std::string, std::optional<Json>, std::less<>>& Expansions() {
    static std::map<std::string, std::optional<Json>, std::less<>> expansions;
    return expansions;
}
}  // namespace

const Json* PrefabLibrary::Find(std::string_view name) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end())
        return it->second ? &*it->second : nullptr;
    std::optional<Json> loaded;
    std::string text;
    const auto path = ContentFolder::Path() / "prefabs" / (std::string(name) + ".json");
    if (!ReadTextFile(path, text)) {
        Log::Error("Prefab not found: " + std::string(name));
    } else {
        Json parsed = ParseJsonOrDiscarded(text);
        if (parsed.is_discarded() || !parsed.is_object()) {
            Log::Error("Prefab does not parse: " + std::string(name));
        } else {
            loaded = std::move(parsed);
        }
    }
    auto [it, inserted] = cache.emplace(std::string(name), std::move(loaded));
    (void)inserted;
    return it->second ? &*it->second : nullptr;
}

bool PrefabLibrary::Exists(std::string_view name) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end())
        return it->second.has_value();
    return FileExists(ContentFolder::Path() / "prefabs" / (std::string(name) + ".json"));
}

void PrefabLibrary::Register(std::string_view name, Json description) {
    Cache()[std::string(name)] = std::move(description);
    Expansions().clear();
}

void PrefabLibrary::Clear() {
    Cache().clear();
    Expansions().clear();
    ReportedLoops().clear();
}

void PrefabLibrary::ReportBaseLoop(const std::vector<std::string>& chain) {
    if (chain.empty())
        return;
    // The loop is what follows the first visit of the repeated name; entered anywhere, it is
    // the same loop, so it is remembered from its smallest name on.
    const auto loopBegin = std::find(chain.begin(), chain.end(), chain.back());
    std::vector<std::string> loop(loopBegin, chain.end() - 1);
    if (loop.empty())
        return;
    std::rotate(loop.begin(), std::min_element(loop.begin(), loop.end()), loop.end());
    std::string key;
    for (const std::string& name : loop)
        key += name + "\n";
    if (!ReportedLoops().insert(key).second)
        return;
    std::string text;
    for (const std::string& name : chain)
        text += (text.empty() ? "" : " -> ") + name;
    Log::Error("Prefab base chain loops: " + text + "; nothing is built from it");
}

namespace {
// A description that only names the prefab as its base expands to the prefab itself, with the
// prefab at the head of its base chain.
Json DescriptionOf(const PrefabRef& prefab) {
    return Json{{"prefab", prefab.name}};
}

// The prefab with its base chain applied, or null (unknown, or its chain loops).
const Json* ExpandedPrefab(const PrefabRef& prefab) {
    if (!PrefabLibrary::Find(prefab.name))
        return nullptr;
    auto& expansions = Expansions();
    auto it = expansions.find(prefab.name);
    if (it == expansions.end()) {
        Json expanded = SceneBuilder::ExpandPrefab(DescriptionOf(prefab));
        std::optional<Json> kept;
        if (!expanded.is_null())
            kept = std::move(expanded);
        it = expansions.emplace(prefab.name, std::move(kept)).first;
    }
    return it->second ? &*it->second : nullptr;
}
}  // namespace

GameObject* Instantiate(const PrefabRef& prefab, Transform* parent) {
    const Json* expanded = ExpandedPrefab(prefab);
    return expanded ? SceneBuilder::BuildOneExpanded(*expanded, parent) : nullptr;
}

GameObject* Instantiate(const PrefabRef& prefab, Vector3 position, Quaternion rotation, Transform* parent) {
    const Json* expanded = ExpandedPrefab(prefab);
    if (!expanded)
        return nullptr;
    // At the root, local is world: place before Awake, as callbacks may read the position.
    const SceneBuilder::RootPose pose{position, rotation.EulerAngles()};
    GameObject* object = SceneBuilder::BuildOneExpanded(*expanded, parent, parent ? nullptr : &pose);
    if (object && parent) {
        object->transform().SetPosition(position);
        object->transform().SetRotation(rotation);
    }
    return object;
}

GameObject* Instantiate(const GameObject& original, Transform* parent) {
    Json description = SceneBuilder::Describe(original);
    description["name"] = original.Name() + "(Clone)";
    GameObject* clone = SceneBuilder::BuildOne(description, parent);
    if (clone && !parent) {
        // A root clone keeps the original's world pose.
        clone->transform().SetPosition(original.transform().Position());
        clone->transform().SetRotation(original.transform().Rotation());
    }
    return clone;
}

}  // namespace engine
