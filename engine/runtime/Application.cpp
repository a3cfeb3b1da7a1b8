/*
 * Runs the game from first scene to shutdown. Each pass of Run calls BeginFrame on the devices,
 * steps the world, calls EndFrame and, in a window, sleeps for what is left of the frame. Run and
 * the destructor both end in Shutdown, which does its work once.
 */
#include "engine/runtime/Application.h"

#include <chrono>
#include <thread>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/util/Log.h"
#include "engine/util/MainThreadQueue.h"
#include "engine/util/Preferences.h"
#include "engine/util/Random.h"

namespace engine {
namespace {
Application* current = nullptr;
}  // namespace

Application::Application(ApplicationOptions options)
    : options_(std::move(options)), windowFrameRate_(options_.targetFrameRate) {
    // Set before the world is built, so Current() and the main thread binding already hold while
    // World's constructor runs.
    current = this;
    MainThread::BindToCurrentThread();
    world_ = std::make_unique<World>();
    if (options_.seedSet)
        Random::Seed(options_.seed);
}

Application::~Application() {
    // Shutdown sends callbacks through the world, so it must come before the reset.
    Shutdown();
    world_.reset();
    // A later Application may have taken over; its pointer is left alone.
    if (current == this)
        current = nullptr;
}

Application* Application::Current() {
    return current;
}

void Application::RemoveDevice(FrameDevice* device) {
    std::erase(devices_, device);
}

float Application::FrameTime() const {
    // Rates below 1 count as 1, which keeps the divisor above zero: 60 gives 1/60 s, 0 gives 1 s.
    return 1.0f / std::max(1.0f, options_.targetFrameRate);
}

void Application::StepFrame(float unscaledDeltaSeconds) {
    world_->Step(unscaledDeltaSeconds);
    ++framesRun_;
}

int Application::Run() {
    const std::string scene = options_.scene.empty() ? kDefaultStartScene : options_.scene;
    if (!SceneManager::LoadSceneNow(scene)) {
        Log::Error("Cannot start: scene '" + scene + "' is missing");
        return 1;
    }
    using Clock = std::chrono::steady_clock;
    // Read after the scene load, so loading time does not enter the first delta.
    auto last = Clock::now();
    while (!quitRequested_ && (options_.frames < 0 || framesRun_ < options_.frames)) {
        bool keepRunning = true;
        for (FrameDevice* device : devices_)
            keepRunning = device->BeginFrame() && keepRunning;
        if (!keepRunning)
            break;
        float delta = FrameTime();
        if (!options_.headless) {
            const auto now = Clock::now();
            delta = static_cast<float>(std::chrono::duration<double>(now - last).count());
            last = now;
        }
        StepFrame(delta);
        for (FrameDevice* device : devices_)
            device->EndFrame();
        if (!options_.headless) {
            const auto spent = Clock::now() - last;
            // At 60 frames per second the budget is about 16.7 ms, so a step and EndFrame taking
            // 10 ms leave 6.7 ms to sleep. A rate of 0 or less gives no budget and no sleep.
            const auto frameBudget =
                std::chrono::duration<double>(windowFrameRate_ > 0.0f ? 1.0 / windowFrameRate_ : 0.0);
            if (spent < frameBudget)
                std::this_thread::sleep_for(frameBudget - spent);
        }
    }
    Shutdown();
    return 0;
}

void Application::Shutdown() {
    if (shutDown_)
        return;
    // Set first, so a callback that calls Shutdown again returns at once.
    shutDown_ = true;
    world_->SendApplicationPause(true);
    world_->SendApplicationQuit();
    // Queued work runs before the save, so preferences it changes are written too.
    MainThread::Drain();
    Preferences::Save();
}

void Application::AddStatusField(std::string key, std::function<std::string()> value) {
    // The function is called anew for each status line, so whatever it captures must live that
    // long.
    statusFields_.emplace_back(std::move(key), std::move(value));
}

std::string Application::StatusLine() const {
    std::string line = "status scene=" + SceneManager::ActiveSceneName() +
                       " frames=" + std::to_string(framesRun_) +
                       " objects=" + std::to_string(world_->ObjectCount());
    for (const auto& [key, value] : statusFields_)
        line += " " + key + "=" + value();
    return line;
}

}  // namespace engine
