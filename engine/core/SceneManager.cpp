/*
 * Loads scenes either at once or through a queue that Tick advances by one stage per call. The
 * queue and the registered texts are statics shared by all callers. A queued load is read in one
 * Tick, rests in a second and is activated in a third or later one, while the caller follows it
 * through the shared AsyncOperation.
 */
#include "engine/core/SceneManager.h"

#include <map>
#include <vector>

#include "engine/core/SceneBuilder.h"
#include "engine/core/World.h"
#include "engine/reflect/JsonDiscard.h"
#include "engine/reflect/JsonReader.h"
#include "engine/util/DataFolder.h"
#include "engine/util/Files.h"
#include "engine/util/Log.h"

namespace engine {
namespace {
// Stage 0 is not read yet, 1 is parsed and 2 waits for activation. Unhindered, a load takes three
// Ticks, with progress 0.5, 0.9 and 1.
struct PendingLoad {
    std::shared_ptr<AsyncOperation> operation;
    Json scene;
    int stage = 0;
};

std::vector<PendingLoad>& Pending() {
    static std::vector<PendingLoad> pending;
    return pending;
}

// The transparent comparison lets a string_view be looked up without making a string of it.
std::map<std::string, std::string, std::less<>>& RegisteredTexts() {
    static std::map<std::string, std::string, std::less<>> texts;
    return texts;
}

bool ReadScene(std::string_view name, Json& out) {
    std::string text;
    if (auto it = RegisteredTexts().find(name); it != RegisteredTexts().end()) {
        text = it->second;
    } else if (!ReadTextFile(ContentFolder::Path() / "scenes" / (std::string(name) + ".json"), text)) {
        Log::Error("Scene not found: " + std::string(name));
        return false;
    }
    out = ParseJsonOrDiscarded(text);
    if (out.is_discarded() || !out.is_object()) {
        Log::Error("Scene does not parse: " + std::string(name));
        return false;
    }
    return true;
}

void Activate(const std::string& name, const Json& scene, LoadSceneMode mode) {
    World& world = World::Get();
    if (mode == LoadSceneMode::Single) {
        // Collected first, so that the loop does not depend on the world's scene list while it
        // unloads from it.
        std::vector<int> handles;
        world.LoadedScenes(handles);
        for (int h : handles)
            world.UnloadScene(h);
        // Carries out the destructions now, before the new scene is created.
        world.FlushDestructions();
    }
    const int handle = world.CreateScene(name);
    // Done in additive mode too. Build is given no scene, so the new one has to be active before
    // it runs.
    world.SetActiveScene(handle);
    // A named constant rather than a temporary: with lvalues on both sides the conditional below
    // yields a reference and copies nothing.
    static const Json kNoObjects = Json::array();
    // By reference: a scene's objects are megabytes of description.
    SceneBuilder::Build(scene.contains("objects") ? scene["objects"] : kNoObjects);
}
}  // namespace

// The name is not checked here; a missing scene shows later as `failed` on the operation.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    auto operation = std::make_shared<AsyncOperation>();
    operation->sceneName = std::string(name);
    operation->mode = mode;
    Pending().push_back({operation, Json(), 0});
    return operation;
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    LoadSceneAsync(name, mode);
}

// Goes past the queue, so loads already waiting stay there. The scene is read before anything is
// unloaded, so a failure leaves the world as it was.
bool SceneManager::LoadSceneNow(std::string_view name, LoadSceneMode mode) {
    Json scene;
    if (!ReadScene(name, scene))
        return false;
    Activate(std::string(name), scene, mode);
    DiscardJson(scene);
    return true;
}

std::string SceneManager::ActiveSceneName() {
    World* world = World::TryGet();
    return world ? std::string(world->SceneName(world->ActiveScene())) : std::string();
}

void SceneManager::RegisterSceneText(std::string_view name, std::string_view json) {
    RegisteredTexts()[std::string(name)] = std::string(json);
}

void SceneManager::ClearRegisteredScenes() {
    RegisteredTexts().clear();
}

bool SceneManager::HasPendingLoads() {
    return !Pending().empty();
}

// Dropped loads do not call `completed`, and their operations never become done. Registered texts
// stay.
void SceneManager::Reset() {
    Pending().clear();
}

void SceneManager::Tick() {
    if (Pending().empty())
        return;
    // One load at a time, in request order, like the engine's load queue.
    PendingLoad& load = Pending().front();
    AsyncOperation& op = *load.operation;
    switch (load.stage) {
        case 0:
            if (!ReadScene(op.sceneName, load.scene)) {
                op.failed = true;
                op.isDone = true;
                // Keeps the operation alive when the queue entry that held it is erased. The entry
                // goes before the callback, which may itself queue a load.
                auto done = load.operation;
                Pending().erase(Pending().begin());
                if (done->completed)
                    done->completed(*done);
                return;
            }
            op.progress = 0.5f;
            load.stage = 1;
            return;
        case 1:
            op.progress = 0.9f;
            load.stage = 2;
            return;
        default: {
            // A load held back here also holds up those queued behind it.
            if (!op.allowSceneActivation)
                return;
            auto done = load.operation;
            // Moved out because the entry is erased before activation: objects woken there may
            // queue loads, which can move the vector's elements.
            Json scene = std::move(load.scene);
            Pending().erase(Pending().begin());
            Activate(done->sceneName, scene, done->mode);
            done->progress = 1.0f;
            done->isDone = true;
            if (done->completed)
                done->completed(*done);
            DiscardJson(scene);
        }
    }
}

}  // namespace engine
