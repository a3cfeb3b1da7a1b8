#pragma once

#include <memory>
#include <string_view>

#include "engine/core/SceneManager.h"

// How the loading screen loads the game scene in the background. The engine's scene manager
// does it in play; tests script the load's progress instead.
class GameSceneLoader {
public:
    virtual ~GameSceneLoader() = default;
    // Starts loading the scene in place of the current scenes, with its activation held back.
    virtual std::shared_ptr<engine::AsyncOperation> LoadHeldBack(std::string_view sceneName) = 0;

    // The loader in use: the scene manager unless a test replaced it.
    static GameSceneLoader& Current();
    // Null restores the scene manager. The caller keeps the loader alive while it is in use.
    static void Replace(GameSceneLoader* loader);
};
