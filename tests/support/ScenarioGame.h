#pragma once

// The real game, headless, as tests and benchmarks drive it: one data folder, a fixed seed, the
// local services, and optionally a null screen whose frames are drawn and can be read back.
// Header-only and free of the test framework, so benchmarks use it too (bench/support).
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "devtools/DeveloperMode.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Singleton.h"
#include "engine/input/Input.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Application.h"
#include "engine/ui/RectScreen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/util/DataFolder.h"
#include "engine/util/MainThreadQueue.h"
#include "engine/util/Preferences.h"
#include "engine/util/WallClock.h"
#include "foundation/loading/LoadSceneController.h"
#include "platform/Services.h"
#include "player/PlayerConcerns.h"
#include "services/UIPrivacyController.h"
#include "world/WorldController.h"

namespace engine::test {

// Everything a game leaves in the process that the next one must not see: controllers, scenes,
// posted continuations, input, installed player concerns and preferences. Every driver of the
// real game calls it before it starts one and after it ends one.
inline void ResetGameProcess() {
    SingletonRegistry::ResetAll();
    SceneManager::Reset();
    MainThread::Drain();
    Input::Reset();
    PlayerConcerns::ResetAll();
    Preferences::ResetForTests();
    DeveloperMode::SetOn(false);
}

class ScenarioGame {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;
    // A minute of frames: longer than any loading scene takes.
    static constexpr int kLoadingFrameLimit = 60 * 60;

    struct Screen {
        int width = 0;
        int height = 0;
    };

    explicit ScenarioGame(std::filesystem::path dataFolder, std::optional<Screen> screen = std::nullopt,
                          std::uint32_t seed = 1)
        : dataFolder_(std::move(dataFolder)), seed_(seed) {
        if (screen)
            screen_ = std::make_unique<NullRenderBackend>(screen->width, screen->height);
    }
    ~ScenarioGame() {
        Close();
        if (calendarInstalled_)
            WallClock::ClearFake();
    }
    // A developer build (the command line's --dev) from the next Open on.
    void SetDeveloperBuild(bool on) { developerBuild_ = on; }
    ScenarioGame(const ScenarioGame&) = delete;
    ScenarioGame& operator=(const ScenarioGame&) = delete;

    // From the next Open on, the calendar clock (engine::WallClock) moves with the stepped frames
    // instead of the machine's clock: buffs, lab jobs and respawn catch-ups run on calendar time,
    // and a slow machine (a sanitized build, a loaded CI runner) would otherwise see them end
    // after fewer frames than a fast one. The clock starts at the machine's time and keeps its
    // reading across restarts, as a phone's would.
    void SetCalendarFollowsFrames(bool on) { calendarFollowsFrames_ = on; }

    // A fresh process state and an application with no scene loaded yet.
    void Open() {
        Close();
        if (calendarFollowsFrames_ && !calendarInstalled_) {
            WallClock::SetFake(WallClock::UtcNowSeconds(), WallClock::LocalUtcOffsetSeconds());
            calendarInstalled_ = true;
        }
        DataFolder::SetPath(dataFolder_);
        ResetGameProcess();
        DeveloperMode::SetOn(developerBuild_);
        ApplicationOptions options;
        options.headless = true;
        options.seed = seed_;
        options.seedSet = true;
        if (screen_) {
            options.windowWidth = screen_->Width();
            options.windowHeight = screen_->Height();
        }
        app_ = std::make_unique<Application>(options);
        if (screen_) {
            RenderSystem::Get().Install(app_->world());
            RenderSystem::Get().SetBackend(screen_.get());
            Input::SetScreenSize(screen_->Width(), screen_->Height());
        }
        platform::Services::Start(serviceSettings_);
    }

    // The services of the next Open: "local" (the default), "offline" or "http", and the rest of
    // their settings.
    void SetServicesMode(std::string mode) { serviceSettings_.services = std::move(mode); }
    void SetServiceSettings(platform::ServiceSettings settings) { serviceSettings_ = std::move(settings); }

    // Opens, loads the start scene and steps until the world plays with the loading scene gone;
    // false when that never comes within kLoadingFrameLimit frames.
    bool StartFromLoadingScene() {
        Open();
        if (!SceneManager::LoadSceneNow(Application::kDefaultStartScene))
            return false;
        int frames = 0;
        while (frames < kLoadingFrameLimit && !Playing()) {
            StepOneFrame();
            AnswerAgeGateWhenAsked();
            ++frames;
        }
        return frames < kLoadingFrameLimit;
    }

    // A new game asks for the player's age before anything else. Unless a test turns it off to
    // answer by itself, the driver answers as a player would, by taps: born twenty years ago in
    // May, the use of personal data allowed.
    void SetAnswersAgeGate(bool answers) { answersAgeGate_ = answers; }
    static bool AgeGateShown() {
        const UIPrivacyController* gate = UIPrivacyController::Instance();
        return gate && gate->GateShown();
    }
    // Taps through the gate: month, year, the personal-data choice, submit. False when a control
    // was not on screen.
    bool AnswerAgeGate(int monthIndex = 4, int yearIndex = 20, const char* personalData = "privacy_allow") {
        return TapObject("privacy_month") && TapListItem("privacy_month", monthIndex) &&
               TapObject("privacy_year") && TapListItem("privacy_year", yearIndex) &&
               TapObject(personalData) && TapObject("privacy_submit");
    }
    // A finger on the middle of the interface rectangle for two frames, then two to settle.
    void TapAt(const engine::ui::RectTransform& rect) {
        const engine::RectF area = engine::ui::ScreenRectOf(rect);
        const engine::Vector2 at{area.x + area.width / 2, area.y + area.height / 2};
        Input::PushPointerDown(0, at);
        StepOneFrame();
        StepOneFrame();
        Input::PushPointerUp(0, at);
        StepOneFrame();
        StepOneFrame();
    }
    bool TapObject(const char* objectName) {
        GameObject* object = World::Get().Find(objectName);
        const auto* rect = object ? object->GetComponent<engine::ui::RectTransform>() : nullptr;
        if (!rect)
            return false;
        TapAt(*rect);
        return true;
    }

