#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/reflect/Json.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

// Progress of an asynchronous scene load. Progress climbs to 0.9 while the file is read and
// parsed, then waits there while allowSceneActivation is false; activation builds the scene and
// sets progress to 1 and isDone.
struct AsyncOperation {
    std::string sceneName;
    LoadSceneMode mode = LoadSceneMode::Single;
    float progress = 0.0f;
    bool isDone = false;
    bool allowSceneActivation = true;
    bool failed = false;
    std::function<void(AsyncOperation&)> completed;
};

// Loads scenes from content/scenes/NAME.json ({"name": ..., "objects": [...]}, see
// SceneBuilder). A single load destroys every object outside the persistent scene first.
// Loads are applied at the end of a frame, after deferred destruction, so objects never see a
// half-built scene.
class SceneManager {
public:
    // Applied at the end of the current frame (immediately when no frame is running).
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Builds at once, outside the frame loop (start-up and tests). False when the scene is missing.
    static bool LoadSceneNow(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::string ActiveSceneName();

    // Scene texts that take precedence over files (tests, generated content).
    static void RegisterSceneText(std::string_view name, std::string_view json);
    static void ClearRegisteredScenes();

    // Frame loop: advances pending loads by one step. Called by the runtime at the end of a frame.
    static void Tick();
    static bool HasPendingLoads();
    static void Reset();
};

}  // namespace engine
