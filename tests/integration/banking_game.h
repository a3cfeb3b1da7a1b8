#pragma once

// The real game from the start scene, headless, in a data folder of the test's choosing: what
// the banking tests start, restart and read through the status line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/core/Singleton.h"
#include "engine/input/Input.h"
#include "engine/runtime/Application.h"
#include "engine/util/DataFolder.h"
#include "engine/util/MainThreadQueue.h"
#include "engine/util/Preferences.h"
#include "foundation/loading/LoadSceneController.h"
#include "foundation/save/SaveGameController.h"
#include "platform/Services.h"
#include "player/PlayerConcerns.h"
#include "world/RoomController.h"
#include "world/WorldController.h"

namespace banking_test {

struct Point {
    float x = 0.0f;
    float y = 0.0f;
};

class BankingGame {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;
    static constexpr int kFrameLimit = 60 * 60;
    // The HUD joystick's resting centre on the 540 x 960 window, and a full deflection.
    static constexpr float kJoystickX = 270.0f;
    static constexpr float kJoystickY = 750.0f;
    static constexpr float kThumbReach = 60.0f;
    // World units per second at full deflection.
    static constexpr float kWalkSpeed = 17.0f;

    explicit BankingGame(std::filesystem::path folder) : folder_(std::move(folder)) {}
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
        app_ = std::make_unique<engine::Application>(options);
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

    // A thumb that slides to (dx, dy) pixels off the joystick's centre, holds and lifts.
    void Drag(float dx, float dy, int holdFrames) {
        constexpr int kSlideFrames = 4;
        engine::Input::PushPointerDown(0, {kJoystickX, kJoystickY});
        Step(1);
        for (int i = 1; i <= kSlideFrames; ++i) {
            const float t = static_cast<float>(i) / kSlideFrames;
            engine::Input::PushPointerMove(0, {kJoystickX + dx * t, kJoystickY + dy * t});
            Step(1);
        }
        Step(holdFrames);
        engine::Input::PushPointerUp(0, {kJoystickX + dx, kJoystickY + dy});
        Step(2);
    }

    // Steers towards the point in short drags, looking at where the character is after each,
    // as a player watching the screen would.
    void WalkTo(Point target, float tolerance = 2.0f) {
        for (int attempt = 0; attempt < 60; ++attempt) {
            const Point at = PlayerPosition();
            const float dx = target.x - at.x;
            const float dy = target.y - at.y;
            const float distance = std::sqrt(dx * dx + dy * dy);
            if (distance <= tolerance)
                return;
            const int frames = std::max(1, std::min(40, static_cast<int>(distance / kWalkSpeed * 60.0f) - 6));
            // Screen y grows downwards.
            Drag(dx / distance * kThumbReach, -dy / distance * kThumbReach, frames);
        }
    }

    Point PlayerPosition() const {
        Point p;
        const std::string text = StatusField("player");
        EXPECT_EQ(std::sscanf(text.c_str(), "%f,%f", &p.x, &p.y), 2) << StatusLine();
        return p;
    }

    // What the game itself stores once the first room's tutorial ends, written as a forced save.
    static void CompleteFirstRoomTutorial() {
        RoomController* rooms = RoomController::Instance();
        ASSERT_NE(rooms, nullptr);
        rooms->SetTutorialDone();
        rooms->UnlockRoom(RoomTypes::RoomType::Room1, false);
        SaveGameController::Instance()->SaveGame(true);
    }

private:
    static bool Playing() {
        const WorldController* world = WorldController::Instance();
        return world && world->GamePlaying() && !LoadSceneController::Instance();
    }

    std::filesystem::path folder_;
    std::unique_ptr<engine::Application> app_;
};

}  // namespace banking_test
