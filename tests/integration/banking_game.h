#pragma once

// The real game from the start scene, headless, in a data folder of the test's choosing: what
// the banking tests start, restart and read through the status line.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/core/Singleton.h"
#include "engine/input/Input.h"
#include "engine/reflect/JsonText.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Application.h"
#include "engine/util/DataFolder.h"
#include "engine/util/Files.h"
#include "engine/util/MainThreadQueue.h"
#include "engine/util/Preferences.h"
#include "foundation/loading/LoadSceneController.h"
#include "foundation/save/SaveGameController.h"
#include "platform/Services.h"
#include "player/PlayerConcerns.h"
#include "world/RoomController.h"
#include "world/WorldController.h"

namespace banking_test {

class BankingGame {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;
    static constexpr int kFrameLimit = 60 * 60;

    explicit BankingGame(std::filesystem::path folder) : folder_(std::move(folder)) {}
    // A game drawn on a headless screen of this size, in pixels, whose frames can be read back.
    BankingGame(std::filesystem::path folder, int screenWidth, int screenHeight)
        : folder_(std::move(folder)),
          screen_(std::make_unique<engine::NullRenderBackend>(screenWidth, screenHeight)) {}
    ~BankingGame() { Stop(); }
    BankingGame(const BankingGame&) = delete;
    BankingGame& operator=(const BankingGame&) = delete;

    // Runs the loading scene until the world plays, then half a second more.
    void Start() {
        engine::DataFolder::SetPath(folder_);
        engine::Preferences::ResetForTests();
        engine::SingletonRegistry::ResetAll();
        engine::SceneManager::Reset();
        PlayerConcerns::ResetAll();
        engine::ApplicationOptions options;
        options.headless = true;
        options.seed = 1;
        options.seedSet = true;
        if (screen_) {
            options.windowWidth = screen_->Width();
            options.windowHeight = screen_->Height();
        }
        app_ = std::make_unique<engine::Application>(options);
        if (screen_) {
            engine::RenderSystem::Get().Install(app_->world());
            engine::RenderSystem::Get().SetBackend(screen_.get());
            engine::Input::SetScreenSize(screen_->Width(), screen_->Height());
        }
        platform::Services::Start(platform::ServiceSettings{});
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(engine::Application::kDefaultStartScene));
        int frames = 0;
        while (frames < kFrameLimit && !Playing()) {
            app_->StepFrame(kFrameSeconds);
            ++frames;
        }
        ASSERT_LT(frames, kFrameLimit) << app_->StatusLine();
        Step(30);
    }

    // Quits as the application would (pending saves are written), then forgets everything.
    void Stop() {
        if (!app_)
            return;
        app_->Shutdown();
        app_.reset();
        if (screen_) {
            engine::RenderSystem::Get().SetBackend(nullptr);
            engine::Input::SetScreenSize(engine::RenderSystem::kDefaultWidth,
                                         engine::RenderSystem::kDefaultHeight);
        }
        platform::Services::Stop();
        engine::SingletonRegistry::ResetAll();
        engine::SceneManager::Reset();
        engine::MainThread::Drain();
        engine::Input::Reset();
        PlayerConcerns::ResetAll();
        engine::Preferences::ResetForTests();
    }

    void Restart() {
        Stop();
        Start();
    }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i)
            app_->StepFrame(kFrameSeconds);
    }

    std::string StatusLine() const { return app_->StatusLine(); }
    std::string StatusField(const std::string& key) const {
        const std::string status = app_->StatusLine();
        const std::string prefix = " " + key + "=";
        const auto start = status.find(prefix);
        if (start == std::string::npos)
            return {};
        const auto from = start + prefix.size();
        return status.substr(from, status.find(' ', from) - from);
    }

    // What the game itself stores once the first room's tutorial ends, written as a forced save.
    static void CompleteFirstRoomTutorial() {
        RoomController* rooms = RoomController::Instance();
        ASSERT_NE(rooms, nullptr);
        rooms->SetTutorialDone();
        rooms->UnlockRoom(RoomTypes::RoomType::Room1, false);
        SaveGameController::Instance()->SaveGame(true);
    }

    // The acorns the save file on disk holds, and its carried pieces.
    void ReadSaveFile(float& acorns, std::size_t& carried) const {
        acorns = 0.0f;
        carried = 0;
        std::string text;
        ASSERT_TRUE(engine::ReadTextFile(folder_ / SaveGameController::kFileName, text));
        std::string error;
        const auto json = engine::ParseJsonText(text, &error);
        ASSERT_TRUE(json.has_value()) << error;
        for (const auto& entry : (*json)["CurrencySaveData"])
            if (entry["CurrencyType"] == 0)
                acorns = entry["Value"].get<float>();
        carried = (*json)["PlayerSlotList"].size();
    }

private:
    static bool Playing() {
        const WorldController* world = WorldController::Instance();
        return world && world->GamePlaying() && !LoadSceneController::Instance();
    }

    std::filesystem::path folder_;
    std::unique_ptr<engine::Application> app_;
    std::unique_ptr<engine::NullRenderBackend> screen_;
};

}  // namespace banking_test
