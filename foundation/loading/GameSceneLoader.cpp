/*
 * Hands out the loader in use: a scene manager version built on first use, or the replacement
 * while one is set.
 */
#include "foundation/loading/GameSceneLoader.h"

namespace {

class SceneManagerLoader final : public GameSceneLoader {
public:
    std::shared_ptr<engine::AsyncOperation> LoadHeldBack(std::string_view sceneName) override {
        std::shared_ptr<engine::AsyncOperation> load = engine::SceneManager::LoadSceneAsync(sceneName);
        // The load cannot finish until the caller sets this to true.
        load->allowSceneActivation = false;
        return load;
    }
};

GameSceneLoader* replacement = nullptr;

}  // namespace

GameSceneLoader& GameSceneLoader::Current() {
    static SceneManagerLoader sceneManager;
    return replacement ? *replacement : sceneManager;
}

void GameSceneLoader::Replace(GameSceneLoader* loader) {
    replacement = loader;
}
