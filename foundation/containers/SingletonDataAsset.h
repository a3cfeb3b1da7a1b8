#pragma once

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "engine/reflect/JsonSerialize.h"
#include "engine/util/DataFolder.h"
#include "engine/util/Files.h"
#include "foundation/containers/SingletonDataAssetLog.h"
#include "foundation/containers/TypeName.h"

// A data asset that exists once, found by its type: the content folder (any sub-folder) holds it
// as "<SimpleTypeName>.json", a JSON object of the asset's fields. The first lookup reads it and
// the asset is kept for the rest of the run.
//
//     class PoolCollection : public SingletonDataAsset<PoolCollection> { ... Fields ... };
//     PoolCollection::Instance().PooledEntityDictionary
//
// A missing asset is a broken build, not a player's problem, so it throws (the caller's
// operation stops there).
template <class T>
class SingletonDataAsset {
public:
    static T& Instance() {
        std::shared_ptr<T>& cached = Cache();
        if (!cached) {
            cached = LoadFromContent();
        }
        return *cached;
    }

    // Replaces the cached asset; for tests and tools that build the asset in code.
    static void Provide(std::shared_ptr<T> asset) { Cache() = std::move(asset); }
    static void Forget() { Cache().reset(); }

private:
    static std::shared_ptr<T>& Cache() {
        static std::shared_ptr<T> cache;
        return cache;
    }

    static std::shared_ptr<T> LoadFromContent() {
        const std::vector<std::filesystem::path> found = FindAssetFiles();
        if (found.empty()) {
            throw std::runtime_error("Could not find any Single Scriptable Objects of type [" +
                                     std::string(TypeName<T>()) + "] in Resources");
        }
        if (found.size() > 1) {
            LogSingletonDataAssetWarning(
                "Multiple instances of the Singleton Scriptable Object of type [" +
                std::string(TypeName<T>()) +
                "] in Resources, please remove any additional instances of this type");
        }
        auto asset = std::make_shared<T>();
        std::string text;
        if (engine::ReadTextFile(found.front(), text)) {
            std::string error;
            if (!engine::FromJsonText(text, *asset, &error)) {
                LogSingletonDataAssetWarning(found.front().string() + " is not JSON: " + error);
            }
        }
        return asset;
    }

    // Sorted by path, so which of several copies wins does not depend on the file system.
    static std::vector<std::filesystem::path> FindAssetFiles() {
        const std::string fileName = std::string(SimpleTypeName<T>()) + ".json";
        std::vector<std::filesystem::path> found;
        std::error_code error;
        const std::filesystem::path root = engine::ContentFolder::Path();
        for (auto it = std::filesystem::recursive_directory_iterator(root, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            if (it->is_regular_file() && it->path().filename() == fileName) {
                found.push_back(it->path());
            }
        }
        std::sort(found.begin(), found.end());
        return found;
    }
};