    // Quits as the application would (pending saves are written), then forgets everything.
    void Close() {
        if (!app_)
            return;
        app_->Shutdown();
        app_.reset();
        if (screen_) {
            RenderSystem::Get().SetBackend(nullptr);
            Input::SetScreenSize(RenderSystem::kDefaultWidth, RenderSystem::kDefaultHeight);
        }
        platform::Services::Stop();
        ResetGameProcess();
    }

    bool IsOpen() const { return app_ != nullptr; }
    static bool Playing() {
        const WorldController* world = WorldController::Instance();
        return world && world->GamePlaying() && !LoadSceneController::Instance();
    }

    Application& app() { return *app_; }
    const Application& app() const { return *app_; }
    const std::filesystem::path& dataFolder() const { return dataFolder_; }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            StepOneFrame();
            AnswerAgeGateWhenAsked();
        }
    }
    void StepSeconds(float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrameSeconds) {
            StepOneFrame();
            AnswerAgeGateWhenAsked();
        }
    }

    std::string StatusLine() const { return app_->StatusLine(); }
    // The status line's value of that key; empty when the line has none.
    std::string StatusField(std::string_view key) const {
        const std::string status = app_->StatusLine();
        const std::string prefix = " " + std::string(key) + "=";
        const auto start = status.find(prefix);
        if (start == std::string::npos)
            return {};
        const auto from = start + prefix.size();
        return status.substr(from, status.find(' ', from) - from);
    }

private:
    void StepOneFrame() {
        app_->StepFrame(kFrameSeconds);
        if (calendarInstalled_)
            WallClock::AdvanceFake(kFrameSeconds);
    }
    void AnswerAgeGateWhenAsked() {
        if (!answersAgeGate_ || answering_ || !AgeGateShown())
            return;
        answering_ = true;
        if (!AnswerAgeGate())
            answersAgeGate_ = false;  // the gate's controls are not there: leave it to the test
        answering_ = false;
    }
    // The option of an open dropdown's list, dragged into view first when the list scrolls.
    bool TapListItem(const char* dropdownName, int index) {
        GameObject* object = World::Get().Find(dropdownName);
        const auto* dropdown = object ? object->GetComponent<engine::ui::Dropdown>() : nullptr;
        GameObject* itemObject = dropdown ? dropdown->ListItem(index) : nullptr;
        const auto* item = itemObject ? itemObject->GetComponent<engine::ui::RectTransform>() : nullptr;
        const auto* list = item ? dropdown->ListObject()->GetComponent<engine::ui::RectTransform>() : nullptr;
        if (!list)
            return false;
        for (int drag = 0; drag < kListDragLimit && !InView(*item, *list); ++drag)
            DragListTowards(*item, *list);
        if (!InView(*item, *list))
            return false;
        TapAt(*item);
        return true;
    }
    static bool InView(const engine::ui::RectTransform& item, const engine::ui::RectTransform& list) {
        const engine::RectF row = engine::ui::ScreenRectOf(item);
        const engine::RectF view = engine::ui::ScreenRectOf(list);
        const float middle = row.y + row.height / 2;
        return middle > view.y && middle < view.y + view.height;
    }
    // A finger's drag over the list by half its height, bringing the row nearer.
    void DragListTowards(const engine::ui::RectTransform& item, const engine::ui::RectTransform& list) {
        const engine::RectF row = engine::ui::ScreenRectOf(item);
        const engine::RectF view = engine::ui::ScreenRectOf(list);
        const bool rowIsAbove = row.y < view.y;  // screen rows grow downwards
        const engine::Vector2 from{view.x + view.width / 2, view.y + view.height / 2};
        const float step = (rowIsAbove ? 1.0f : -1.0f) * view.height / 2 / kListDragMoves;
        Input::PushPointerDown(0, from);
        StepOneFrame();
        for (int move = 1; move <= kListDragMoves; ++move) {
            Input::PushPointerMove(0, {from.x, from.y + step * static_cast<float>(move)});
            StepOneFrame();
        }
        Input::PushPointerUp(0, {from.x, from.y + step * kListDragMoves});
        for (int settle = 0; settle < 30; ++settle)
            StepOneFrame();
    }
    static constexpr int kListDragLimit = 40;
    static constexpr int kListDragMoves = 8;

    bool answersAgeGate_ = true;
    platform::ServiceSettings serviceSettings_;
    bool answering_ = false;
    std::filesystem::path dataFolder_;
    std::uint32_t seed_;
    bool developerBuild_ = false;
    bool calendarFollowsFrames_ = false;
    bool calendarInstalled_ = false;
    std::unique_ptr<NullRenderBackend> screen_;
    std::unique_ptr<Application> app_;
};

}  // namespace engine::test
