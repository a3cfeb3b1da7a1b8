#include "RealGame.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Singleton.h"
#include "engine/input/Input.h"
#include "engine/util/DataFolder.h"
#include "engine/util/MainThreadQueue.h"
#include "engine/util/Preferences.h"
#include "foundation/loading/LoadSceneController.h"
#include "platform/Services.h"
#include "player/PlayerConcerns.h"
#include "world/WorldController.h"

namespace engine::test {

namespace {
constexpr int kFrameLimit = 60 * 60;
}  // namespace

RealGame::~RealGame() {
    Stop();
    Preferences::ResetForTests();
}

bool RealGame::Start() {
    DataFolder::SetPath(dataFolder_.Path());
    Preferences::ResetForTests();
    SingletonRegistry::ResetAll();
    SceneManager::Reset();
    PlayerConcerns::ResetAll();
    ApplicationOptions options;
    options.headless = true;
    options.seed = 1;
    options.seedSet = true;
    app_ = std::make_unique<Application>(options);
    platform::Services::Start(platform::ServiceSettings{});
    if (!SceneManager::LoadSceneNow(Application::kDefaultStartScene))
        return false;
    int frames = 0;
    while (frames < kFrameLimit && !Playing()) {
        app_->StepFrame(kFrameSeconds);
        ++frames;
    }
    return frames < kFrameLimit;
}

void RealGame::Stop() {
    if (!app_)
        return;
    app_->Shutdown();
    app_.reset();
    platform::Services::Stop();
    SingletonRegistry::ResetAll();
    SceneManager::Reset();
    MainThread::Drain();
    Input::Reset();
}

bool RealGame::Playing() {
    const WorldController* world = WorldController::Instance();
    return world && world->GamePlaying() && !LoadSceneController::Instance();
}

void RealGame::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        app_->StepFrame(kFrameSeconds);
}

void RealGame::StepSeconds(float seconds) {
    for (float t = 0.0f; t < seconds; t += kFrameSeconds)
        app_->StepFrame(kFrameSeconds);
}

std::string RealGame::StatusField(std::string_view key) const {
    const std::string status = app_->StatusLine();
    const std::string prefix = " " + std::string(key) + "=";
    const auto start = status.find(prefix);
    if (start == std::string::npos)
        return {};
    const auto from = start + prefix.size();
    return status.substr(from, status.find(' ', from) - from);
}

}  // namespace engine::test
