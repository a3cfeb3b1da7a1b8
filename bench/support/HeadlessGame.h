#pragma once

// The game as the executable runs it headless, for benchmarks and end-to-end tests: a fresh
// temporary data folder, forgotten singletons, a fixed seed, the local services and the null
// render back end (so every frame builds and keeps its full draw list). Load a scene, then step.
#include <memory>

#include "engine/core/SceneManager.h"
#include "engine/core/Singleton.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Application.h"
#include "engine/util/DataFolder.h"
#include "engine/util/MainThreadQueue.h"
#include "engine/util/Preferences.h"
#include "engine/util/TemporaryFolder.h"
#include "platform/Services.h"

namespace bench {

class HeadlessGame {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    explicit HeadlessGame(std::uint32_t seed = 1) {
        engine::DataFolder::SetPath(folder_.Path());
        engine::Preferences::ResetForTests();
        engine::SingletonRegistry::ResetAll();
        engine::SceneManager::Reset();
        engine::ApplicationOptions options;
        options.headless = true;
        options.seed = seed;
        options.seedSet = true;
        app_ = std::make_unique<engine::Application>(options);
        platform::Services::Start(platform::ServiceSettings{});
        engine::RenderSystem::Get().Install(app_->world());
        engine::RenderSystem::Get().SetBackend(&backend_);
    }
    ~HeadlessGame() {
        app_.reset();
        engine::RenderSystem::Get().SetBackend(nullptr);
        platform::Services::Stop();
        engine::SingletonRegistry::ResetAll();
        engine::SceneManager::Reset();
        engine::MainThread::Drain();
        engine::Preferences::ResetForTests();
        engine::DataFolder::SetPath({});
    }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    engine::Application& app() { return *app_; }
    void Step() { app_->StepFrame(kFrameSeconds); }

private:
    engine::TemporaryFolder folder_{"hoplin-headless"};
    engine::NullRenderBackend backend_{540, 960};
    std::unique_ptr<engine::Application> app_;
};

}  // namespace bench
