/*
 * Decides where the game's writable data and its read-only content live. The data folder is
 * resolved once under a mutex: a candidate is chosen, made absolute, created on disk and then
 * cached until SetPath() marks it stale. The content folder is not cached, so its override and
 * environment variable are consulted on each call, and its path is returned as given, neither made
 * absolute nor created.
 */
#include "engine/util/DataFolder.h"

#include <cstdlib>
#include <mutex>
#include <system_error>

#include "engine/util/Log.h"

#ifndef HOPLIN_CONTENT_DIR
// Takes effect only when the build does not define the macro. Being relative, it is looked up from
// the current working directory.
#define HOPLIN_CONTENT_DIR "content"
#endif

namespace engine {

namespace {

// Unset and empty mean the same, as the XDG rules ask.
std::filesystem::path PathFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::filesystem::path(value) : std::filesystem::path();
}

// The first usable candidate wins, and an empty path means that a candidate is absent. The result
// may still be relative; Tidy() deals with that.
std::filesystem::path ChooseDataFolder(const std::filesystem::path& explicitPath) {
    if (!explicitPath.empty()) {
        return explicitPath;
    }
    if (auto fromVariable = PathFromEnvironment("HOPLIN_DATA_DIR"); !fromVariable.empty()) {
        return fromVariable;
    }
    // A relative XDG_DATA_HOME is invalid and must be ignored.
    if (auto xdgDataHome = PathFromEnvironment("XDG_DATA_HOME"); xdgDataHome.is_absolute()) {
        return xdgDataHome / "hoplin";
    }
    if (auto home = PathFromEnvironment("HOME"); !home.empty()) {
        return home / ".local" / "share" / "hoplin";
    }
    Log::Warning("DataFolder: neither HOPLIN_DATA_DIR, XDG_DATA_HOME nor HOME is set; using ./hoplin-data");
    return "hoplin-data";
}

// Absolute, so a later change of working directory cannot move the folder, and without a
// trailing separator, so "/GameData.dat" can be appended to its text.
std::filesystem::path Tidy(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path tidy = std::filesystem::absolute(path, error);
    if (error) {
        tidy = path;
    }
    tidy = tidy.lexically_normal();
    // A path that ends in a separator has no file name: "/data/hoplin/" becomes "/data/hoplin".
    // The root "/" has no relative part either, so it is left alone.
    if (!tidy.has_filename() && tidy.has_relative_path()) {
        tidy = tidy.parent_path();
    }
    return tidy;
}

void CreateIfMissing(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        Log::Error("DataFolder: cannot create '" + folder.string() + "': " + error.message());
    }
}

struct DataFolderState {
    std::mutex mutex;
    std::filesystem::path explicitPath;
    std::filesystem::path resolved;
    bool isResolved = false;
};

DataFolderState& DataState() {
    static DataFolderState state;
    return state;
}

std::mutex contentMutex;
std::filesystem::path contentOverride;

}  // namespace

const std::filesystem::path& DataFolder::Path() {
    DataFolderState& state = DataState();
    const std::lock_guard lock(state.mutex);
    // The returned reference points at the cached path, which is assigned again only by the first
    // call after a SetPath().
    if (!state.isResolved) {
        state.resolved = Tidy(ChooseDataFolder(state.explicitPath));
        CreateIfMissing(state.resolved);
        state.isResolved = true;
    }
    return state.resolved;
}

std::string DataFolder::PathString() {
    return Path().string();
}

void DataFolder::SetPath(const std::filesystem::path& path) {
    DataFolderState& state = DataState();
    const std::lock_guard lock(state.mutex);
    state.explicitPath = path;
    // Only marks the cache stale. The new folder is tidied and created by the next Path(), so
    // setting a path touches no disk.
    state.isResolved = false;
}

std::filesystem::path ContentFolder::Path() {
    {
        // The lock covers just the override, which is returned as a copy, so a later SetPath()
        // cannot change a path already handed out.
        const std::lock_guard lock(contentMutex);
        if (!contentOverride.empty()) {
            return contentOverride;
        }
    }
    if (auto fromVariable = PathFromEnvironment("HOPLIN_CONTENT_DIR"); !fromVariable.empty()) {
        return fromVariable;
    }
    return HOPLIN_CONTENT_DIR;
}

void ContentFolder::SetPath(const std::filesystem::path& path) {
    const std::lock_guard lock(contentMutex);
    contentOverride = path;
}

}  // namespace engine
