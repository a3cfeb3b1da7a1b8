/*
 * Serves object behaviour settings by name from one map shared by the whole program. Find answers
 * from the map and reads the JSON file only for a name it does not hold yet; the result is stored
 * either way. Register puts settings in directly, and Clear empties the map, so later lookups read
 * the files again. Callers asking for the same name get the same object, so a change through one
 * pointer shows in the others.
 */
#include <map>
#include <string>

#include "devtools/logging/Debug.h"
#include "engine/reflect/JsonSerialize.h"
#include "engine/util/DataFolder.h"
#include "engine/util/Files.h"
#include "world/behaviour/ObjectBehaviourData.h"

namespace {

// Null entries remember names that did not read, so each is reported once.
std::map<std::string, std::shared_ptr<ObjectBehaviourData>, std::less<>>& Assets() {
    static std::map<std::string, std::shared_ptr<ObjectBehaviourData>, std::less<>> assets;
    return assets;
}

std::shared_ptr<ObjectBehaviourData> ReadAsset(const std::string& name) {
    const auto path = engine::ContentFolder::Path() / "data" / "ObjectBehaviourData" / (name + ".json");
    std::string text;
    if (!engine::ReadTextFile(path, text)) {
        Debug::LogError("No object behaviour settings named '" + name + "'; its objects stay still");
        return nullptr;
    }
    auto settings = std::make_shared<ObjectBehaviourData>();
    std::string error;
    if (!engine::FromJsonText(text, *settings, &error)) {
        Debug::LogError("The object behaviour settings '" + name + "' do not read: " + error +
                        "; its objects stay still");
        return nullptr;
    }
    return settings;
}

}  // namespace

std::shared_ptr<ObjectBehaviourData> ObjectBehaviourLibrary::Find(std::string_view name) {
    auto& assets = Assets();
    if (const auto found = assets.find(name); found != assets.end()) {
        return found->second;
    }
    const std::string key(name);
    // An empty name gives null without a file access or an error message.
    auto settings = key.empty() ? nullptr : ReadAsset(key);
    assets.emplace(key, settings);
    return settings;
}

void ObjectBehaviourLibrary::Register(std::string name, std::shared_ptr<ObjectBehaviourData> settings) {
    // Replaces an existing entry, a remembered failure included.
    Assets()[std::move(name)] = std::move(settings);
}

void ObjectBehaviourLibrary::Clear() {
    Assets().clear();
}
